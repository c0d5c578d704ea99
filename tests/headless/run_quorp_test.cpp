/*
 * Runs the whole program in-process with a sample app and checks its exit status, its two output
 * streams and the files it leaves. A run reads its options, takes hold of the data folder, boots
 * the app and plays a script, and the tests stop it at different points on that way. Status 2
 * stands for bad options or a folder already held, and status 1 for assets or a script that cannot
 * be used. Tests that care about progress give a data folder of their own, so that no run sees
 * another's.
 */
#include "platform/launch/run_quorp.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "platform/desktop/single_instance.h"
#include "platform/host/folder_lock.h"
#include "tests/headless/sample_session.h"
#include "tests/support/captured_run.h"

namespace quorp {
namespace {

using testing::Captured;

// Fixes the program name, which shows up again in the usage text and at the front of several
// expected errors.
Captured RunWith(std::vector<std::string> arguments, const AppDefinition& app) {
    return testing::RunCaptured("quorp-sample", std::move(arguments), app);
}

TEST(RunQuorp, AMissingAssetsFolderStopsStartUpNamingThePathAndTheSetup) {
    testing::TempFolder folder;
    const auto missing = folder.path() / "no-assets";
    const Captured run =
        RunWith({"--headless", "--script", "-", "--assets", missing.string()}, sample::SampleApp());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(missing.string()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("scripts/setup"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

TEST(RunQuorp, TheAppsOwnAssetCheckCanStopStartUp) {
    AppDefinition app = sample::SampleApp();
    // The returned text is printed after the program name and a colon. The assets folder passed
    // below is the sample's own, so this check is what stops the run.
    app.checkAssets = [](const LaunchOptions& options) -> Status {
        return Fail("no font under " + options.assets);
    };
    const std::string assets = testing::SampleAssets().string();
    const Captured run = RunWith({"--headless", "--script", "-", "--assets", assets}, app);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "quorp-sample: no font under " + assets + "\n");
}

// The check runs beside the first boot; whatever the script does, a refused pack ends the run with
// the check's reason alone, before the script goes on and before anything is written.
TEST(RunQuorp, AnAssetCheckBesideTheBootStopsTheScriptBeforeItGoesOn) {
    AppDefinition app = sample::SampleApp();
    app.checkAssets = [](const LaunchOptions&) -> Status {
        usleep(20000);  // slower than the boot, as the check of a big pack is
        return Fail("a broken pack");
    };
    const std::string assets = testing::SampleAssets().string();
    // The scripts would end differently on their own: some print a dump, two hold an unknown
    // command, and the last taps and quits, which would save a preference. All must give way to
    // the same message.
    for (const std::string script : {"", "start\ndump\n", "start\ntap Flip\ndump\n", "frobnicate\n",
                                     "start\nfrobnicate\n", "start\ntap Flip\nquit\n"}) {
        // A new folder for each script, so a prefs.txt found below can only come from this run.
        testing::TempFolder folder;
        const auto file = folder.Write("script.txt", script);
        const Captured run = RunWith({"--headless", "--script", file.string(), "--assets", assets,
                                      "--data-dir", (folder.path() / "data").string()},
                                     app);
        EXPECT_EQ(run.status, 1) << script;
        EXPECT_EQ(run.err, "quorp-sample: a broken pack\n") << script;
        EXPECT_EQ(run.out, "") << script;
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "data" / "prefs.txt")) << script;
    }
}

TEST(RunQuorp, RunsAScriptFileOnTheHeadlessBackend) {
    testing::TempFolder folder;
    const auto script = folder.Write("tap.txt", "start\ntap Flip\ndump\n");
    const Captured run =
        RunWith({"--headless", "--script", script.string(), "--assets", testing::SampleAssets().string(),
                 "--data-dir", (folder.path() / "data").string()},
                sample::SampleApp());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["prefs"], nlohmann::json({{"Taps", 1}})) << run.out;
    // The script has no quit, so the tap reaches the file because the run saves when the script
    // ends.
    EXPECT_EQ(testing::ReadText(folder.path() / "data" / "prefs.txt"), "Taps=1\n");
}

TEST(RunQuorp, BadOptionsAndHelp) {
    const Captured bad = RunWith({"--seed"}, sample::SampleApp());
    EXPECT_EQ(bad.status, 2);
    // The reason comes first and the usage follows on the error stream, while requested help goes
    // to standard output with status 0.
    EXPECT_EQ(bad.err.rfind("quorp-sample: --seed needs a value\nusage: quorp-sample", 0), 0u) << bad.err;
    const Captured help = RunWith({"--help"}, sample::SampleApp());
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: quorp-sample [options]", 0), 0u);
    EXPECT_NE(help.out.find("--version"), std::string::npos) << help.out;
    const Captured version = RunWith({"--version"}, sample::SampleApp());
    EXPECT_EQ(version.status, 0);
    // The macro is a string literal, joined with its neighbours at compile time.
    EXPECT_EQ(version.out, "quorp-sample " QUORP_TEST_VERSION "\n");
    const Captured unknown = RunWith({"--frobnicate"}, sample::SampleApp());
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("usage: quorp-sample [options]"), std::string::npos) << unknown.err;
}

