#include "launch/script_driver.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/headless/sample_session.h"

namespace quorp {
namespace {

using testing::SampleSettings;
using testing::TempFolder;

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome RunSample(const std::string& script, const std::filesystem::path& dataFolder,
                  std::uint32_t seed = 1) {
    std::istringstream in(script);
    std::ostringstream out, err;
    const AppDefinition app = sample::SampleApp();
    const int status = RunScript(in, out, err, app, SampleSettings(dataFolder, seed));
    return {status, out.str(), err.str()};
}

Outcome RunSample(const std::string& script) {
    TempFolder data;
    return RunSample(script, data.path());
}

// The value of a top-level key of a dump line, as JSON text (objects and arrays included).
std::string Field(const std::string& dump, const std::string& key) {
    const std::string marker = "\"" + key + "\":";
    std::size_t at = dump.find(marker);
    if (at == std::string::npos) return "<missing>";
    at += marker.size();
    int depth = 0;
    bool inString = false;
    for (std::size_t i = at; i < dump.size(); ++i) {
        const char c = dump[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') inString = true;
        if (c == '{' || c == '[') ++depth;
        if (c == '}' || c == ']') {
            if (depth == 0) return dump.substr(at, i - at);
            --depth;
        }
        if (c == ',' && depth == 0) return dump.substr(at, i - at);
    }
    return dump.substr(at);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(ScriptDriver, TheSameScriptAndSeedPrintTheSameBytes) {
    const std::string script =
        "start\n"
        "tap Flip          # turns the tile\n"
        "frames 15\n"
        "dump\n"
        "type ab{backspace}é\n"
        "background\n"
        "notification 2 Bonus2 : 25\n"
        "foreground\n"
        "ads latency 0.25\n"
        "wait 1.5\n"
        "restart\n"
        "dump\n";
    const Outcome first = RunSample(script);
    const Outcome second = RunSample(script);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    EXPECT_EQ(Lines(first.out).size(), 2u);
    EXPECT_EQ(Field(first.out, "frame"), "16");
    EXPECT_EQ(Field(first.out, "time"), "0.266667");
}

TEST(ScriptDriver, ADumpHasEveryKeyInOrder) {
    const Outcome run = RunSample("start\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const char* keys[] = {"frame",    "time",         "screens",    "data",      "message", "labels",
                          "pictures", "interactable", "prefs",      "analytics", "ads",     "notifications",
                          "sfx",      "music",        "vibrations", "urls",      "log"};
    std::size_t last = 0;
    for (const char* key : keys) {
        const std::size_t at = run.out.find(std::string("\"") + key + "\":");
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GT(at, last) << key;
        last = at;
    }
    EXPECT_EQ(Field(run.out, "screens"), "[\"Sample\"]");
    EXPECT_EQ(Field(run.out, "data"), "{\"taps\":0,\"flipping\":false,\"faceUp\":true}");
    EXPECT_EQ(Field(run.out, "message"), "null");
    EXPECT_EQ(Field(run.out, "labels"),
              "{\"CountLabel\":\"Taps: 0\",\"CoverButton\":\"Cover\",\"QuitButton\":\"Quit\"}");
    EXPECT_EQ(Field(run.out, "pictures"), "{\"Tile\":\"sample/tile_front\"}");
    EXPECT_EQ(Field(run.out, "interactable"), "{\"CoverButton\":true,\"QuitButton\":true,\"Tile\":true}");
}

TEST(ScriptDriver, TheTileFlipsOverThirtyFramesAndChangesFaceAtTheMiddle) {
    struct Case {
        int frames;
        const char* picture;  // "" while the tile is edge-on
        const char* flipping;
    };
    const Case cases[] = {
        {14, "sample/tile_front", "true"}, {15, "", "true"},
        {16, "sample/tile_back", "true"},  {29, "sample/tile_back", "true"},
        {30, "sample/tile_back", "false"},
    };
    for (const Case& c : cases) {
        const Outcome run = RunSample("start\ntap Flip\nframes " + std::to_string(c.frames) + "\ndump\n");
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string pictures = Field(run.out, "pictures");
        EXPECT_EQ(pictures, *c.picture ? "{\"Tile\":\"" + std::string(c.picture) + "\"}" : "{}") << c.frames;
        EXPECT_NE(Field(run.out, "data").find(std::string("\"flipping\":") + c.flipping), std::string::npos)
            << c.frames;
        EXPECT_EQ(Field(run.out, "sfx"), "[\"sounds/flip\"]");
    }
}

TEST(ScriptDriver, ACoveringDialogTakesTheTap) {
    const Outcome run = RunSample(
        "start\n"
        "tap ShowCover\n"
        "tap Flip\n"  // lands on the backdrop
        "dump\n"
        "tap CloseCover\n"
        "tap Flip\n"  // the closing cover no longer covers it
        "dump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> dumps = Lines(run.out);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(Field(dumps[0], "screens"), "[\"Sample\",\"SampleCover\"]");
    EXPECT_NE(Field(dumps[0], "data").find("\"taps\":0"), std::string::npos);
    EXPECT_EQ(Field(dumps[1], "screens"), "[\"Sample\"]");
    EXPECT_NE(Field(dumps[1], "data").find("\"taps\":1"), std::string::npos);
}

TEST(ScriptDriver, RestartKeepsWrittenPreferencesAndACrashLosesTheOthers) {
    TempFolder data;
    const Outcome run = RunSample(
        "start\n"
        "tap Flip\n"
        "tap Flip\n"
        "restart\n"  // quits normally: Taps=2 is written
        "dump\n"
        "tap Flip\n"
        "crash\n"  // Taps=3 was never written
        "dump\n",
        data.path());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> dumps = Lines(run.out);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(Field(dumps[0], "prefs"), "{\"Taps\":2}");
    EXPECT_EQ(Field(dumps[0], "labels").find("Taps: 2") != std::string::npos, true);
    EXPECT_EQ(Field(dumps[1], "prefs"), "{\"Taps\":2}");
    EXPECT_EQ(Field(dumps[1], "frame"), "1");

    // The end of a script is a normal quit, and the data folder outlives the run.
    const Outcome again = RunSample("start\ntap Flip\n", data.path());
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(testing::ReadText(data.path() / "prefs.txt"), "Taps=3\n");
}

TEST(ScriptDriver, QuittingEndsTheAppAfterTheFrame) {
    TempFolder data;
    const Outcome run = RunSample(
        "start\n"
        "tap Flip\n"
        "tap QuitApp\n"
        "wait 1\n"
        "dump\n"
        "tap Flip\n",
        data.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "script:6: the app has quit (use start, restart or crash)\n");
    EXPECT_EQ(Field(run.out, "frame"), "2");
    EXPECT_EQ(Field(run.out, "screens"), "[]");
    EXPECT_EQ(testing::ReadText(data.path() / "prefs.txt"), "Taps=1\n");
}

TEST(ScriptDriver, ErrorsNameTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"dump\n", "script:1: dump before start\n"},
        {"# a comment\n\nstart\nfly away\n", "script:4: unknown command 'fly'\n"},
        {"start\ntap Nowhere\n", "script:2: no button is bound to 'Nowhere'\n"},
        {"start\ntap Flip 3\n", "script:2: no button is bound to 'Flip 3'\n"},
        {"start\ntap Flip\nframes 15\ntap Flip\n", "script:4: the button bound to 'Flip' (Tile) is hidden\n"},
        {"start\ntap CloseCover\n", "script:2: no button is bound to 'CloseCover'\n"},
        {"start\nstart\n", "script:2: the app is already running\n"},
        {"restart\n", "script:1: the app has not started (use start)\n"},
        {"tap Flip\n", "script:1: the app has not started (use start)\n"},
        {"start\nwait soon\n", "script:2: the wait must be a number, got 'soon'\n"},
        {"start\nwait -1\n", "script:2: the wait must be from 0 to 19 days\n"},
        {"start\nframes 1e3\n", "script:2: the number of frames must be a number, got '1e3'\n"},
        {"start\ntype {enter}\n", "script:2: unknown key {enter} (known: {backspace}, {escape}, {{)\n"},
        {"start\ntype \xff\n", "script:2: text is not valid UTF-8 at byte 1\n"},
        {"start\nads earn\n", "script:2: no rewarded video on show\n"},
        {"start\nads close\n", "script:2: no ad on show\n"},
        {"ads fail\n", "script:1: ads fail needs one number\n"},
        {"ads latency -2\n", "script:1: the latency must be 0 or more seconds\n"},
        {"ads dance\n", "script:1: ads takes latency S, fail N, earn or close\n"},
        {"notification 3\n", "script:1: notification takes ID DATA\n"},
        {"start\nbackground now\n", "script:2: background takes no arguments\n"},
    };
    for (const auto& [script, message] : cases) {
        const Outcome run = RunSample(script);
        EXPECT_EQ(run.status, 1) << script;
        EXPECT_EQ(run.err, message) << script;
    }
}

TEST(ScriptDriver, NotificationOpensTheNextForegroundOnly) {
    const Outcome run = RunSample(
        "notification 1 Bonus1 : 5\n"
        "start\n"
        "dump\n"
        "background\n"
        "foreground\n"
        "dump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> dumps = Lines(run.out);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_NE(dumps[0].find("\"openedBy\":{\"id\":1,\"callbackData\":\"Bonus1 : 5\"}"), std::string::npos);
    EXPECT_NE(dumps[1].find("\"openedBy\":null"), std::string::npos);
    EXPECT_EQ(Field(dumps[1], "frame"), "3");
}

}  // namespace
}  // namespace quorp
