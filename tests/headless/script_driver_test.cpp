/*
 * Feeds short scripts to RunScript with the sample app and checks the status, the dumps and the
 * error text that come back. RunSample turns strings into streams and back, and Dumps parses what
 * was printed, one JSON document per line. Each run builds its own app definition, so two runs
 * share state only when a test hands both the same data folder. Frame counts matter throughout:
 * start runs one frame, a tap runs none, and game time is the frame count divided by sixty.
 */
#include "platform/headless/script_driver.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>

#include "platform/headless/script_line.h"
#include "tests/headless/sample_session.h"
#include "tests/sample/sample_components.h"

namespace quorp {
namespace {

using nlohmann::json;

using testing::SampleSettings;
using testing::TempFolder;

// The status is 0 when the script ran to its end and 1 when a line failed. Dumps printed before
// the failing line stay in out, so a test can check both the state reached and the error.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// The caller owns the data folder, so it can read the preferences after the run or start a second
// run on them. RunScript has returned by the time the streams are copied out, so whatever it
// writes on a normal end of the script is already there.
Outcome RunSample(const std::string& script, const std::filesystem::path& dataFolder,
                  std::uint32_t seed = 1) {
    std::istringstream in(script);
    std::ostringstream out, err;
    const AppDefinition app = sample::SampleApp();
    const int status = RunScript(in, out, err, app, SampleSettings(dataFolder, seed));
    return {status, out.str(), err.str()};
}

// The folder object lives only for this call. The outcome holds copies of the text and stays
// valid, but a test that needs the files afterwards must use the other overload.
Outcome RunSample(const std::string& script) {
    TempFolder data;
    return RunSample(script, data.path());
}

// std::getline drops the newline and adds no empty entry for the one that ends the text: "a\nb\n"
// gives two lines, and empty text gives none.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Each dump line, parsed.
std::vector<json> Dumps(const std::string& out) {
    std::vector<json> dumps;
    // The parser throws on a line that is not JSON, so anything printed besides dumps fails the
    // calling test. No output gives an empty vector, which is why callers assert the size before
    // they index it.
    for (const std::string& line : Lines(out)) dumps.push_back(json::parse(line));
    return dumps;
}

TEST(ScriptDriver, TheSameScriptAndSeedPrintTheSameBytes) {
    // Mixes taps, typing, background trips, a notification, ad latency and a restart, so that a
    // value differing from run to run in one of them would show up in the byte comparison below.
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
    // The two runs get separate data folders; on a shared one the second would start from the
    // preferences the first had saved and print other counts.
    const Outcome first = RunSample(script);
    const Outcome second = RunSample(script);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    const std::vector<json> dumps = Dumps(first.out);
    ASSERT_EQ(dumps.size(), 2u);
    // One frame from start and fifteen from frames 15; the tap adds none.
    EXPECT_EQ(dumps[0]["frame"], 16);
    // Searched in the raw text because parsing would lose the number of digits printed. Sixteen
    // frames at sixty a second are 16 / 60 = 0.266667.
    EXPECT_NE(Lines(first.out)[0].find("\"time\":0.266667,"), std::string::npos) << "six decimals";
}

TEST(ScriptDriver, ADumpHasEveryKeyInOrder) {
    const Outcome run = RunSample("start\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> keys = {
        "frame",        "time",          "screens", "data",   "message",    "labels", "pictures",
        "interactable", "state",         "visible", "scales", "instances",  "prefs",  "analytics",
        "ads",          "notifications", "sfx",     "music",  "vibrations", "urls",   "log"};
    // The output is parsed twice: plain json sorts its keys by name, so only ordered_json can show
    // the order in which they were printed. The comparisons further down use plain json, where the
    // order of keys inside an object does not matter.
    const nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(run.out);
    std::vector<std::string> inOrder;
    for (const auto& [key, value] : ordered.items()) inOrder.push_back(key);
    EXPECT_EQ(inOrder, keys);
    const json dump = json::parse(run.out);
    EXPECT_EQ(dump["screens"], json({"Sample"}));
    EXPECT_EQ(dump["data"], json::parse(R"({"taps":0,"flipping":false,"faceUp":true})"));
    // The key is present with a JSON null when no message is up, so a reader of dumps need not
    // test whether it exists.
    EXPECT_EQ(dump["message"], nullptr);
    EXPECT_EQ(dump["labels"],
              json::parse(R"({"CountLabel":"Taps: 0","CoverButton":"Cover","QuitButton":"Quit"})"));
    EXPECT_EQ(dump["pictures"], json::parse(R"({"Tile":"sample/tile_front"})"));
    EXPECT_EQ(dump["interactable"], json::parse(R"({"CoverButton":true,"QuitButton":true,"Tile":true})"));
    EXPECT_EQ(dump["state"],
              json::parse(R"({"SampleCounter":{"taps":0},"SampleTile":{"faceUp":true,"flipping":false}})"));
    // The tile's fields hold the counter's label and the tile's own player.
    EXPECT_EQ(dump["visible"], json({"Tile", "CountLabel"}));
    // A tile that has not been turned has no entry here, although it is visible; the flip test
    // below sees one appear during the turn.
    EXPECT_EQ(dump["scales"], json::object());
    EXPECT_EQ(dump["instances"], json::parse(R"({"Sample":1})"));
}

// Dumps the state on both sides of the two moments that matter: frame 15, where the tile is
// edge-on and shows no picture, and frame 30, where the turn ends. Each case is a fresh run, so
// the counts do not add up from one case to the next.
TEST(ScriptDriver, TheTileFlipsOverThirtyFramesAndChangesFaceAtTheMiddle) {
    struct Case {
        // Frames run after the tap. The frame from start comes before it and is not part of the
        // turn.
        int frames;
        const char* picture;  // "" while the tile is edge-on
        bool flipping;
    };
    const Case cases[] = {
        {14, "sample/tile_front", true}, {15, "", true},
        {16, "sample/tile_back", true},  {29, "sample/tile_back", true},
        {30, "sample/tile_back", false},
    };
    for (const Case& c : cases) {
        const Outcome run = RunSample("start\ntap Flip\nframes " + std::to_string(c.frames) + "\ndump\n");
        ASSERT_EQ(run.status, 0) << run.err;
        const json dump = json::parse(run.out);
        // The doubled braces make an object with one key, {"Tile": picture}, whereas json({"Tile",
        // "CountLabel"}) below makes an array of two strings. While edge-on, the tile has no entry
        // at all, not an empty name.
        EXPECT_EQ(dump["pictures"], *c.picture ? json({{"Tile", c.picture}}) : json::object()) << c.frames;
        EXPECT_EQ(dump["data"]["flipping"], c.flipping) << c.frames;
        EXPECT_EQ(dump["sfx"], json({"sounds/flip"}));
        // Edge-on, the tile is hidden, and so it leaves "visible" and "scales".
        EXPECT_EQ(dump["visible"], *c.picture ? json({"Tile", "CountLabel"}) : json({"CountLabel"}))
            << c.frames;
        if (*c.picture) {
            ASSERT_EQ(dump["scales"].size(), 1u) << c.frames;
            // The horizontal scale runs evenly from 1 to -1 over the turn. With thirty frames,
            // frame 14 gives 1 - 28 / 30 = 0.067, frame 16 gives -0.067 and frame 30 gives -1, so
            // the turned tile stays mirrored at rest.
            EXPECT_NEAR(dump["scales"]["Tile"][0].get<double>(), 1 - 2.0 * c.frames / sample::kFlipFrames,
                        1e-6);
            EXPECT_EQ(dump["scales"]["Tile"][1], 1);
        } else {
            EXPECT_EQ(dump["scales"], json::object()) << c.frames;
        }
    }
}

// A plain tap must press its button, while tap? also accepts that something else takes the tap.
// The count of 0 in the first dump proves that the covered tile was not pressed. No frame runs
// between CloseCover and the second Flip, so closing has to uncover the tile at once.
TEST(ScriptDriver, ACoveringDialogTakesTheTap) {
    const Outcome run = RunSample(
        "start\n"
        "tap ShowCover\n"
        "tap? Flip\n"  // lands on the backdrop
        "dump\n"
        "tap CloseCover\n"
        "tap Flip\n"  // the closing cover no longer covers it
        "dump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<json> dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["screens"], json({"Sample", "SampleCover"}));
    EXPECT_EQ(dumps[0]["instances"], json::parse(R"({"Sample":1,"SampleCover":1})"));
    EXPECT_EQ(dumps[0]["data"]["taps"], 0);
    EXPECT_EQ(dumps[1]["screens"], json({"Sample"}));
    EXPECT_EQ(dumps[1]["instances"], json::parse(R"({"Sample":1})"));
    EXPECT_EQ(dumps[1]["data"]["taps"], 1);
}

TEST(ScriptDriver, ATapThatDoesNotPressItsButtonFailsNamingWhatTookIt) {
    const Outcome run = RunSample("start\ntap ShowCover\ntap Flip\n");
    EXPECT_EQ(run.status, 1);
    // The message gives the handler asked for, the element that carries it in brackets, and the
    // screen that received the tap instead.
    EXPECT_EQ(run.err, "script:3: the tap on 'Flip' (Tile) was taken by SampleCover\n");
}

TEST(ScriptDriver, WaitForRunsFramesUntilTheConditionHolds) {
    // The expected frames add up from start: frame 1, then fifteen frames until the tile is
    // edge-on make 16, and one more shows the other face at 17. Opening the cover satisfies the
    // last wait without a frame, so the count stays at 17.
    const Outcome run = RunSample(
        "start\n"
        "wait-for no-message\n"  // holds at once: no frame runs
        "expect frame 1\n"
        "tap Flip\n"
        "wait-for hidden Tile\n"  // edge-on from the 15th frame of the turn
        "expect frame 16\n"
        "wait-for visible Tile max 1\n"
        "expect frame 17\n"
        "tap ShowCover\n"
        "wait-for screen SampleCover\n"
        "expect frame 17\n");
    EXPECT_EQ(run.status, 0) << run.err;
}

TEST(ScriptDriver, WaitForFailsAtItsLimitNamingTheCondition) {
    // The first three time out: at the given limit, at the default of 10 seconds, and at 0, where
    // the condition gets no time to come true. The last two are malformed lines, refused with the
    // usage or the bad number instead of a wait.
    const std::pair<const char*, const char*> cases[] = {
        {"start\nwait-for screen Title max 0.5\n",
         "script:2: waited 0.5 s for screen Title (screens: Sample)\n"},
        {"start\nwait-for message\n", "script:2: waited 10 s for message (screens: Sample)\n"},
        {"start\nwait-for hidden CountLabel max 0\n",
         "script:2: waited 0 s for hidden CountLabel (screens: Sample)\n"},
        {"start\nwait-for screen\n",
         "script:2: wait-for takes screen NAME, visible NAME, hidden NAME, message or no-message, then "
         "optionally max SECONDS\n"},
        {"start\nwait-for message max soon\n", "script:2: the longest wait must be a number, got 'soon'\n"},
    };
    for (const auto& [script, message] : cases) {
        const Outcome run = RunSample(script);
        EXPECT_EQ(run.status, 1) << script;
        EXPECT_EQ(run.err, message) << script;
    }
}

TEST(ScriptDriver, ExpectComparesAValueOfTheDump) {
    // An empty message means that the comparison holds. A path joins keys with dots and picks
    // array entries with [n]. The value is the rest of the line, spaces included: Taps: 0 works
    // without quotes, and a quoted string, true, null or an array is matched as JSON. A failing
    // path reports the value it had reached and the step it could not take.
    const std::pair<const char*, const char*> cases[] = {
        {"expect screens[0] Sample", ""},
        {"expect screens [\"Sample\"]", ""},
        {"expect data.taps 0", ""},
        {"expect labels.CountLabel Taps: 0", ""},
        {"expect state.SampleTile.faceUp true", ""},
        {"expect visible[1] CountLabel", ""},
        {"expect message null", ""},
        {"expect data.taps 1", "script:2: data.taps is 0, expected 1\n"},
        {"expect labels.CountLabel \"Taps: 1\"",
         "script:2: labels.CountLabel is \"Taps: 0\", expected \"Taps: 1\"\n"},
        {"expect screens[1] Sample", "script:2: 'screens[1]': no [1] in [\"Sample\"]\n"},
        {"expect data.nothing 1",
         "script:2: 'data.nothing': no 'nothing' in {\"faceUp\":true,\"flipping\":false,\"taps\":0}\n"},
        {"expect data.taps[x] 1", "script:2: 'data.taps[x]': the index must be a number, got 'x'\n"},
        {"expect frame", "script:2: expect takes PATH VALUE\n"},
    };
    for (const auto& [line, message] : cases) {
        const std::string script = std::string("start\n") + line + "\n";
        const Outcome run = RunSample(script);
        EXPECT_EQ(run.status, *message ? 1 : 0) << line;
        EXPECT_EQ(run.err, message) << line;
    }
}

TEST(ScriptDriver, AwayMovesTheClocksButNotTheFrames) {
    const Outcome run = RunSample(
        "start\n"
        "away 86400\n"
        "dump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const json dump = json::parse(run.out);
    // One frame delivers the trip to the background, one the return; game time is theirs alone.
    EXPECT_EQ(dump["frame"], 3);
    // Three frames make 3 / 60 = 0.05 seconds; the 86400 seconds away add nothing to game time.
    EXPECT_NEAR(dump["time"].get<double>(), 3 / 60.0, 1e-6);
    // The away command makes the trip to the background itself, so it refuses an app that is
    // already there.
    const Outcome already = RunSample("start\nbackground\naway 5\n");
    EXPECT_EQ(already.status, 1);
    EXPECT_EQ(already.err, "script:3: the app is in the background already (use foreground)\n");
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
    const std::vector<json> dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 2u);
    // The crash drops the third tap: the app comes back with the 2 that the restart had saved.
    EXPECT_EQ(dumps[0]["prefs"], json({{"Taps", 2}}));
    EXPECT_EQ(dumps[0]["labels"]["CountLabel"], "Taps: 2");
    EXPECT_EQ(dumps[1]["prefs"], json({{"Taps", 2}}));
    // The frame count starts over with each boot, so this is the single frame of the new start.
    EXPECT_EQ(dumps[1]["frame"], 1);

    // The end of a script is a normal quit, and the data folder outlives the run.
    const Outcome again = RunSample("start\ntap Flip\n", data.path());
    ASSERT_EQ(again.status, 0) << again.err;
    // The second run loads Taps=2 from the folder, adds its one tap and saves 3 at the end of the
    // script.
    EXPECT_EQ(testing::ReadText(data.path() / "prefs.txt"), "Taps=3\n");
}

// The app ends after the one frame in which it quits, so wait 1 stops at frame 2 instead of
// running a full second, and does not fail. A dump still works then and shows no screens, but the
// next tap is an error. The preferences are saved even though the script itself fails.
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
    const json dump = json::parse(run.out);
    EXPECT_EQ(dump["frame"], 2);
    EXPECT_EQ(dump["screens"], json::array());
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
        {"start\ntap? Flip\nframes 15\ntap? Flip\n",
         "script:4: the button bound to 'Flip' (Tile) is hidden\n"},
        {"start\ntap?\n", "script:2: tap? takes HANDLER [ARG]\n"},
        {"start\naway\n", "script:2: away takes SECONDS\n"},
        {"start\naway -3\n", "script:2: the time away must be from 0 to 19 days\n"},
        {"start\nstart\n", "script:2: the app is already running\n"},
        {"restart\n", "script:1: the app has not started (use start)\n"},
        {"tap Flip\n", "script:1: the app has not started (use start)\n"},
        {"start\nwait soon\n", "script:2: the wait must be a number, got 'soon'\n"},
        {"start\nwait -1\n", "script:2: the wait must be from 0 to 19 days\n"},
        {"start\nframes 1e3\n", "script:2: the number of frames must be a number, got '1e3'\n"},
        {"start\nopen ../Sample\n", "script:2: template name '../Sample' is not a plain name\n"},
        {"start\nopen\n", "script:2: open takes TEMPLATE\n"},
        {"start\ntype {tab}\n", "script:2: unknown key {tab} (known: {backspace}, {escape}, {enter}, {{)\n"},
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

// A stream without a newline (a device, an endless pipe) would otherwise grow one line for ever.
TEST(ScriptDriver, ALineIsAtMost64KiB) {
    // The two characters of "# " count, so the line is exactly kMaxScriptLine bytes; its newline
    // does not count.
    const std::string longest = "# " + std::string(kMaxScriptLine - 2, 'x');
    // The longest line is used twice, once ended by a newline and once by the end of the script,
    // as the two endings could be off by one separately.
    const Outcome fits = RunSample("start\n" + longest + "\ndump\n" + longest);
    EXPECT_EQ(fits.status, 0) << fits.err;
    EXPECT_NE(fits.out.find("\"frame\""), std::string::npos);
    // One more character breaks the limit, again with and without a newline after it.
    for (const std::string& script : {"start\n" + longest + "x\ndump\n", "start\n" + longest + "x"}) {
        const Outcome tooLong = RunSample(script);
        EXPECT_EQ(tooLong.status, 1);
        EXPECT_EQ(tooLong.err, "script:2: the line is longer than 65536 bytes\n");
    }
}

// A notification given before start counts as what opened the app. It is used up by that opening,
// so the later return to the foreground reports null. The data is the rest of the line after the
// id, spaces and colon included.
TEST(ScriptDriver, NotificationOpensTheNextForegroundOnly) {
    const Outcome run = RunSample(
        "notification 1 Bonus1 : 5\n"
        "start\n"
        "dump\n"
        "background\n"
        "foreground\n"
        "dump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<json> dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["notifications"]["openedBy"], json::parse(R"({"id":1,"callbackData":"Bonus1 : 5"})"));
    EXPECT_EQ(dumps[1]["notifications"]["openedBy"], nullptr);
    // One frame each for start, background and foreground.
    EXPECT_EQ(dumps[1]["frame"], 3);
}

}  // namespace
}  // namespace quorp
