/*
 * Carries out a text script on a HeadlessSession, one command per line, and stops at the first
 * error. RunScript reads the lines and passes each to Run, which strips the comment, splits the
 * words, checks arguments and app state, and picks the handler. Commands that boot the app, open a
 * screen or move it to or from the background also run a frame, while tap and type leave that to
 * the next command. Failures come back as a Status and exceptions are caught in RunScript; both
 * end as a message with the line number and exit status 1.
 */
#include "platform/headless/script_driver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/headless/dump.h"
#include "platform/headless/dump_path.h"
#include "platform/headless/script_line.h"
#include "platform/headless/typed_text.h"
#include "platform/headless/visibility.h"
#include "platform/headless/wait_condition.h"

namespace quorp {
namespace {

// At 60 frames a second this is about 1,666,667 s. Both the commands that take seconds and
// `frames` are held to it.
constexpr std::int64_t kMostFrames = 100'000'000;  // about 19 days of play

// "\r" counts as white space, so a script with Windows line ends reads the same. For " a b " first
// is 1 and the last kept place is 3, which gives 3 characters.
std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Drops a comment: "#" at the start of the line or after white space.
std::string_view WithoutComment(std::string_view line) {
    // "wait 1 # pause" is cut to "wait 1 ", while "a#b" stays whole. It follows that `type` cannot
    // enter a "#" that comes after a blank.
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '#' && (at == 0 || line[at - 1] == ' ' || line[at - 1] == '\t'))
            return line.substr(0, at);
    }
    return line;
}

// The first word of `text`, and the rest after the white space that follows it.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
    // "tap Play x" gives "tap" and "Play x". The text must not begin with white space, or the
    // first word comes out empty.
    const std::size_t end = text.find_first_of(" \t");
    if (end == std::string_view::npos) return {text, {}};
    return {text.substr(0, end), Trim(text.substr(end))};
}

// The words are views into `text` and last only as long as the script line does. Runs of blanks
// give no empty words, because SplitWord trims the rest.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        auto [word, rest] = SplitWord(text);
        words.push_back(word);
        text = rest;
    }
    return words;
}

// The whole text has to be used up: as an int, "12x" and "1.5" are refused because parsing stops
// before the end, and a value too large for T is refused through `error`.
template <class T>
Result<T> Number(std::string_view text, std::string_view what) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return Fail(std::string(what) + " must be a number, got '" + std::string(text) + "'");
    }
    return value;
}

// A number of seconds the script gives, from 0 to the longest run.
Result<double> Seconds(std::string_view text, std::string_view what) {
    Result<double> seconds = Number<double>(text, what);
    if (!seconds) return seconds;
    // Written as a negated range so that NaN, which from_chars can produce, is refused too: it
    // fails every comparison. The rounding is the one `wait` uses, so an accepted time never gives
    // more than kMostFrames frames.
    if (!(*seconds >= 0 && std::round(*seconds * 60) <= kMostFrames))
        return Fail(std::string(what) + " must be from 0 to 19 days");
    return seconds;
}

// Walks depth first, a parent before its children, and Tap relies on this order to find the
// topmost button. The argument must match exactly, so an empty one finds only buttons whose
// argument is empty.
void FindButtons(Element& element, std::string_view handler, std::string_view argument,
                 std::vector<Element*>& found) {
    if (element.button && element.button->handler == handler && element.button->argument == argument) {
        found.push_back(&element);
    }
    for (const auto& child : element.children()) FindButtons(*child, handler, argument, found);
}

}  // namespace

// Guards the commands that use the engine, which exists only while the app runs.
Status ScriptDriver::NeedRunning() const {
    switch (session_.state()) {
        case HeadlessSession::State::NotStarted:
            return Fail("the app has not started (use start)");
        case HeadlessSession::State::Ended:
            return Fail("the app has quit (use start, restart or crash)");
        case HeadlessSession::State::Running:
            return Ok{};
    }
    return Ok{};
}

// A broken layout leaves session_.Boot as an exception, which RunScript catches. The frame is run
// so that the next command meets an app that has already had one.
Status ScriptDriver::Boot() {
    session_.Boot();
    return RunFrames(1);
}

// An app that quits on the way is no error here: the frames left over are dropped. Callers that
// need the app afterwards must check the state themselves, as WaitFor and Away do.
Status ScriptDriver::RunFrames(std::int64_t count) {
    for (std::int64_t i = 0; i < count && session_.state() == HeadlessSession::State::Running; ++i) {
        if (Status ran = session_.RunFrame(); !ran)
            return Fail("the app quit and its preferences could not be written: " + ran.error().message);
    }
    return Ok{};
}

