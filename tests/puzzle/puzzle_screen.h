#pragma once
// The puzzle screen on the real game (headless, test pack), opened the way the title screen opens
// it: Game::ActualSlot first, then the "Puzzle" template.
#include <algorithm>
#include <string>

#include "game/model/game.h"
#include "game/screens/puzzle/game_play.h"
#include "game/screens/puzzle/puzzle_header.h"
#include "game/screens/puzzle/puzzle_hints.h"
#include "game/screens/puzzle/puzzle_input.h"
#include "game/screens/puzzle/puzzle_win.h"
#include "tests/app/game_session.h"

namespace quorp::testing {

class PuzzleScreen {
  public:
    // Past the first start's consent dialog, on the title screen.
    explicit PuzzleScreen(std::string language = "en") : session_(std::move(language)) {
        session_.StartPastConsent();
    }

    // Opens level `level` of `mode` (the test pack's tables hold a few more levels than its
    // manifest counts, so the mode is made long enough in memory). A mode's first level opens with
    // its given letters; SetLevel clears them.
    GamePlay& Open(int mode, int level = 0, bool animations = false) {
        Game& data = session_.data();
        const auto m = static_cast<std::size_t>(mode);
        data.ActualSlot = mode;
        data.progress.TotalLevelDone[m] = level;
        data.NumberOfLevel[m] = std::max(data.NumberOfLevel[m], level);
        data.progress.OptionAnim = animations;
        session_.engine().Instantiate("Puzzle");
        session_.Frames(1);
        return play();
    }
    void Close() {
        session_.engine().Destroy(session_.engine().FindWithTag("GamePlay")->screen());
        session_.Frames(1);
    }

    GamePlay& play() const {
        Element* screen = session_.engine().FindWithTag("GamePlay");
        EXPECT_NE(screen, nullptr);
        return *screen->GetComponent<GamePlay>();
    }
    Game& data() const { return session_.data(); }
    GameSession& session() { return session_; }
    Engine& engine() const { return session_.engine(); }

    std::u16string Row() const { return data().progress.RepTab[static_cast<std::size_t>(data().ActualSlot)]; }
    std::u16string Keys() const {
        return data().progress.ClavTab[static_cast<std::size_t>(data().ActualSlot)];
    }
    std::vector<int> Links() const {
        return data().progress.PlaceRepTab[static_cast<std::size_t>(data().ActualSlot)];
    }
    // The first key holding c, or -1.
    int KeyOf(char16_t c) const {
        const std::u16string keys = Keys();
        const std::size_t at = keys.find(c);
        return at == std::u16string::npos ? -1 : static_cast<int>(at);
    }
    // Puts a known keyboard on the current board (empty slots) and redraws it.
    void SetKeys(std::u16string keys) {
        data().progress.ClavTab[static_cast<std::size_t>(data().ActualSlot)] = std::move(keys);
        play().UpdateClav();
    }
    // Replaces the current level by one of that answer, with empty slots and a known keyboard.
    void SetLevel(std::u16string answer, std::u16string keys) {
        const auto m = static_cast<std::size_t>(data().ActualSlot);
        std::u16string row(10, u'*');
        for (std::size_t i = 0; i < answer.size(); ++i) row[i] = u'_';
        data().ActualWord = std::move(answer);
        data().progress.RepTab[m] = row;
        data().progress.PlaceRepTab[m].assign(10, 99);
        data().progress.ClavTab[m] = std::move(keys);
        play().UpdateRep();
        play().UpdateClav();
    }
    // A real tap at the centre of an element, delivered by the next frame.
    void Tap(const Element& element) { engine().PostTap(element.worldPosition()); }
    void Frames(int count) { session_.Frames(count); }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    std::vector<std::string> Effects() { return session_.session().audio().effectPlays(); }

  private:
    GameSession session_;
};

// Spells the current answer on the keyboard, key by key, past the letters a hint gave.
inline void Solve(PuzzleScreen& screen) {
    const std::u16string answer = screen.data().ActualWord;
    const std::u16string row = screen.Row();
    for (std::size_t i = 0; i < answer.size(); ++i) {
        if (row[i] == u'$') continue;
        const int key = screen.KeyOf(answer[i]);
        ASSERT_GE(key, 0) << "no key holds a letter of the answer";
        screen.play().input().PressClav(key);
    }
}

}  // namespace quorp::testing
