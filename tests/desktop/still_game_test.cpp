// The game in a window draws nothing while nothing moves, and draws again as soon as the player
// does something: counted in frames drawn, between the loop's waits on a still screen.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>

#include "game/model/game.h"
#include "game/screens/puzzle/game_play.h"
#include "platform/desktop/desktop_runner.h"
#include "platform/launch/game_app.h"
#include "tests/desktop/virtual_display.h"

namespace quorp::desktop_test {
namespace {

using StillGame = VirtualDisplay;

// Text typed on the keyboard, as SDL hands it to the window.
void Type(char16_t letter) {
    SDL_Event event{};
    event.text.type = SDL_TEXTINPUT;
    event.text.text[0] = static_cast<char>(letter);
    SDL_PushEvent(&event);
}

// The window manager's word that the window is uncovered and must be drawn again.
void Expose(SDL_Window* window) {
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_EXPOSED;
    event.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&event);
}

GamePlay* PuzzleOn(const DesktopFrame& frame) {
    Element* screen = frame.engine().FindWithTag("GamePlay");
    GamePlay* play = screen ? screen->GetComponent<GamePlay>() : nullptr;
    return play && play->started() && play->LvlImg->image->sprite ? play : nullptr;
}

TEST_F(StillGame, APuzzleWaitingForAKeyDrawsNothingUntilItsWindowIsUncoveredOrTheKeyComes) {
    options_.assets = std::string(QUORP_BINARY_DIR) + "/assets";
    AnswerTheConsentBeforehand();
    constexpr int kWaitsWatched = 5;   // half a second of waiting
    constexpr double kLevelStart = 4;  // seconds
    std::optional<double> puzzleOpenedAt;
    std::size_t slot = 0;
    std::int64_t drawn = 0;
    std::optional<std::int64_t> titleStill, puzzleStill, exposedAt, keyAt;
    std::int64_t drawnForTheExposure = -1;
    int puzzleWaits = 0;
    std::int64_t drawnOverThePuzzleWaits = -1;
    std::optional<char16_t> letterShown;
    std::optional<float> firstStep;
    std::optional<std::int64_t> stillAfterTheKey;
    char16_t letter = 0;

    DesktopRunExtras extras;
    extras.afterFrame = [&](DesktopFrame& frame) {
        ++drawn;
        if (keyAt && frame.number() == *keyAt + 1) {
            firstStep = frame.engine().unscaledDeltaTime();
            if (GamePlay* play = PuzzleOn(frame)) letterShown = play->Reptab().at(slot);
        }
        return frame.number() < 3000;
    };
    extras.whileStill = [&](DesktopFrame& frame) {
        if (!titleStill) {
            // The title at rest: the player opens the easy mode, with the animations on (the
            // options' switch), so that the level fades in and a letter flies.
            titleStill = frame.number();
            frame.engine().game().progress.OptionAnim = true;
            std::optional<Vec2> easy = CentreOf(frame, "BtnFnd[0]");
            EXPECT_TRUE(easy) << "the easy mode's button";
            if (!easy) return false;
            frame.Click(*easy);
            return true;
        }
        GamePlay* play = PuzzleOn(frame);
        if (!play) return true;
        // The level's start (its fade-in, the given letters' flights and flips) rests between its
        // steps too; the clocks go on meanwhile.
        if (!puzzleOpenedAt) puzzleOpenedAt = frame.engine().time();
        if (frame.engine().time() < *puzzleOpenedAt + kLevelStart) return true;
        if (!puzzleStill) puzzleStill = frame.number();
        if (!exposedAt) {
            if (++puzzleWaits < kWaitsWatched) return true;
            drawnOverThePuzzleWaits = frame.number() - *puzzleStill;
            // The window uncovered: drawn again once.
            Expose(frame.window());
            exposedAt = frame.number();
            return true;
        }
        if (!keyAt) {
            drawnForTheExposure = frame.number() - *exposedAt;
            slot = play->Reptab().find(u'_');
            letter = play->Data->ActualWord.at(slot);
            Type(letter);
            keyAt = frame.number();
            return true;
        }
        stillAfterTheKey = frame.number();
        return false;
    };
    ASSERT_EQ(RunDesktop(options_, GameApp(), extras), 0);
    ASSERT_TRUE(titleStill) << "the title never came to rest";
    ASSERT_TRUE(puzzleStill) << "the puzzle screen never came to rest";
    ASSERT_TRUE(exposedAt) << "the puzzle did not stay at rest for " << kWaitsWatched << " waits";
    ASSERT_TRUE(keyAt) << "the game did not come to rest after the window was uncovered";
    EXPECT_EQ(drawnOverThePuzzleWaits, 0) << "frames drawn while the puzzle waited for a key";
    EXPECT_EQ(drawnForTheExposure, 1) << "frames drawn for the window uncovered";
    EXPECT_EQ(letterShown, letter) << "the typed letter in the first free slot, in the very next frame";
    ASSERT_TRUE(firstStep);
    EXPECT_NEAR(*firstStep, 1.0 / 60, 0.005) << "the frame after the wait steps one frame, not the wait";
    ASSERT_TRUE(stillAfterTheKey) << "the game did not come to rest after the key";
    EXPECT_GT(*stillAfterTheKey, *keyAt + 1) << "the letter's flight is drawn";
    EXPECT_EQ(drawn, *stillAfterTheKey) << "every frame drawn was counted once";
}

}  // namespace
}  // namespace quorp::desktop_test
