// The real desktop game, played from outside as a person would: its own process on the virtual
// display, the mouse and the keys through xdotool, what it shows read from screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "game/model/typed_letters.h"
#include "tests/desktop/game_process.h"
#include "tests/desktop/layout_map.h"
#include "tests/desktop/pack_answers.h"
#include "tests/desktop/virtual_display.h"
#include "tests/desktop/x_driver.h"

namespace quorp {
namespace {

using namespace desktop_test;

constexpr int kEasy = 0;
// Letters a mode's first level gives: two in English, three in the other languages.
int HeadStart(std::string_view code) {
    return code == "en" ? 2 : 3;
}

// The level to spell with an accent: the earliest easy level, in any language of the pack, past
// the first (whose hint button shows) and other than the tutorial's (which gives all but one
// letter), whose answer has an accented letter past its first (which the bought hint fills) and
// not its plain letter too (a plain key of the answer would take it); of 4 letters or more, so that
// a row with its last two letters swapped is right enough for the game to say how right.
struct AccentedLevel {
    std::string code;
    int index = -1;
};
bool TypesPlainly(std::u16string_view answer) {
    const auto accented = std::find_if(answer.begin() + 1, answer.end(), IsAccented);
    return accented != answer.end() &&
           std::all_of(answer.begin(), answer.end(), [](char16_t c) { return PlainKeyFor(c) != 0; }) &&
           answer.find(static_cast<char16_t>(PlainKeyFor(*accented))) == std::u16string_view::npos;
}
AccentedLevel FindAccentedLevel(const fs::path& assets, int tutorialLevel) {
    AccentedLevel best;
    for (std::string_view code : kLanguageCodes) {
        for (int index = 1; index < 40 && (best.index < 0 || index < best.index); ++index) {
            const std::u16string answer = PackAnswer(assets, code, kEasy, index);
            if (index != tutorialLevel && answer.size() >= 4 &&
                answer[answer.size() - 1] != answer[answer.size() - 2] && TypesPlainly(answer))
                best = {std::string(code), index};
        }
    }
    return best;
}

// The keys of the level on show, as the game saved them.
std::u16string SavedKeyboard(const fs::path& dataFolder) {
    std::string dumped;
    const std::string tool = std::string(QUORP_BINARY_DIR) + "/tools/save/quorp-save";
    if (RunProgram({tool, "dump", (dataFolder / "Zorvalinthas.dat").string()}, &dumped) != 0) return u"";
    nlohmann::json save = nlohmann::json::parse(dumped, nullptr, false);
    if (!save.contains("ClavTab")) return u"";
    return ToUtf16(save["ClavTab"][kEasy].get<std::string>());
}

bool Near(Rgba a, Rgba b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}
// Two reads of the same points, each colour within `tolerance`.
bool LooksAlike(const std::vector<Rgba>& a, const std::vector<Rgba>& b, int tolerance = 6) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [tolerance](Rgba x, Rgba y) { return Near(x, y, tolerance); });
}

// A grid of points over the whole canvas: a screen has settled when they stay the same.
std::vector<Rgba> GridOf(const Screenshot& s) {
    std::vector<Rgba> grid;
    for (float x = -500; x <= 500; x += 125)
        for (float y = -900; y <= 900; y += 150) grid.push_back(s.At({x, y}));
    return grid;
}

class PlayedEndToEnd : public VirtualDisplay {
  protected:
    void SetUp() override {
        VirtualDisplay::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        if (std::optional<std::string> missing = FirstMissing({"xdotool", "import"}))
            GTEST_SKIP() << *missing << " is not installed (scripts/setup installs it)";
        fs::remove_all(shots_);
        fs::create_directories(shots_);
    }

    // Saves the window as NN_name.png until it shows what the step must show.
    Screenshot Step(const XWindow& window, const std::string& name,
                    const std::function<bool(const Screenshot&)>& shows) {
        ++steps_;
        const std::string number = (steps_ < 10 ? "0" : "") + std::to_string(steps_) + "_";
        const std::string path = (shots_ / (number + name + ".png")).string();
        std::optional<Screenshot> shot = ShotShowing(window, path, shows);
        if (!shot) {
            ADD_FAILURE() << "the window never showed the step " << name << " (last shot: " << path << ")";
            return Screenshot(path);
        }
        return std::move(*shot);
    }

