// The start of the desktop game: the app's check of its assets runs beside the window's start and
// still stops it before anything is written; a start that cannot go on says why on standard error
// and in a message box, for a player who started it from the desktop's menu; a start on a folder
// that a game holds raises that game's window instead.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/desktop/desktop_runner.h"
#include "platform/desktop/single_instance.h"
#include "platform/host/folder_lock.h"
#include "tests/desktop/virtual_display.h"
#include "tests/sample/sample_app.h"
#include "tests/support/temp_folder.h"

namespace quorp {
namespace {

using namespace desktop_test;

struct StartOutcome {
    int status = 0;
    std::string err;
    std::vector<std::string> shown;
    bool drawn = false;
};

StartOutcome RunCaptured(const LaunchOptions& options, const AppDefinition& app) {
    StartOutcome run;
    DesktopRunExtras extras;
    extras.afterFrame = [&](DesktopFrame&) { return !(run.drawn = true); };
    extras.showError = [&](const std::string& message) { run.shown.push_back(message); };
    std::stringstream err;
    std::streambuf* oldErr = std::cerr.rdbuf(err.rdbuf());
    run.status = RunDesktop(options, app, extras);
    std::cerr.rdbuf(oldErr);
    run.err = err.str();
    return run;
}

TEST_F(VirtualDisplay, AFailedAssetCheckStopsTheStartBeforeAnythingIsWritten) {
    AppDefinition app = sample::SampleApp();
    app.checkAssets = [](const LaunchOptions& options) -> Status {
        return Fail("no pack under " + options.assets);
    };
    const StartOutcome run = RunCaptured(options_, app);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("quorp: no pack under " + options_.assets + "\n"), std::string::npos) << run.err;
    EXPECT_EQ(run.shown, std::vector<std::string>{"Quorp could not start: no pack under " + options_.assets});
    EXPECT_FALSE(run.drawn);
    EXPECT_FALSE(fs::exists(data_)) << "the data folder is made only once the assets passed";
}

TEST_F(VirtualDisplay, AStartThatCannotHoldItsDataFolderIsShownAndEndsWith1) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> prepare;  // given the data folder
        std::string message;                           // the start of what is said
    };
    std::optional<FolderLock> headless;
    const Case cases[] = {
        {"a file", [](const fs::path& data) { testing::WriteText(data, "not a folder"); },
         "cannot create the data folder " + data_.string()},
        {"a folder under a file",
         [this](const fs::path&) {
             testing::WriteText(data_, "not a folder");
             options_.dataDir = (data_ / "quorp").string();
         },
         "cannot create the data folder " + (data_ / "quorp").string()},
        {"a symlinked lock",
         [](const fs::path& data) {
             fs::create_directories(data);
             fs::create_symlink(data.string() + "-elsewhere", data / "instance.lock");
         },
         (data_ / "instance.lock").string() + " is a symbolic link"},
        {"held by a headless run",
         [&](const fs::path& data) {
             fs::create_directories(data);
             Result<std::optional<FolderLock>> taken = FolderLock::Take(data);
             headless.emplace(std::move(**taken));
         },
         "Quorp already runs with the data folder " + data_.string() + " and does not raise a window"},
    };
    for (const Case& c : cases) {
        fs::remove_all(data_);
        options_.dataDir = data_.string();
        c.prepare(data_);
        const StartOutcome run = RunCaptured(options_, sample::SampleApp());
        headless.reset();
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_EQ(run.err.rfind("quorp: " + c.message, 0), 0u) << c.what << ": " << run.err;
        ASSERT_EQ(run.shown.size(), 1u) << c.what;
        EXPECT_EQ(run.shown[0].rfind("Quorp could not start: " + c.message, 0), 0u)
            << c.what << ": " << run.shown[0];
        EXPECT_FALSE(run.drawn) << c.what;
    }
    EXPECT_FALSE(fs::exists(data_.string() + "-elsewhere")) << "nothing is made outside the folder";
}

// However long the folder's path: it once had to fit a socket's path, and a second game ran beside.
TEST_F(VirtualDisplay, AStartOnAFolderAGameHoldsRaisesThatGameAndEnds) {
    const fs::path data = testing::LongPathUnder(data_);
    fs::create_directories(data);
    options_.dataDir = data.string();
    Result<SingleInstance> game = SingleInstance::Claim(data);
    ASSERT_TRUE(game.ok() && game->first());
    const StartOutcome run = RunCaptured(options_, sample::SampleApp());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(run.drawn) << "no second window";
    EXPECT_TRUE(run.shown.empty());
    EXPECT_TRUE(game->RaiseRequested());
}

}  // namespace
}  // namespace quorp
