/*
 * Drives the program's entry point, RunQuorp, inside the test process with a made-up command line
 * and checks exit status, standard output and standard error. RunWith builds the arguments, swaps
 * the stream buffers around the call and hands back a Captured. The tests tell three outcomes
 * apart: 0 for a finished run, help or version, 1 when start-up fails, and 2 for unusable options.
 */
#include "launch/app_definition.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <iostream>
#include <sstream>

#include "tests/headless/sample_session.h"

namespace quorp {
namespace {

struct Captured {
    int status;
    std::string out;
    std::string err;
};

// Takes the arguments by value because it puts the program name in front and then hands out
// pointers into the strings. The insert must come first: it can move the strings and leave earlier
// pointers dangling.
Captured RunWith(std::vector<std::string> arguments, const AppDefinition& app) {
    arguments.insert(arguments.begin(), "quorp-sample");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    std::ostringstream out, err;
    std::streambuf* oldOut = std::cout.rdbuf(out.rdbuf());
    std::streambuf* oldErr = std::cerr.rdbuf(err.rdbuf());
    const int status = RunQuorp(static_cast<int>(argv.size()), argv.data(), app);
    // The old buffers must be back before out and err are destroyed, or std::cout and std::cerr
    // would write into dead buffers.
    std::cout.rdbuf(oldOut);
    std::cerr.rdbuf(oldErr);
    return {status, out.str(), err.str()};
}

TEST(RunQuorp, AMissingAssetsFolderStopsStartUpNamingThePathAndTheSetup) {
    testing::TempFolder folder;
    const auto missing = folder.path() / "no-assets";
    // The script "-" means standard input, so a run that got past the assets check would go on to
    // read from there.
    const Captured run =
        RunWith({"--headless", "--script", "-", "--assets", missing.string()}, sample::SampleApp());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(missing.string()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("scripts/setup"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

TEST(RunQuorp, TheAppsOwnAssetCheckCanStopStartUp) {
    // Changes its own copy of the definition. The assets folder passed below is the real one, so
    // the failure comes from this check and not from a missing folder.
    AppDefinition app = sample::SampleApp();
    app.checkAssets = [](const LaunchOptions& options) -> Status {
        return Fail("no font under " + options.assets);
    };
    const std::string assets = testing::SampleAssets().string();
    const Captured run = RunWith({"--headless", "--script", "-", "--assets", assets}, app);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "quorp-sample: no font under " + assets + "\n");
}

TEST(RunQuorp, RunsAScriptFileOnTheHeadlessBackend) {
    testing::TempFolder folder;
    const auto script = folder.Write("tap.txt", "start\ntap Flip\ndump\n");
    // The test names the "data" folder but does not create it, yet prefs.txt is expected inside
    // once the run is over.
    const Captured run =
        RunWith({"--headless", "--script", script.string(), "--assets", testing::SampleAssets().string(),
                 "--data-dir", (folder.path() / "data").string()},
                sample::SampleApp());
    ASSERT_EQ(run.status, 0) << run.err;
    // A list of string and value pairs makes a JSON object, here {"Taps":1}. Parsing the whole
    // output also requires that the dump is all that was printed.
    EXPECT_EQ(nlohmann::json::parse(run.out)["prefs"], nlohmann::json({{"Taps", 1}})) << run.out;
    EXPECT_EQ(testing::ReadText(folder.path() / "data" / "prefs.txt"), "Taps=1\n");
}

TEST(RunQuorp, BadOptionsAndHelp) {
    const Captured bad = RunWith({"--seed"}, sample::SampleApp());
    EXPECT_EQ(bad.status, 2);
    // rfind with position 0 can match at the start alone, so a result of 0 means "begins with".
    // The error comes first and the usage follows, both on standard error, while --help prints its
    // usage on standard output.
    EXPECT_EQ(bad.err.rfind("quorp-sample: --seed needs a value\nusage: quorp-sample", 0), 0u) << bad.err;
    const Captured help = RunWith({"--help"}, sample::SampleApp());
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: quorp-sample [options]", 0), 0u);
    EXPECT_NE(help.out.find("--version"), std::string::npos) << help.out;
    const Captured version = RunWith({"--version"}, sample::SampleApp());
    EXPECT_EQ(version.status, 0);
    // The version macro must expand to a string literal, as it is joined to its neighbours at
    // compile time.
    EXPECT_EQ(version.out, "quorp-sample " QUORP_TEST_VERSION "\n");
    const Captured unknown = RunWith({"--frobnicate"}, sample::SampleApp());
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("usage: quorp-sample [options]"), std::string::npos) << unknown.err;
}

}  // namespace
}  // namespace quorp