// Looks the button up by its binding but taps the point at its centre, so that whatever covers it
// takes the tap as it would on a screen. With mustReach false (`tap?`) a tap that misses is
// accepted, yet an absent or hidden button still fails.
Status ScriptDriver::Tap(std::string_view handler, std::string_view argument, bool mustReach) {
    std::vector<Element*> found;
    FindButtons(session_.engine().root(), handler, argument, found);
    const std::string named =
        "'" + std::string(handler) + (argument.empty() ? "" : " " + std::string(argument)) + "'";
    if (found.empty()) return Fail("no button is bound to " + named);
    // The topmost visible one: the last in drawing order.
    auto visible = std::find_if(found.rbegin(), found.rend(), [](const Element* e) { return IsVisible(*e); });
    if (visible == found.rend())
        return Fail("the button bound to " + named + " (" + found.back()->name + ") is hidden");
    const Element& button = **visible;
    const Vec2 centre = button.worldRect().center();
    // What the tap lands on: the nearest button at or above the hit element, or the element.
    Element* const hit = session_.engine().HitTest(centre);
    // Used only to name what was in the way. A label on some other button is reported as that
    // button; if no ancestor is a button, the element hit is named itself, and if nothing was hit
    // this stays null.
    const Element* taker = hit;
    while (taker && !taker->button) taker = taker->parent();
    if (!taker) taker = hit;
    const Element* pressed = session_.engine().Tap(centre);
    if (!mustReach || pressed == &button) return Ok{};
    const std::string tapped = "the tap on " + named + " (" + button.name + ")";
    // What the engine says it pressed outranks the walk above. If it pressed nothing although the
    // walk led to the wanted button, the tap arrived and was not accepted.
    if (pressed) taker = pressed;
    if (taker == &button) return Fail(tapped + " was ignored: the button is not interactable");
    if (!taker) return Fail(tapped + " reached nothing");
    return Fail(tapped + " was taken by " + taker->name);
}

Status ScriptDriver::WaitFor(const std::vector<std::string_view>& words) {
    // The first word is the command itself, so the condition starts at the second.
    Result<WaitCondition> condition = ParseWaitCondition({words.begin() + 1, words.end()});
    if (!condition) return condition.error();
    // A limit of 2 s gives 120 frames. The condition is then tested 121 times, before the first
    // frame and after each one; a limit of 0 tests once and runs no frame.
    const auto most = static_cast<std::int64_t>(std::round(condition->maxSeconds * 60));
    for (std::int64_t frame = 0;; ++frame) {
        if (Holds(*condition, session_)) return Ok{};
        if (frame == most) break;
        if (Status ran = RunFrames(1); !ran) return ran;
        // Has to come before the next Holds and before the screen list below, which reads the
        // engine.
        if (session_.state() != HeadlessSession::State::Running)
            return Fail("the app quit while waiting for " + condition->description);
    }
    std::string screens;
    for (const Element* screen : session_.engine().screens()) {
        if (!screen->destroyPending()) screens += (screens.empty() ? "" : ", ") + screen->templateName;
    }
    std::ostringstream waited;
    waited << "waited " << condition->maxSeconds << " s for " << condition->description
           << " (screens: " << screens << ")";
    return Fail(waited.str());
}

// GoToBackground only posts the pause, so a frame must deliver it before time jumps, and another
// delivers the return. `away 60` thus moves the clock by 60 s plus two frames.
Status ScriptDriver::Away(std::string_view text) {
    Result<double> seconds = Seconds(text, "the time away");
    if (!seconds) return seconds.error();
    if (session_.inBackground()) return Fail("the app is in the background already (use foreground)");
    session_.GoToBackground();
    if (Status ran = RunFrames(1); !ran) return ran;
    // StayAway uses the engine, which is gone if the app quit in that frame.
    if (session_.state() != HeadlessSession::State::Running)
        return Fail("the app quit on going to the background");
    session_.StayAway(*seconds);
    session_.ComeToForeground();
    return RunFrames(1);
}

// Reads the same text that `dump` prints, so a check and a reader of the dump see the same values.
Status ScriptDriver::Expect(std::string_view path, std::string_view value) {
    const nlohmann::json dump = nlohmann::json::parse(DumpJson(session_));
    return ExpectInDump(dump, path, value);
}

