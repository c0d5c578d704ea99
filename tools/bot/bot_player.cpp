/*
 * Plays the game through a headless session with weighted random moves and checks its state after
 * each one. PlayWholeGame gives each language its own Player, data folder and share of the steps.
 * Player::Play picks a move, runs it as script lines through Run, then calls Check with the star
 * changes the move allows. The moves note those in `causes_`, so a move that can pay or charge
 * stars must set its flag before Check runs. The first violation ends the whole run.
 */
#include "tools/bot/bot_player.h"

#include <unistd.h>
#include <fstream>
#include <random>
#include <sstream>

#include "game/model/special_characters.h"
#include "game/model/text_table.h"
#include "game/screens/puzzle/game_play.h"
#include "game/screens/puzzle/puzzle_win.h"
#include "platform/headless/dump.h"
#include "platform/headless/script_driver.h"
#include "platform/headless/visibility.h"
#include "platform/launch/game_app.h"
#include "tools/bot/bot_checks.h"

namespace quorp {
namespace {

constexpr const char* kSaveFileName = "Zorvalinthas.dat";

// Holds copies of the strings, so the chosen button stays usable after a tap has destroyed its
// element.
struct Button {
    std::string handler;
    std::string argument;
};

// How often a visible button is tapped, by its handler, when the bot taps one at random.
int TapWeight(const std::string& handler) {
    // Weights are relative to the other buttons in view: QuitMenu at 8 beside an unlisted handler
    // at 2 is tapped 8 times in 10. Weight 0 keeps a button out of the draw; letter keys and slots
    // are left to the spelling moves.
    static const std::map<std::string, int, std::less<>> weights = {
        {"NexlevelUp", 40},  {"NextlevelWithrateBonus", 6},
        {"Close", 30},       {"Stay", 6},
        {"GoTitle", 3},      {"LaunchBackBtn", 2},
        {"launchIndice", 4}, {"LaunchBonus", 8},
        {"LaunchDeZoom", 8}, {"LaunchRewarded", 8},
        {"QuitMenu", 8},     {"DestroyMenu", 12},
        {"back", 12},        {"UpdateStars", 10},
        {"RateTheapp", 10},  {"LaunchOptions", 2},
        {"ExitFromHere", 1}, {"Quit", 1},
        {"PressClav", 0},    {"PressRep", 0},
        {"LaunchGame", 0},  // chosen by the mode to play
    };
    auto found = weights.find(handler);
    return found == weights.end() ? 2 : found->second;
}

void CollectButtons(const Element& element, std::vector<Button>& out) {
    // An inactive or dying element hides its whole subtree, while one whose own button is disabled
    // or out of sight still has its children searched.
    if (!element.activeSelf() || element.destroyPending()) return;
    if (element.button && element.button->interactable && IsVisible(element))
        out.push_back({element.button->handler, element.button->argument});
    for (const auto& child : element.children()) CollectButtons(*child, out);
}

// The answers of one language: "lvl" + mode + level index -> the word.
class Answers {
  public:
    Answers(const std::filesystem::path& assets, const std::string& language) {
        std::ifstream file(assets / "pack/text" / (language + ".xml"), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        Result<TextTable> table = TextTable::Parse(text.str(), language + ".xml");
        // Thrown while Player is being constructed, outside the try block in Play, so a bad text
        // table leaves PlayWholeGame as an exception and is not reported as a violation.
        if (!table) throw std::runtime_error(table.error().message);
        table_ = std::move(*table);
    }
    std::u16string Of(int mode, int level) const {
        // The two numbers are joined without a separator: mode 1, level 12 looks up "lvl112".
        // Modes are a single digit, so keys of different modes cannot collide.
        return ToUtf16(table_->Lookup("lvl" + std::to_string(mode) + std::to_string(level)));
    }

  private:
    std::optional<TextTable> table_;
};

// Drives one language from first start to quit. The report and the step counter are references
// into PlayWholeGame and must outlive the player. `sink_` and `app_` are declared before `driver_`
// because members are built in that order and the driver's constructor takes both.
class Player {
  public:
    Player(const BotOptions& options, const std::string& language, std::uint32_t seed,
           const std::filesystem::path& dataFolder, BotReport& report, std::int64_t& step)
        : language_(language),
          dataFolder_(dataFolder),
          answers_(options.assets, language),
          random_(seed),
          app_(GameApp()),
          driver_(sink_, app_, HeadlessSettings{options.assets, dataFolder, language, seed, false}),
          report_(report),
          step_(step) {
        result_.language = language;
    }

