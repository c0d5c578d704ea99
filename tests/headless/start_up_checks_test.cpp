// The headless run checks every layout before the app starts, and an error escaping the app ends
// the run with its message after the preferences are written.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/headless/script_driver.h"
#include "tests/headless/sample_session.h"
#include "tests/support/breaking_app.h"

namespace quorp {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::TempFolder;

// Here err matters as much as the status: the tests check which script line, and where it applies
// which layout file and line, the message names.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Unlike a run on the sample's own assets, the caller picks the app and the assets folder. The
// data folder is created first, parents included; an existing one is left as it is.
Outcome RunWith(const std::string& script, const AppDefinition& app, const fs::path& assets,
                const fs::path& dataFolder) {
    fs::create_directories(dataFolder);
    std::istringstream in(script);
    std::ostringstream out, err;
    const int status = RunScript(in, out, err, app, HeadlessSettings{assets, dataFolder, "en", 1});
    return {status, out.str(), err.str()};
}

// A dialog the sample never opens at start, with a handler nobody declares on line 3.
constexpr const char* kBrokenDialog =
    "<template name=\"SampleBroken\">\n<element name=\"SampleBroken\">\n"
    "<button handler=\"Nowhere\"/>\n</element>\n</template>\n";

TEST(StartUpChecks, ABrokenLayoutStopsTheStartBeforeTheFirstFrame) {
    TempFolder folder;
    const fs::path assets = folder.path() / "assets";
    // Works on a copy, so the broken layout never reaches the assets the other tests read.
    fs::copy(testing::SampleAssets(), assets, fs::copy_options::recursive);
    testing::WriteText(assets / "screens/SampleBroken.xml", kBrokenDialog);
    const Outcome run = RunWith("start\ndump\n", sample::SampleApp(), assets, folder.path() / "data");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    const std::string where = "script:1: " + (assets / "screens/SampleBroken.xml").string() + ":3: ";
    // Searching backwards from position 0 can match only at the very start, so this means that the
    // text begins with that prefix.
    EXPECT_EQ(run.err.rfind(where, 0), 0u) << run.err;
    EXPECT_NE(run.err.find("no component at or above it declares handler 'Nowhere'"), std::string::npos)
        << run.err;
    // No preferences file shows that the stop came before anything was saved.
    EXPECT_FALSE(fs::exists(folder.path() / "data" / "prefs.txt"));
}

// The counterpart of the broken layout: the unchanged assets must get through the same checks.
TEST(StartUpChecks, TheSampleLayoutsPass) {
    TempFolder data;
    const Outcome run = RunWith("start\n", sample::SampleApp(), testing::SampleAssets(), data.path());
    EXPECT_EQ(run.status, 0) << run.err;
}

TEST(StartUpChecks, AnErrorEscapingAFrameEndsTheRunNamingItWithThePreferencesWritten) {
    TempFolder folder;
    testing::WriteBreakingAssets(folder.path() / "assets");
    const fs::path data = folder.path() / "data";
    const Outcome run =
        RunWith("start\nframes 10\ndump\n", testing::BreakingApp(), folder.path() / "assets", data);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, std::string("script:2: ") + testing::kBreakMessage + "\n");
    EXPECT_EQ(run.out, "");
    // The value set before the error is on disk, so a failing run still saves its preferences.
    EXPECT_EQ(ReadText(data / "prefs.txt"), "BeforeTheBreak=1\n");
}

}  // namespace
}  // namespace quorp