// The whole text is parsed before the first key is sent, so a malformed one types nothing.
Status ScriptDriver::Type(std::string_view text) {
    Result<std::vector<KeyPress>> keys = ParseTypedText(text);
    if (!keys) return keys.error();
    for (const KeyPress& key : *keys) session_.engine().Key(key);
    return Ok{};
}

// Latency and failures can be set before `start`, so that they already hold for the first loads;
// earn and close need a running app. A bare `ads`, or earn or close with extra words, falls
// through to the usage message.
Status ScriptDriver::Ads(const std::vector<std::string_view>& words) {
    const std::string_view what = words.size() > 1 ? words[1] : "";
    ScriptedAdClient& ads = session_.ads();
    if ((what == "latency" || what == "fail") && words.size() != 3) {
        return Fail("ads " + std::string(what) + " needs one number");
    }
    if (what == "latency") {
        Result<double> seconds = Number<double>(words[2], "the latency");
        if (!seconds) return seconds.error();
        if (!(*seconds >= 0 && *seconds < 1e6)) return Fail("the latency must be 0 or more seconds");
        ads.SetLatency(*seconds);
        return Ok{};
    }
    if (what == "fail") {
        Result<int> count = Number<int>(words[2], "the number of failing loads");
        if (!count) return count.error();
        if (*count < 0) return Fail("the number of failing loads cannot be negative");
        ads.FailNextLoads(*count);
        return Ok{};
    }
    if ((what == "earn" || what == "close") && words.size() == 2) {
        if (Status running = NeedRunning(); !running) return running;
        Status done = what == "earn" ? ads.EarnReward() : ads.CloseAdOnShow();
        if (!done) return done;
        // Gives the app a frame in which to respond to the ad's outcome.
        return RunFrames(1);
    }
    return Fail("ads takes latency S, fail N, earn or close");
}

// Blank and comment-only lines succeed. The commands down to `notification` settle for themselves
// which app state they need; those after NeedRunning may use the engine freely.
Status ScriptDriver::Run(std::string_view line) {
    const std::string_view text = Trim(WithoutComment(line));
    if (text.empty()) return Ok{};
    const auto [command, rest] = SplitWord(text);
    // `words` drops the spacing between words, while `rest` keeps it; type, expect and
    // notification take their text from `rest` for that reason.
    const std::vector<std::string_view> words = Words(text);
    const auto noArguments = [&]() -> Status {
        if (words.size() != 1) return Fail(std::string(command) + " takes no arguments");
        return Ok{};
    };

    if (command == "start") {
        if (Status plain = noArguments(); !plain) return plain;
        if (session_.state() == HeadlessSession::State::Running) return Fail("the app is already running");
        return Boot();
    }
    if (command == "restart" || command == "crash") {
        if (Status plain = noArguments(); !plain) return plain;
        if (session_.state() == HeadlessSession::State::NotStarted)
            return Fail("the app has not started (use start)");
        // After the app has quit by itself, Crash finds nothing to end and the line simply boots
        // again.
        if (command == "crash") {
            session_.Crash();
        } else if (Status quit = session_.Quit(); !quit) {
            return Fail("the preferences could not be written: " + quit.error().message);
        }
        return Boot();
    }
    if (command == "dump") {
        if (Status plain = noArguments(); !plain) return plain;
        // An app that has ended can still be dumped, since the session keeps its preferences and
        // its last frame and time.
        if (session_.state() == HeadlessSession::State::NotStarted) return Fail("dump before start");
        // Flushed, so that a program reading the dumps through a pipe sees each one as it is made.
        out_ << DumpJson(session_) << '\n' << std::flush;
        return Ok{};
    }
    if (command == "expect") {
        // Only the first word is the path; the value may contain spaces.
        const auto [path, value] = SplitWord(rest);
        if (value.empty()) return Fail("expect takes PATH VALUE");
        if (session_.state() == HeadlessSession::State::NotStarted) return Fail("expect before start");
        return Expect(path, value);
    }
    if (command == "ads") return Ads(words);

    // Tested before NeedRunning, so that a misspelt command is reported as unknown even when no
    // app runs. A new command handled below must be listed here as well.
    if (command != "tap" && command != "tap?" && command != "type" && command != "wait" &&
        command != "wait-for" && command != "frames" && command != "away" && command != "background" &&
        command != "foreground" && command != "notification" && command != "open") {
        return Fail("unknown command '" + std::string(command) + "'");
    }
    // Allowed before `start` too: the notification is kept for the next boot or return to the
    // foreground.
    if (command == "notification") {
        const auto [id, data] = SplitWord(rest);
        if (data.empty()) return Fail("notification takes ID DATA");
        Result<int> number = Number<int>(id, "the notification id");
        if (!number) return number.error();
        session_.notifications().OpenNextThrough({*number, std::string(data)});
        return Ok{};
    }
    if (Status running = NeedRunning(); !running) return running;

    if (command == "tap" || command == "tap?") {
        if (words.size() < 2 || words.size() > 3) return Fail(std::string(command) + " takes HANDLER [ARG]");
        return Tap(words[1], words.size() == 3 ? words[2] : std::string_view(), command == "tap");
    }
    if (command == "wait-for") return WaitFor(words);
    if (command == "open") {
        if (words.size() != 2) return Fail("open takes TEMPLATE");
        // Loaded first, so that a name without a usable layout fails with its own error before the
        // screen changes.
        if (Result<const Template*> layout = session_.engine().templates().Load(words[1]); !layout)
            return layout.error();
        session_.engine().ChangeScreen(words[1]);
        return RunFrames(1);
    }
    if (command == "away") {
        if (words.size() != 2) return Fail("away takes SECONDS");
        return Away(words[1]);
    }
    if (command == "type") {
        if (rest.empty()) return Fail("type takes the text to type");
        return Type(rest);
    }
    if (command == "wait") {
        if (words.size() != 2) return Fail("wait takes SECONDS");
        Result<double> seconds = Seconds(words[1], "the wait");
        if (!seconds) return seconds.error();
        // Rounds to whole frames: 0.5 s runs 30, 0.01 s runs 1 and 0.005 s runs none.
        return RunFrames(static_cast<std::int64_t>(std::round(*seconds * 60)));
    }
    if (command == "frames") {
        if (words.size() != 2) return Fail("frames takes N");
        Result<std::int64_t> count = Number<std::int64_t>(words[1], "the number of frames");
        if (!count) return count.error();
        if (*count < 0 || *count > kMostFrames)
            return Fail("the number of frames must be from 0 to 100000000");
        return RunFrames(*count);
    }
    // Only background and foreground get this far, which is why the `else` below needs no test of
    // its own.
    if (Status plain = noArguments(); !plain) return plain;
    if (command == "foreground")
        session_.ComeToForeground();
    else
        session_.GoToBackground();
    return RunFrames(1);
}

