// Every interruption after every step of the flows that move stars: a quit, the app sent to the
// background and then lost, and a crash, each after each step of the win, the hints (a letter
// bought with stars, a letter for a video, a zoom-out) and the rating for bonus stars. After each
// the model must agree with itself, both as the save left it and once the puzzle is open again:
// the stars are the first start's plus the rewards of the solved levels, less the prices of the
// hints the board holds, plus the rating's bonus once rated; no full right row is left unpaid, and
// a paid level leaves no row of its word behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/game.h"
#include "game/model/hint_price.h"
#include "game/model/row_judgement.h"
#include "game/model/star_reward.h"
#include "platform/headless/script_driver.h"
#include "platform/launch/game_app.h"
#include "tests/support/temp_folder.h"

namespace quorp {
namespace {

using testing::TempFolder;

// The easy mode's first levels in the build's pack, in English; the first has two letters given.
const std::vector<std::u16string> kEasyWords = {u"glasses", u"car", u"cat", u"pizza", u"house"};
constexpr int kHeadStart = 2;

// Script lines: the consent answered, the animations of the letters on or off, then the easy mode
// open. Without animations a letter lands, and a full row is judged, at the tap; with them when
// its flight and its turn end.
std::vector<std::string> OpenEasy(bool animations) {
    std::vector<std::string> lines = {"start", "tap back", "restart"};
    if (animations) {
        lines.insert(lines.end(),
                     {"tap LaunchOptions", "frames 1", "tap Animations", "type {escape}", "frames 1"});
    }
    lines.insert(lines.end(), {"tap LaunchGame 0", "frames 1"});
    return lines;
}

std::vector<std::string> SolveAndGoOn(const std::string& letters) {
    return {"type " + letters, "wait-for visible NextLevel max 10", "tap NexlevelUp", "wait 3"};
}

struct Step {
    std::string name;
    std::vector<std::string> lines;
};

enum class Paid { Nothing, Letters, ZoomOuts };

struct Flow {
    std::string name;
    std::vector<std::string> setup;  // once the easy mode is open
    std::vector<Step> steps;
    Paid paidWithStars;
};

std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> lines;
    for (auto& part : parts) lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

std::vector<Flow> Flows() {
    const std::vector<std::string> onCar = SolveAndGoOn("asses");
    const std::vector<std::string> onHouse =
        Join({SolveAndGoOn("asses"),
              SolveAndGoOn("car"),
              SolveAndGoOn("cat"),
              {"type pizza", "wait-for visible NextLevel max 10", "wait-for visible RateMeBonus max 0"}});
    const Step menuOpen{"menu open", {"tap launchIndice", "frames 1"}};
    return {
        {"win",
         {},
         {{"one letter short", {"type asse", "frames 30"}},
          {"last letter typed", {"type s"}},
          {"row blinking", {"frames 10"}},
          {"banner", {"frames 46"}},
          {"stars flying", {"frames 10"}},
          {"next-level panel", {"wait-for visible NextLevel max 10"}},
          {"next level", {"tap NexlevelUp", "frames 1"}}},
         Paid::Nothing},
        {"letter for stars",
         onCar,
         {menuOpen,
          {"bought", {"tap LaunchBonus"}},
          {"flying", {"frames 20"}},
          {"landed", {"wait 2"}},
          {"second bought", {"tap launchIndice", "frames 1", "tap LaunchBonus"}},
          {"second landed", {"wait 2"}}},
         Paid::Letters},
        {"letter for a video",
         onCar,
         {menuOpen,
          {"video on show", {"tap LaunchRewarded 0"}},
          {"video earned", {"ads earn"}},
          {"video closed", {"ads close"}},
          {"landed", {"wait 2"}}},
         Paid::Nothing},
        {"zoom-out for stars",
         onCar,
         {menuOpen, {"bought", {"tap LaunchDeZoom"}}, {"zooming", {"frames 10"}}, {"zoomed", {"wait 2"}}},
         Paid::ZoomOuts},
        {"rating for bonus",
         onHouse,
         {{"offer shown", {"frames 1"}},
          {"dialog open", {"tap NextlevelWithrateBonus", "wait-for screen Rating", "frames 1"}},
          {"star chosen", {"tap UpdateStars 3"}},
          {"rated", {"tap RateTheapp", "wait-for message"}},
          {"bonus told", {"tap back", "wait-for no-message"}}},
         Paid::Nothing},
    };
}

struct Interruption {
    std::string name;
    std::vector<std::string> lines;
};

// The background saves; the app is then lost there, so that its save is all that is left.
const std::vector<Interruption> kInterruptions = {
    {"quit", {"restart", "frames 1"}},
    {"background", {"background", "frames 1", "crash", "frames 1"}},
    {"crash", {"crash", "frames 1"}},
};

int Count(std::u16string_view row, char16_t c) {
    return static_cast<int>(std::count(row.begin(), row.end(), c));
}

// Where the model disagrees with itself, or "" when it agrees. `reopened`: the puzzle has been
// open long enough to judge a row it started with.
std::string Disagreement(const Game& game, Paid paidWithStars, bool reopened) {
    const DataGame& progress = game.progress;
    const int solved = progress.TotalLevelDone[0];
    if (solved >= static_cast<int>(kEasyWords.size())) return "more levels solved than played";
    const std::u16string& word = kEasyWords[static_cast<std::size_t>(solved)];
    const std::u16string& row = progress.RepTab[0];
    const int length = static_cast<int>(word.size());
    std::ostringstream out;

    int rewards = 0;
    for (int k = 1; k <= solved; ++k) rewards += LevelReward(game, 0, k);
    const int given = solved == 0 ? kHeadStart : 0;
    const int letters = std::max(0, Count(std::u16string_view(row).substr(0, word.size()), u'$') - given);
    const int zoomOuts =
        static_cast<int>(std::lround((game.ZooMBase - progress.ActualZoom) / game.settings.DezoomHelpAmount));
    int paid = 0;
    if (paidWithStars == Paid::Letters) paid = letters * PriceOfHint(game, 0);
    if (paidWithStars == Paid::ZoomOuts) paid = zoomOuts * PriceOfHint(game, 0);
    const int bonus = progress.rated ? game.rateBonusAmount : 0;
    const int expected = game.BeginStarsNumber + rewards - paid + bonus;
    if (progress.GlobalStars != expected) {
        out << progress.GlobalStars << " stars, not " << expected << " (" << solved << " solved, " << letters
            << " letters, " << zoomOuts << " zoom-outs, rated " << progress.rated << "); ";
    }
    if (paidWithStars != Paid::Letters && letters > 1) out << letters << " letters for one video; ";
    if (solved > 0) {
        const std::u16string& paidWord = kEasyWords[static_cast<std::size_t>(solved - 1)];
        const int paidLength = static_cast<int>(paidWord.size());
        if (AnswerRowIsFull(row, paidLength) && AnswerRowIsRight(row, paidWord, paidLength))
            out << "the paid level's row is still on the board; ";
    }
    if (reopened && AnswerRowIsFull(row, length) && AnswerRowIsRight(row, word, length))
        out << "a full right row is left unpaid; ";
    return out.str();
}

// One row of the table: a flow played up to one of its steps, then one interruption.
struct Row {
    const Flow* flow;
    std::size_t step;
    const Interruption* interruption;
    bool animations;