// A second run on a held folder would write its own progress over the first's.
TEST(RunQuorp, AHeadlessRunOnAFolderAnotherGameHoldsIsRefused) {
    testing::TempFolder base;
    const std::filesystem::path data = testing::LongPathUnder(base.path());
    std::filesystem::create_directories(data);
    const auto script = base.Write("dump.txt", "start\ndump\n");
    const std::vector<std::string> arguments{
        "--headless", "--script",   script.string(), "--assets", testing::SampleAssets().string(),
        "--data-dir", data.string()};
    {
        // Stands in for a running desktop game. The claim lasts until the end of this block, and
        // the headless run must respect it although it did not make it itself.
        Result<SingleInstance> desktop = SingleInstance::Claim(data);
        ASSERT_TRUE(desktop.ok() && desktop->first());
        const Captured run = RunWith(arguments, sample::SampleApp());
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "quorp: another Quorp game runs with the data folder " + data.string() +
                               "; end it first, or pass another --data-dir\n");
        EXPECT_EQ(run.out, "");
    }
    {
        Result<std::optional<FolderLock>> headless = FolderLock::Take(data);
        // Take can succeed and still return an empty optional, which holds no lock, so both layers
        // are checked.
        ASSERT_TRUE(headless.ok() && *headless);
        EXPECT_EQ(RunWith(arguments, sample::SampleApp()).status, 2);
    }
    // Both holders are gone with their blocks. The same arguments now succeed, which shows that
    // the refusals came from the locks and not from the script or the path.
    const Captured free = RunWith(arguments, sample::SampleApp());
    EXPECT_EQ(free.status, 0) << free.err;
}

// A folder the game cannot write still plays (the game tells the player that their progress is not
// kept); a lock file left there still keeps a second game out.
TEST(RunQuorp, AFolderTheGameCannotWritePlaysAndItsLockFileStillHolds) {
    // Permission bits do not stop root, so the folder would stay writable and the test would prove
    // nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes anyway";
    testing::TempFolder base;
    const std::filesystem::path data = base.path() / "data";
    std::filesystem::create_directories(data);
    const auto script = base.Write("dump.txt", "start\ndump\n");
    const std::vector<std::string> arguments{
        "--headless", "--script",   script.string(), "--assets", testing::SampleAssets().string(),
        "--data-dir", data.string()};
    // Read and execute let the folder be listed and its existing files be opened, but no file can
    // be created in it.
    const auto readOnly = [&] {
        std::filesystem::permissions(data,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    };
    // No lock file exists yet and none can be made, so this first run has to play without a lock.
    readOnly();
    // It plays to the end, where the driver reports the preferences it could not write.
    const Captured unguarded = RunWith(arguments, sample::SampleApp());
    EXPECT_TRUE(nlohmann::json::parse(unguarded.out).contains("prefs")) << unguarded.out;
    EXPECT_EQ(unguarded.err.find("instance.lock"), std::string::npos) << unguarded.err;

    // Write access comes back just long enough for Take to leave its lock file. The folder is
    // closed again before the next run, which then meets a lock that it could not have created
    // itself.
    std::filesystem::permissions(data, std::filesystem::perms::owner_all);
    Result<std::optional<FolderLock>> other = FolderLock::Take(data);
    ASSERT_TRUE(other.ok() && *other);
    readOnly();
    EXPECT_EQ(RunWith(arguments, sample::SampleApp()).status, 2);
    // Entries can be deleted only from a writable folder, so the access is restored for the
    // clean-up.
    std::filesystem::permissions(data, std::filesystem::perms::owner_all);
}

// The run holds its folder throughout, and boots again on it in its own process.
TEST(RunQuorp, ARestartAndACrashBootAgainOnTheFolderTheRunHolds) {
    testing::TempFolder folder;
    // The first tap makes Taps 1, the restart keeps it, and the second tap makes it 2. The second
    // restart saves that value, so the crash after it has nothing to lose and the dump shows 2.
    const auto script =
        folder.Write("again.txt", "start\ntap Flip\nrestart\ntap Flip\nrestart\ncrash\ndump\n");
    const Captured run =
        RunWith({"--headless", "--script", script.string(), "--assets", testing::SampleAssets().string(),
                 "--data-dir", (folder.path() / "data").string()},
                sample::SampleApp());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["prefs"], nlohmann::json({{"Taps", 2}})) << run.out;
}

TEST(RunQuorp, AScriptThatIsNoPlainFileIsRefused) {
    testing::TempFolder folder;
    std::filesystem::create_directory(folder.path() / "folder");
    // Checked because without the pipe its case would report a missing file instead of the wrong
    // kind.
    ASSERT_EQ(::mkfifo((folder.path() / "fifo").c_str(), 0600), 0);
    ::symlink((folder.path() / "missing").c_str(), (folder.path() / "dangling").c_str());
    struct Case {
        std::string script;
        std::string why;
    };
    // /dev/zero never ends, so reading it as a script would not finish. The dangling link counts
    // as missing because the check follows links to their target.
    const Case cases[] = {
        {(folder.path() / "folder").string(), " is not a plain file (pass - to read standard input)"},
        {"/dev/zero", " is not a plain file (pass - to read standard input)"},
        // A named pipe would wait for a writer; standard input is the way to pipe a script in.
        {(folder.path() / "fifo").string(), " is not a plain file (pass - to read standard input)"},
        {(folder.path() / "missing").string(), " does not exist"},
        {(folder.path() / "dangling").string(), " does not exist"},
    };
    for (const Case& c : cases) {
        const Captured run =
            RunWith({"--headless", "--script", c.script, "--assets", testing::SampleAssets().string()},
                    sample::SampleApp());
        EXPECT_EQ(run.status, 1) << c.script;
        EXPECT_EQ(run.err, "quorp: the script " + c.script + c.why + "\n");
    }
}

}  // namespace
}  // namespace quorp