    // Plays until every mode is finished or `steps` steps have run; false on a violation.
    bool Play(std::int64_t steps);
    const LanguageReport& result() const { return result_; }

  private:
    HeadlessSession& session() { return driver_.session(); }
    bool running() { return session().state() == HeadlessSession::State::Running; }
    // Null while the app is not running. A tap can end the app, so fetch it again after a Run
    // instead of keeping the pointer.
    Game* data() { return running() ? &session().engine().game() : nullptr; }
    std::string TopScreen();
    // The puzzle screen's controller when it is on top and has set up its level.
    const GamePlay* Puzzle();
    bool PuzzleOnTop() { return Puzzle() != nullptr; }
    // The puzzle screen's controller under whatever dialog shows, once it has started.
    const GamePlay* PuzzleUnder();
    bool LevelInProgress();
    bool Finished();
    int Pick(const std::vector<int>& weights);

    // The moves; each returns what went wrong in the driver.
    Status Run(const std::string& line);
    Status SpellRight();
    Status SpellWrong();
    Status TakeBack();
    Status TapSomething();
    Status ChooseMode();
    Status Boot(const std::string& how);
    Status OpenByReminder();
    Status AnswerAd();

    Status Check(int starsBefore, StarCauses causes);
    bool Violation(const std::string& move, const std::string& message);