    const fs::path assets_ = fs::path(QUORP_BINARY_DIR) / "assets";
    const fs::path shots_ = fs::path(QUORP_BINARY_DIR) / "desktop_played_end_to_end";
    int steps_ = 0;
};

TEST_F(PlayedEndToEnd, APersonPlaysFromTheFirstStartToARestartThatResumes) {
    const AccentedLevel level =
        FindAccentedLevel(assets_, LayoutMap(assets_, data_ / "tutorial", "en").tutorialLevel());
    ASSERT_GE(level.index, 1) << "no easy level of the pack has an accented answer to type";
    // The buttons sit in the same places in every language; the answer row where the length of
    // that level's answer puts it.
    const LayoutMap map(assets_, data_ / "map", level.code, level.index);
    const fs::path gameData = data_ / "game";
    const std::vector<std::string> command{std::string(QUORP_BINARY_DIR) + "/quorp", "--data-dir",
                                           gameData.string(), "--assets", assets_.string(), "--lang",
                                           level.code,
                                           // No house ad between the levels.
                                           "--ads-fail-rate", "1"};
    const std::string log = (shots_ / "game.log").string();
    auto game = std::make_unique<GameProcess>(command, log);
    std::optional<XWindow> window = XWindow::OfProcess(game->pid(), 30);
    ASSERT_TRUE(window) << "the game opened no window (see " << log << ")";

    // The first start asks for consent over the title.
    const Vec2 dialogButton = map.At("consent", "BkButton");
    const Screenshot consent = Step(*window, "consent", [&](const Screenshot& s) {
        return IsPanelWhite(s.At({-400, 0})) && IsAccentOrange(s.At(dialogButton + Vec2{-220, 0}));
    });
    window->Click(consent, dialogButton);
    const Vec2 easy = map.At("title", "BtnFnd[0]");
    const Vec2 logo = map.At("title", "Logo");
    std::vector<Rgba> lastTitle;
    auto titleShows = [&](const Screenshot& s) {
        std::vector<Rgba> grid = GridOf(s);
        const bool settled = grid == lastTitle;
        lastTitle = grid;
        return settled && IsGreen(s.At(easy + Vec2{150, -50})) && IsGold(s.At(logo + Vec2{300, 80}));
    };
    Screenshot title = Step(*window, "title", titleShows);
    window->Click(title, easy);

    // The puzzle: settled once its keys and picture stay the same from one shot to the next.
    const Vec2 picture = map.At("puzzle", "LevelPicture");
    const Vec2 nextButton = map.At("won", "NextLevelButton");
    const Vec2 nextPanel = map.At("won", "NextLevel");
    std::array<Vec2, 12> keys;
    for (int k = 0; k < 12; ++k)
        keys[static_cast<std::size_t>(k)] = map.At("puzzle", "ClavButton[" + std::to_string(k) + "]");
    auto lookOf = [&](const Screenshot& s) {
        std::vector<Rgba> look;
        for (Vec2 key : keys) look.push_back(s.At(key + Vec2{0, -40}));
        for (float dx : {-300.f, 0.f, 300.f})
            for (float dy : {-300.f, 0.f, 300.f}) look.push_back(s.At(picture + Vec2{dx, dy}));
        return look;
    };
    std::vector<Rgba> lastLook;
    int leastWhiteKeys = 8;
    auto puzzleSettled = [&](const Screenshot& s) {
        std::vector<Rgba> look = lookOf(s);
        const bool same = LooksAlike(look, lastLook, 0);
        lastLook = look;
        // A level starts with its keys holding letters (but those the first level gives, and the
        // tutorial's): white faces on the keyboard, read beside the letter.
        const auto whiteKeys = std::count_if(keys.begin(), keys.end(), [&](Vec2 key) {
            return IsPanelWhite(s.At(key + Vec2{-50, 40}));
        });
        return same && whiteKeys >= leastWhiteKeys && !IsAccentOrange(s.At(nextButton + Vec2{-250, 0}));
    };
    auto nextLevelPanelShows = [&](const Screenshot& s) {
        return IsAccentOrange(s.At(nextButton + Vec2{-250, 0})) &&
               IsPanelWhite(s.At(nextPanel + Vec2{-440, 0}));
    };
    // A level before the accented one may hold an accented letter too ("tür"), and its keyboard the
    // plain letter beside it: such a letter is typed as itself, by its X key name.
    auto typeAnswer = [&](std::u16string_view letters) {
        std::vector<std::string> typed;
        for (char16_t c : letters) {
            char name[8];
            std::snprintf(name, sizeof name, "U%04X", static_cast<unsigned>(c));
            typed.emplace_back(IsAccented(c) ? std::string(name) : std::string(1, PlainKeyFor(c)));
        }
        EXPECT_TRUE(window->Keys(typed));
    };

    // The levels before the accented one, spelt on the keyboard; the first gives its first letters,
    // the tutorial's all but the last, which its free hint gives.
    const Vec2 hintButton = map.At("puzzle", "BtnInd");
    const Vec2 letterOffer = map.At("hints", "BtnInd");
    // The menu's panel beside its first offer (the tutorial's menu ends under its second offer), the
    // offer's face below its label, and the dimmed puzzle around the panel.
    auto bonusMenuShows = [&](const Screenshot& s) {
        return IsPanelWhite(s.At(letterOffer + Vec2{-445, 0})) &&
               IsAccentOrange(s.At(letterOffer + Vec2{300, -45})) && s.At({-520, -880}).b < 80;
    };
    for (int index = 0; index < level.index; ++index) {
        const std::string name = "level_" + std::to_string(index + 1);
        const std::u16string answer = PackAnswer(assets_, level.code, kEasy, index);
        leastWhiteKeys = index == map.tutorialLevel() ? 0 : 8;
        const Screenshot start = Step(*window, name, puzzleSettled);
        leastWhiteKeys = 8;
        if (index == map.tutorialLevel()) {
            window->Click(start, hintButton);
            window->Click(Step(*window, name + "_free_hint", bonusMenuShows), letterOffer);
        } else {
            typeAnswer(std::u16string_view(answer).substr(index == 0 ? HeadStart(level.code) : 0));
        }
        window->Click(Step(*window, name + "_solved", nextLevelPanelShows), nextButton);
    }

    const std::u16string answer = PackAnswer(assets_, level.code, kEasy, level.index);
    const Vec2 slot0 = map.At("puzzle", "RepButton[0]");
    const Vec2 slot1 = map.At("puzzle", "RepButton[1]");
    const Screenshot fresh = Step(*window, "accented_level", puzzleSettled);
    const Rgba emptySlot = fresh.At(slot0);
    EXPECT_TRUE(Near(emptySlot, fresh.At(slot1))) << "the row starts empty";
    const std::vector<Rgba> freshLook = lookOf(fresh);

    // Back to the title through the quit dialog, the options there, and into the mode again: the
    // level comes back as it was left, and its keys stand in the save the leaving wrote.
    window->Click(fresh, map.At("puzzle", "ButtonUp[0]"));
    const Vec2 stay = map.At("quit", "StayButton");
    const Vec2 leave = map.At("quit", "LeaveButton");
    const Screenshot quit = Step(*window, "quit_dialog", [&](const Screenshot& s) {
        return IsAccentOrange(s.At(stay + Vec2{-260, 0})) && IsTeal(s.At(leave + Vec2{-260, 0}));
    });
    window->Click(quit, leave);
    lastTitle.clear();
    title = Step(*window, "title_again", titleShows);
    window->Click(title, map.At("title", "OptionButton"));
    const Vec2 close = map.At("options", "CloseButton");
    const Screenshot options = Step(*window, "options", [&](const Screenshot& s) {
        return IsPanelWhite(s.At({-420, 0})) && IsAccentOrange(s.At(close + Vec2{-200, 0})) &&
               IsTeal(s.At(map.At("options", "OptionButton[0]") + Vec2{-45, 0}));
    });
    window->Click(options, close);
    lastTitle.clear();
    window->Click(Step(*window, "options_closed", titleShows), easy);
    lastLook.clear();
    const Screenshot back = Step(*window, "accented_level_again", puzzleSettled);
    const std::vector<Rgba> backLook = lookOf(back);
    EXPECT_TRUE(LooksAlike(backLook, freshLook)) << "the level shows the picture and keys it was left with";
    std::u16string keyboard = SavedKeyboard(gameData);
    ASSERT_EQ(keyboard.size(), keys.size()) << "the save holds the level's keys";

    // Letters spelt as the game takes a typed letter: its own plain key first, so where the
    // keyboard holds the plain letter of an accented one as a filler too, the person clicks the
    // accented key instead. Returns how many were clicked.
    auto spell = [&](std::u16string_view letters, std::u16string& live) {
        int clicked = 0;
        for (char16_t letter : letters) {
            const char plain = PlainKeyFor(letter);
            std::optional<int> key = KeyForTypedLetter(live, static_cast<char32_t>(plain));
            if (key && live[static_cast<std::size_t>(*key)] == letter) {
                EXPECT_TRUE(window->Type(std::string(1, plain)));
            } else {
                key = KeyForTypedLetter(live, letter);
                if (!key) {
                    ADD_FAILURE() << "the keyboard holds every letter of the answer";
                    return clicked;
                }
                window->Click(fresh, keys[static_cast<std::size_t>(*key)]);
                ++clicked;
            }
            live[static_cast<std::size_t>(*key)] = u'_';
        }
        return clicked;
    };

    // A wrong row, nearly right: the last two letters swapped. The game tells how many stand right.
    std::u16string wrong = answer;
    std::swap(wrong[wrong.size() - 1], wrong[wrong.size() - 2]);
    std::u16string live = keyboard;
    int clicked = spell(wrong, live);
    Step(*window, "wrong_row", [&](const Screenshot& s) {
        return IsPanelWhite(s.At({-400, 0})) && s.At({-520, -880}).b < 90;
    });
    EXPECT_TRUE(window->Keys({"Return"}));
    Step(*window, "wrong_row_closed", [&](const Screenshot& s) { return !IsPanelWhite(s.At({-400, 0})); });
    std::vector<std::string> takeBack(answer.size(), "BackSpace");
    EXPECT_TRUE(window->Keys(takeBack));
    Screenshot emptied =
        Step(*window, "row_taken_back", [&](const Screenshot& s) { return Near(s.At(slot0), emptySlot); });

    // A letter bought in the bonus menu fills the first slot.
    window->Click(emptied, hintButton);
    window->Click(Step(*window, "bonus_menu", bonusMenuShows), letterOffer);
    // The star count in the header, whose digits the hint and the win change.
    auto starCount = [](const Screenshot& s) {
        std::vector<Rgba> digits;
        for (float x = -230; x <= -130; x += 4) digits.push_back(s.At({x, 860}));
        return digits;
    };
    // The header counts the price down one star every half second: the shot is taken between two of
    // its steps, so that the count the win shows later can be told from it.
    std::vector<Rgba> lastStars;
    const Screenshot bought = Step(*window, "hint_bought", [&](const Screenshot& s) {
        std::vector<Rgba> stars = starCount(s);
        const bool settled = stars == lastStars;
        lastStars = std::move(stars);
        return settled && !Near(s.At(slot0), emptySlot) && s.At({-520, -880}).b >= 90;
    });
    const std::vector<Rgba> starsBefore = starCount(bought);

    // The rest typed; the bought letter used up the first key holding the first letter, and the
    // taken-back row gave its keys back.
    live = keyboard;
    live[live.find(answer[0])] = u'$';
    clicked += spell(std::u16string_view(answer).substr(1), live);
    if (clicked > 0) std::cout << "the keyboard held a plain twin: " << clicked << " letter(s) clicked\n";
    // The win: its banner lasts a third of a second, too short to be shot reliably; what stays is
    // the solved row, the stars it paid in the header and the next-level panel.
    const Screenshot panel = Step(*window, "win", [&](const Screenshot& s) {
        const std::vector<Rgba> stars = starCount(s);
        return nextLevelPanelShows(s) && !LooksAlike(stars, starsBefore, 0);
    });
    window->Click(panel, nextButton);
    const Screenshot next = Step(*window, "next_level", puzzleSettled);
    const std::vector<Rgba> nextLook = lookOf(next);

    // Ended on the puzzle screen and started again, the game skips the consent and resumes at the
    // level it left.
    ASSERT_EQ(game->End(10), 0) << "the game ends normally (see " << log << ")";
    game = std::make_unique<GameProcess>(command, log);
    window = XWindow::OfProcess(game->pid(), 30);
    ASSERT_TRUE(window);
    lastTitle.clear();
    title = Step(*window, "restarted", titleShows);
    window->Click(title, easy);
    lastLook.clear();
    const Screenshot resumed = Step(*window, "resumed", puzzleSettled);
    const std::vector<Rgba> resumedLook = lookOf(resumed);
    EXPECT_TRUE(LooksAlike(resumedLook, nextLook))
        << "the resumed level shows the picture and keys it was left with";
    EXPECT_EQ(game->End(10), 0);
}

}  // namespace
}  // namespace quorp