// Returns 0 when the script ran to its end and the preferences were written, otherwise 1.
int RunScript(std::istream& script, std::ostream& out, std::ostream& err, const AppDefinition& app,
              const HeadlessSettings& settings, std::function<Status()> assetsChecked) {
    ScriptDriver driver(out, app, settings);
    // The start-up check's verdict, awaited once: after the first boot, or at the first error or the
    // end of a script that never boots. A refused pack ends the run there, as a check before the
    // boot would have, and its reason comes before any other.
    const auto refused = [&]() -> bool {
        if (!assetsChecked) return false;
        // The exchange empties assetsChecked, so later calls return false at once.
        const Status checked = std::exchange(assetsChecked, nullptr)();
        if (checked) return false;
        // Crash and not Quit, so that a refused run writes no preferences.
        if (driver.session().state() == HeadlessSession::State::Running) driver.session().Crash();
        out.flush();
        err << checked.error().message << '\n';
        return true;
    };
    for (int number = 1;; ++number) {
        Result<std::optional<std::string>> line = ReadScriptLine(script);
        // A good result without a line is the end of the script. A failed read goes on instead, to
        // be reported below with its line number.
        if (line && !*line) break;
        Status ran = line ? Status(Ok{}) : Status(line.error());
        try {
            if (ran) ran = driver.Run(**line);
            if (ran && driver.session().state() != HeadlessSession::State::NotStarted && refused()) return 1;
        } catch (const std::exception& error) {
            if (refused()) return 1;
            // The app cannot go on: it ends as at a quit, preferences written; the save file keeps
            // its last save point, since nothing writes it on this path.
            ran = Fail(error.what());
            if (Status finished = driver.Finish(); !finished)
                ran = Fail(ran.error().message +
                           "; the preferences could not be written: " + finished.error().message);
        }
        if (!ran) {
            if (refused()) return 1;
            // Flushed first, so that the dumps made so far come before the message where both
            // streams share a terminal.
            out.flush();
            err << "script:" << number << ": " << ran.error().message << '\n';
            return 1;
        }
    }
    if (refused()) return 1;
    if (Status finished = driver.Finish(); !finished) {
        err << "script: at the end, the preferences could not be written: " << finished.error().message
            << '\n';
        return 1;
    }
    return 0;
}

}  // namespace quorp