    friend void PrintTo(const Row& row, std::ostream* out) { *out << row.Name(); }
    std::string Name() const {
        return flow->name + ", " + flow->steps[step].name + ", " + interruption->name +
               (animations ? ", animated" : "");
    }
};

std::vector<Row> Rows() {
    static const std::vector<Flow> flows = Flows();
    std::vector<Row> rows;
    for (const Flow& flow : flows) {
        for (std::size_t step = 0; step < flow.steps.size(); ++step) {
            for (const Interruption& interruption : kInterruptions) {
                for (bool animations : {false, true})
                    rows.push_back({&flow, step, &interruption, animations});
            }
        }
    }
    return rows;
}

// The row's name as a test name may hold it: letters and digits, the rest as "_".
std::string TestName(const ::testing::TestParamInfo<Row>& info) {
    std::string name = info.param.Name();
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

// The first line that fails and why, or "" when every line ran.
std::string RunLines(ScriptDriver& driver, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        const Status status = driver.Run(line);
        if (!status.ok()) return line + ": " + status.error().message;
    }
    return "";
}

class InterruptedFlows : public ::testing::TestWithParam<Row> {};

TEST_P(InterruptedFlows, LeaveTheModelAgreeingWithItself) {
    const Row& row = GetParam();
    const std::string where = row.Name();
    TempFolder data;
    std::ostringstream out;
    const AppDefinition app = GameApp();  // the session keeps a reference to it
    ScriptDriver driver(
        out, app, HeadlessSettings{std::filesystem::path(QUORP_BINARY_DIR) / "assets", data.path(), "en", 1});
    ASSERT_EQ(RunLines(driver, OpenEasy(row.animations)), "") << where;
    ASSERT_EQ(RunLines(driver, row.flow->setup), "") << where;
    for (std::size_t step = 0; step <= row.step; ++step)
        ASSERT_EQ(RunLines(driver, row.flow->steps[step].lines), "") << where;
    EXPECT_EQ(Disagreement(driver.session().engine().game(), row.flow->paidWithStars, false), "")
        << where << ", in play";
    ASSERT_EQ(RunLines(driver, row.interruption->lines), "") << where;
    EXPECT_EQ(Disagreement(driver.session().engine().game(), row.flow->paidWithStars, false), "")
        << where << ", as saved";
    ASSERT_EQ(RunLines(driver, {"tap LaunchGame 0", "wait 4"}), "") << where;
    EXPECT_EQ(Disagreement(driver.session().engine().game(), row.flow->paidWithStars, true), "")
        << where << ", reopened";
    ASSERT_TRUE(driver.Finish().ok()) << where;
}

INSTANTIATE_TEST_SUITE_P(EveryStep, InterruptedFlows, ::testing::ValuesIn(Rows()), TestName);

}  // namespace
}  // namespace quorp
