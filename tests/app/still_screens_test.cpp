// The real game comes to rest after whatever a player sets off (the screens' fades, the letters'
// flights and flips, a wrong row's shake, the dialogs, the win with its stars and counter), and a
// game at rest changes nothing however many frames run: what lets the desktop draw nothing then.
#include <sstream>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "game/screens/puzzle/game_play.h"
#include "game/screens/puzzle/puzzle_hints.h"
#include "game/screens/puzzle/puzzle_win.h"
#include "tests/app/game_session.h"
#include "tests/support/case_names.h"

namespace quorp {
namespace {

// Everything a frame would draw, element by element.
std::string Drawn(const Engine& engine) {
    std::ostringstream out;
    for (const DrawItem& item : engine.DrawList()) {
        const Element& e = *item.element;
        out << e.name << ' ' << item.rect.min.x << ',' << item.rect.min.y << ' ' << item.rect.max.x << ','
            << item.rect.max.y << ' ' << item.angle << ' ' << item.scale.x << ',' << item.scale.y << ' '
            << item.opacity << ' ' << item.dimmed;
        if (e.image) out << ' ' << e.image->picture << ' ' << e.image->color.a;
        if (e.text) out << ' ' << e.text->text;
        out << '\n';
    }
    return out.str();
}

GamePlay& Puzzle(const Engine& engine) {
    return *engine.FindWithTag("GamePlay")->GetComponent<GamePlay>();
}

// The player types these letters.
void Type(Engine& engine, const std::u16string& letters) {
    for (char16_t c : letters) engine.Key({KeyPress::Kind::Character, c});
}

// The rest of the answer, in the order of its free slots.
std::u16string Answer(const GamePlay& play) {
    std::u16string letters;
    const std::u16string& row = play.Reptab();
    for (std::size_t slot = 0; slot < play.Data->ActualWord.size(); ++slot) {
        if (row[slot] == u'_') letters += play.Data->ActualWord[slot];
    }
    return letters;
}

// A letter on the keys that the answer does not want next.
char16_t WrongLetter(const GamePlay& play) {
    const std::u16string wanted = Answer(play);
    for (char16_t c : play.Clavtab()) {
        if (c >= u'a' && c <= u'z' && c != wanted.front()) return c;
    }
    return 0;
}

struct MotionCase {
    const char* what;
    void (*start)(Engine& engine);
    bool (*ended)(const Engine& engine);
};

const MotionCase kMotions[] = {
    {"a wrong letter's flight and flip, and the full row's shake",
     [](Engine& engine) { Type(engine, std::u16string(1, WrongLetter(Puzzle(engine)))); },
     [](const Engine& engine) { return !Puzzle(engine).win().Win; }},
    {"the win, its stars and the next level's panel",
     [](Engine& engine) { Type(engine, Answer(Puzzle(engine))); },
     [](const Engine& engine) { return Puzzle(engine).win().Win; }},
    {"the bonus menu opening", [](Engine& engine) { Puzzle(engine).hints().launchIndice(); },
     [](const Engine& engine) { return engine.screens().back()->templateName == "BonusMenu"; }},
    {"the quit dialog opening", [](Engine& engine) { engine.Key({KeyPress::Kind::Escape}); },
     [](const Engine& engine) { return engine.screens().back()->templateName == "QuitDialog"; }},
};

class StillScreens : public ::testing::TestWithParam<MotionCase> {
  protected:
    static constexpr int kMostFrames = 3600;  // a minute on the fixed clock

    // On the title, with the animations on; without the music, whose next track is a wait on
    // time of minutes.
    void SetUp() override {
        game.StartPastConsent();
        game.data().progress.OptionAnim = true;
        game.data().progress.OptionMusic = false;
    }
    bool AtRest() const { return !engine().NeedsFrames() && !engine().NextWaitDueIn(); }
    // Frames until the game is at rest, then as many again, which must change nothing.
    void ExpectToComeToRest(const std::string& after) {
        int frames = 0;
        while (!AtRest() && frames < kMostFrames) {
            game.Frames(1);
            ++frames;
        }
        ASSERT_TRUE(AtRest()) << after << ": still moving after " << frames << " frames";
        const std::string atRest = Drawn(engine());
        game.Frames(frames + 60);
        EXPECT_TRUE(AtRest()) << after;
        EXPECT_EQ(Drawn(engine()), atRest) << after << ": the screen changed at rest";
    }
    void OpenTheEasyMode() {
        engine().Destroy(*engine().screens().back());
        game.data().ActualSlot = 0;
        engine().Instantiate("Puzzle");
    }
    Engine& engine() const { return game.engine(); }

    testing::GameSession game;
};

TEST_P(StillScreens, WhatThePlayerSetsOffComesToRestAndThenChangesNothing) {
    const MotionCase& c = GetParam();
    Element& title = *engine().screens().back();
    engine().Destroy(title);
    engine().Instantiate("Title");
    game.Frames(1);
    ASSERT_TRUE(engine().NeedsFrames()) << "the title's fade";
    ExpectToComeToRest("the title");
    OpenTheEasyMode();
    game.Frames(1);
    ASSERT_TRUE(engine().NeedsFrames() || engine().NextWaitDueIn()) << "the level's start";
    ExpectToComeToRest("the level's start");
    c.start(engine());
    game.Frames(1);
    EXPECT_TRUE(engine().NeedsFrames() || engine().NextWaitDueIn()) << c.what;
    ExpectToComeToRest(c.what);
    EXPECT_TRUE(c.ended(engine())) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Motions, StillScreens, ::testing::ValuesIn(kMotions), testing::CaseName());

}  // namespace
}  // namespace quorp
