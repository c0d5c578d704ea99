#pragma once
// Real taps on the game's buttons, found by the handler they are bound to, through hit-testing.
#include <string>

#include "engine/engine.h"
#include "tests/app/game_session.h"

namespace quorp::testing {

// The live, active button bound to `handler` with `argument`, or null.
inline Element* FindButton(Element& under, const std::string& handler, const std::string& argument = "") {
    if (!under.activeSelf() || under.destroyPending()) return nullptr;
    if (under.button && under.button->handler == handler && under.button->argument == argument) return &under;
    for (const auto& child : under.children()) {
        if (Element* found = FindButton(*child, handler, argument)) return found;
    }
    return nullptr;
}

// Taps the centre of that button and runs the frame that delivers the tap and the next one, in which
// whatever it opened has started. Fails the test when there is no such button.
inline void Tap(GameSession& game, const std::string& handler, const std::string& argument = "") {
    Element* button = FindButton(game.engine().root(), handler, argument);
    ASSERT_NE(button, nullptr) << handler << " " << argument;
    game.engine().PostTap(button->worldRect().center());
    game.Frames(2);
}

}  // namespace quorp::testing