    std::string language_;
    std::filesystem::path dataFolder_;
    Answers answers_;
    std::mt19937 random_;
    AppDefinition app_;
    std::ostringstream sink_;
    ScriptDriver driver_;
    BotReport& report_;
    std::int64_t& step_;
    LanguageReport result_;
    // How many of the session's ad shows have been dealt with; a longer list means that an ad is
    // waiting for an answer.
    std::size_t adsAnswered_ = 0;
    int gameVersion_ = 0;  // the data version of the game, known once it has run
    std::array<int, 4> levelsBefore_{};
    // The current step's script lines joined by "; ", quoted in a violation so that the step can
    // be followed.
    std::string move_;
    // Cleared at the start of each step and filled by the move; Play adds the causes that come
    // from outside the move.
    StarCauses causes_;
};

int Player::Pick(const std::vector<int>& weights) {
    // Returns an index with the chance weight / sum, so at least one weight must be above 0.
    // Callers see to that.
    std::discrete_distribution<int> pick(weights.begin(), weights.end());
    return pick(random_);
}

std::string Player::TopScreen() {
    const auto& screens = session().engine().screens();
    // Searches from the end of the list, where the topmost screen is, passing over those about to
    // be destroyed. Empty when no screen is left.
    for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
        if (!(*it)->destroyPending()) return (*it)->templateName;
    }
    return {};
}

const GamePlay* Player::Puzzle() {
    const auto& screens = session().engine().screens();
    for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
        if ((*it)->destroyPending()) continue;
        const GamePlay* puzzle = (*it)->GetComponent<GamePlay>();
        // The first living screen from the top decides: a dialog over the puzzle gives null here,
        // where PuzzleUnder would still find the controller.
        return puzzle && puzzle->started() ? puzzle : nullptr;
    }
    return nullptr;
}

const GamePlay* Player::PuzzleUnder() {
    for (const Element* screen : session().engine().screens()) {
        if (screen->destroyPending()) continue;
        const GamePlay* puzzle = screen->GetComponent<GamePlay>();
        if (puzzle && puzzle->started()) return puzzle;
    }
    return nullptr;
}

bool Player::LevelInProgress() {
    Game* game = data();
    // A '*' in the first slot means that the board is not set up, so the spelling moves would have
    // no level to work on.
    return game && PuzzleOnTop() && game->progress.RepTab.at(game->ActualSlot)[0] != u'*';
}

bool Player::Finished() {
    Game* game = data();
    if (!game) return false;
    for (int m = 0; m < 4; ++m) {
        // `TotalLevelDone` is the index of the level to play next and `NumberOfLevel` that of the
        // last one. With a last index of 99, a value of 99 still leaves a level to play and 100 is
        // finished.
        if (game->progress.TotalLevelDone[m] <= game->NumberOfLevel[m]) return false;
    }
    return true;
}

Status Player::Run(const std::string& line) {
    move_ += (move_.empty() ? "" : "; ") + line;
    return driver_.Run(line);
}

// Takes back the letters that do not belong where they are, then taps the keys of the answer's
// letters into the empty slots, left to right.
Status Player::SpellRight() {
    // Needs a running game with a level in progress, which Play ensures by giving this move weight
    // 0 otherwise.
    Game& game = *data();
    const int m = game.ActualSlot;
    const std::u16string answer = answers_.Of(m, game.progress.TotalLevelDone[m]);
    for (std::size_t i = 0; i < answer.size(); ++i) {
        const char16_t c = game.progress.RepTab[m][i];
        // Revealed and empty slots stay as they are. With the answer "CAT" and the row "CT_", only
        // slot 1 is tapped, which frees the T for its right place.
        if (c != u'_' && c != u'$' && c != answer[i]) {
            if (Status tapped = Run("tap? PressRep " + std::to_string(i)); !tapped) return tapped;
        }
    }
    // The board is read again on each pass because the tap before may have changed it or ended the
    // app.
    for (std::size_t i = 0; i < answer.size() && data(); ++i) {
        if (data()->progress.RepTab[m][i] != u'_') continue;
        const std::u16string& keys = data()->progress.ClavTab[m];
        // Any key with the letter will do, so the first of several equal ones is taken. Used keys
        // hold a mark instead of their letter and cannot match.
        const std::size_t key = keys.find(answer[i]);
        if (key == std::u16string::npos) return Ok{};  // the board check names the missing letter
        if (Status tapped = Run("tap? PressClav " + std::to_string(key)); !tapped) return tapped;
    }
    // A completed word is a win that pays stars; the wait gives its sequence time to run within
    // this step.
    causes_.payout = true;
    return Run("wait 4");
}

// Fills the empty slots with keys drawn at random.
Status Player::SpellWrong() {
    const int m = data()->ActualSlot;
    // The limit counts draws, not letters: a draw that hits a used key costs a try too, so the row
    // may stay incomplete.
    for (int tries = 0; tries < 10 && data() && data()->progress.RepTab[m].find(u'_') != std::u16string::npos;
         ++tries) {
        const std::u16string& keys = data()->progress.ClavTab[m];
        const int key = std::uniform_int_distribution<int>(0, 11)(random_);
        if (keys[key] == u'_' || keys[key] == u'$') continue;
        if (Status tapped = Run("tap? PressClav " + std::to_string(key)); !tapped) return tapped;
    }
    causes_.payout = true;  // a row drawn at random may be right
    return Run("wait 2");
}

Status Player::TakeBack() {
    const std::u16string& row = data()->progress.RepTab[data()->ActualSlot];
    std::vector<int> placed;
    for (int i = 0; i < 10; ++i) {
        // What remains after the three marks is a letter the player placed; a revealed slot is not
        // taken back.
        if (row[i] != u'_' && row[i] != u'$' && row[i] != u'*') placed.push_back(i);
    }
    // With nothing to take back, one frame still runs, so the step is not empty.
    if (placed.empty()) return Run("frames 1");
    const int slot = placed[std::uniform_int_distribution<std::size_t>(0, placed.size() - 1)(random_)];
    return Run("tap? PressRep " + std::to_string(slot));
}

// The title's mode buttons: the first mode not finished, now and then another one.
Status Player::ChooseMode() {
    Game& game = *data();
    std::vector<int> open;
    for (int m = 0; m < 4; ++m) {
        if (game.Availability[m]) open.push_back(m);
    }
    // Falls back to the first open mode when all open ones are finished, and to mode 0 when none
    // is open.
    int mode = open.empty() ? 0 : open.front();
    for (int m : open) {
        if (game.progress.TotalLevelDone[m] <= game.NumberOfLevel[m]) {
            mode = m;
            break;
        }
    }
    // One time in ten the choice is drawn from all open modes, finished ones included, so that
    // modes are also left and entered in the middle of a level.
    if (!open.empty() && std::uniform_int_distribution<int>(0, 9)(random_) == 0)
        mode = open[std::uniform_int_distribution<std::size_t>(0, open.size() - 1)(random_)];
    causes_.payout = true;  // a reminder's gift is paid as the puzzle screen starts
    return Run("tap? LaunchGame " + std::to_string(mode));
}

Status Player::TapSomething() {
    std::vector<Button> buttons;
    CollectButtons(session().engine().root(), buttons);
    std::vector<int> weights;
    for (const Button& button : buttons) weights.push_back(TapWeight(button.handler));
    const bool onTitle = TopScreen() == "Title";
    // Three times in four the title leads to a mode. Otherwise the draw below goes on to the
    // title's other buttons, where LaunchGame has weight 0 and is not picked.
    if (onTitle && std::uniform_int_distribution<int>(0, 3)(random_) != 0) return ChooseMode();
    int total = 0;
    for (int w : weights) total += w;
    // No buttons, or only ones of weight 0, would leave Pick without a positive sum, so time
    // passes instead.
    if (total == 0) return Run("wait 0.5");
    const Button& button = buttons[static_cast<std::size_t>(Pick(weights))];
    const std::string& h = button.handler;
    // These handlers can lead to spending stars, the ones below to receiving them. A button added
    // to the game that changes the stars needs its flag here, or CheckStars reports the change.
    if (h == "LaunchBonus" || h == "LaunchDeZoom") causes_.purchase = true;
    if (h == "NexlevelUp" || h == "NextlevelWithrateBonus" || h == "RateTheapp" || h == "Close" ||
        h == "back")
        causes_.payout = true;
    if (Status tapped = Run("tap? " + h + (button.argument.empty() ? "" : " " + button.argument)); !tapped)
        return tapped;
    return Run("wait 0.5");
}

// Ends the app (normally, abruptly, or it has quit), starts it again and checks that it loaded
// what was saved.
Status Player::Boot(const std::string& how) {
    // Logged by hand because ending the app goes through the session and not through Run. With
    // "start" the app has already ended, so neither branch applies.
    move_ += (move_.empty() ? "" : "; ") + how;
    if (how == "restart") {
        ++report_.restarts;
        if (Status quit = session().Quit(); !quit) return quit;
    } else if (how == "crash") {
        ++report_.crashes;
        session().Crash();
    }
    // The save is read between the end of the old run and the start of the new one, before the new
    // run can write over it. The remembered version is used because no game is there to ask.
    QUORP_TRY(saved, CheckSaveOnDisk(dataFolder_ / kSaveFileName, gameVersion_));
    session().Boot();
    // The start-up sequence of the first frame loads the save.
    if (Status frame = Run("frames 1"); !frame) return frame;
    causes_.payout = causes_.purchase = true;  // the save's stars come back; a first start pays
    // Compared right after the first frame, before play moves on from what was loaded. Without a
    // save there is nothing to compare.
    if (*saved && running()) return CheckLoadedMatchesSave(*data(), **saved);
    return Ok{};
}

Status Player::OpenByReminder() {
    // Names the notification to be opened before the time away begins. If none is scheduled, the
    // move is just a long absence.
    const auto& scheduled = session().notifications().scheduled();
    if (!scheduled.empty()) {
        const Notification& n =
            scheduled[std::uniform_int_distribution<std::size_t>(0, scheduled.size() - 1)(random_)];
        session().notifications().OpenNextThrough({n.id, n.callbackData});
    }
    causes_.payout = true;
    return Run("away " + std::to_string(std::uniform_int_distribution<int>(3600, 4 * 86400)(random_)));
}

Status Player::AnswerAd() {
    // Recorded before anything runs, so an ad that opens during this move counts as unanswered and
    // is taken up in the next step.
    adsAnswered_ = session().ads().shows().size();
    // Half of the ads are closed without a reward, which covers both outcomes. The reward comes
    // before the close, with a frame between them.
    if (std::uniform_int_distribution<int>(0, 1)(random_) == 0) (void)session().ads().EarnReward();
    if (Status frame = Run("frames 1"); !frame) return frame;
    (void)session().ads().CloseAdOnShow();
    return Run("wait 0.5");
}

bool Player::Violation(const std::string& move, const std::string& message) {
    // The state is dumped only while the app runs; otherwise the text "null" keeps the field
    // filled. The false returned is what Play hands on to its caller.
    BotViolation violation{step_, language_, move, message, running() ? DumpJson(session()) : "null"};
    report_.violation = std::move(violation);
    return false;
}

Status Player::Check(int starsBefore, StarCauses causes) {
    // An app that has quit has no state to judge; Boot checks the save when the app starts again.
    if (!running()) return Ok{};
    Game* game = data();
    if (!game) return Fail("the game's state is gone while the app runs");
    // Remembered for Boot, which needs the version when the game is gone.
    gameVersion_ = game->GameVer;
    if (Status screens = CheckScreens(session().engine()); !screens) return screens;
    if (Status stars = CheckStars(starsBefore, game->progress.GlobalStars, causes); !stars) return stars;
    QUORP_TRY(saved, CheckSaveOnDisk(dataFolder_ / kSaveFileName, game->GameVer));
    // A mode left in the middle of a level keeps its board, whose answer only its own level knows.
    const bool puzzle = PuzzleOnTop();
    for (int m = 0; m < 4; ++m) {
        // Fresh boards are checked in every mode, boards in progress just for the mode on screen.
        // With mode 2 being played, a half-filled row in mode 1 is passed over, since the game's
        // current word belongs to mode 2.
        if (game->progress.RepTab.at(m)[0] != u'*' && !(puzzle && m == game->ActualSlot)) continue;
        if (Status board = CheckBoard(*game, m, answers_.Of(m, game->progress.TotalLevelDone[m])); !board)
            return board;
    }
    return Ok{};
}

bool Player::Play(std::int64_t steps) {
    // The first start is not counted as a step; if it fails, the run ends without a move.
    if (Status started = Run("start"); !started) return Violation("start", started.error().message);
    if (Game* game = data()) gameVersion_ = game->GameVer;
    for (std::int64_t i = 0; i < steps && !Finished(); ++i) {
        // `step_` runs on across languages and places a violation in the whole run, while the
        // language's result keeps its own count.
        ++step_;
        ++result_.steps;
        ++report_.steps;
        move_.clear();
        causes_ = {};
        const int starsBefore = data() ? data()->progress.GlobalStars : 0;
        // Left unchanged while the app is down, so a level won in a step that also ended the app
        // is still counted after the next boot.
        if (Game* game = data()) levelsBefore_ = game->progress.TotalLevelDone;
        // A win's stars land one by one while its sequence runs, whatever the next move is.
        const GamePlay* puzzle = running() ? PuzzleUnder() : nullptr;
        const bool winning = puzzle && (puzzle->win().Win || puzzle->win().GivinStars);
        // A reminder's gift is paid as the puzzle screen starts, on whatever move comes first.
        const bool puzzleStarting = running() && !puzzle && TopScreen() == "Puzzle";
        Status moved = Ok{};
        try {
            if (!running()) {
                moved = Boot("start");
            } else if (session().ads().shows().size() > adsAnswered_) {
                moved = AnswerAd();
            } else {
                const bool inLevel = LevelInProgress();
                // The weights follow the order of the cases below. In a level they add up to 81,
                // so spelling the answer comes up about half the time; elsewhere the sum is 69 and
                // a tap takes 60 of it. The first three are 0 outside a level because those moves
                // read its board.
                const int move = Pick({inLevel ? 40 : 0, inLevel ? 6 : 0, inLevel ? 6 : 0, inLevel ? 20 : 60,
                                       3, 2, 1, 1, 1, 1});
                switch (move) {
                    case 0:
                        moved = SpellRight();
                        break;
                    case 1:
                        moved = SpellWrong();
                        break;
                    case 2:
                        moved = TakeBack();
                        break;
                    case 3:
                        moved = TapSomething();
                        break;
                    case 4:
                        moved =
                            Run("wait " + std::to_string(std::uniform_int_distribution<int>(1, 5)(random_)));
                        break;
                    case 5:
                        moved = Run("background");
                        if (moved) moved = Run("foreground");
                        break;
                    case 6:
                        moved = OpenByReminder();
                        break;
                    case 7:
                        moved = Boot("restart");
                        break;
                    case 8:
                        moved = Boot("crash");
                        break;
                    default:
                        moved = Run(std::uniform_int_distribution<int>(0, 1)(random_) ? "ads fail 1"
                                                                                      : "ads fail 0");
                        break;
                }
            }
        } catch (const std::exception& error) {
            // An exception from the game counts as a finding like a failed check, so the report
            // keeps the move and the state that led to it.
            return Violation(move_, std::string("the game failed: ") + error.what());
        }
        if (!moved) return Violation(move_, "the driver: " + moved.error().message);
        // Looked up again because the move may have replaced the puzzle screen, which makes the
        // earlier pointer unusable.
        const GamePlay* after = running() ? PuzzleUnder() : nullptr;
        const bool wonMeanwhile = after && (after->win().Win || after->win().GivinStars);
        // Wins are looked for before and after the move: one may begin during it, or be under way
        // and end within it. Either way stars may rise though the move itself set no cause.
        causes_.payout = causes_.payout || winning || wonMeanwhile || puzzleStarting;
        if (Status checked = Check(starsBefore, causes_); !checked)
            return Violation(move_, checked.error().message);
        if (Game* game = data()) {
            for (int m = 0; m < 4; ++m) {
                // Only rises are added. If a level goes from 5 to 6, a crash brings it back to 5
                // and it is won again, `levelsWon` counts 2 while `reached` stays at 6.
                if (game->progress.TotalLevelDone[m] > levelsBefore_[m])
                    result_.levelsWon[m] += game->progress.TotalLevelDone[m] - levelsBefore_[m];
                result_.reached[m] = std::max(result_.reached[m], game->progress.TotalLevelDone[m]);
                result_.levelsInMode[m] = game->NumberOfLevel[m] + 1;
            }
        }
    }
    // Asked before the driver finishes, since Finished returns false when the app no longer runs.
    result_.finished = Finished();
    if (Status quit = driver_.Finish(); !quit) return Violation("quit", quit.error().message);
    return true;
}

}  // namespace

BotReport PlayWholeGame(const BotOptions& options) {
    BotReport report;
    std::int64_t step = 0;
    const auto languages = static_cast<std::int64_t>(options.languages.size());
    for (std::size_t i = 0; i < options.languages.size(); ++i) {
        const std::string& language = options.languages[i];
        // The process id and the language keep bots running side by side out of each other's
        // saves. Leftovers under the same name are cleared, so each language begins without a
        // save.
        const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                             ("quorp-bot-" + std::to_string(getpid()) + "-" + language);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        bool clean = false;
        {
            // Each language gets its own seed, the base plus its position, so its moves differ
            // from the others' yet repeat from run to run.
            Player player(options, language, options.seed + static_cast<std::uint32_t>(i), folder, report,
                          step);
            // The remainder goes to the first languages, one step each: 10 steps over 3 languages
            // become 4, 3 and 3. With no languages the loop body does not run, so there is no
            // division by zero.
            const std::int64_t share =
                options.steps / languages + (static_cast<std::int64_t>(i) < options.steps % languages);
            clean = player.Play(share);
            report.languages.push_back(player.result());
        }
        // Done after the inner block has destroyed the player, and its session with it. After a
        // violation the folder stays, so the save can be looked at.
        if (clean) std::filesystem::remove_all(folder);
        if (!clean) break;
    }
    return report;
}

}  // namespace quorp
