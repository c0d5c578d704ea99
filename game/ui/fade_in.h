#pragma once
// Screens and dialogs fade in when they open, if the player has animations on.
#include "engine/component.h"

namespace quorp {

class Game;

// How long a screen takes to fade in, in seconds.
inline constexpr float kScreenFadeIn = 0.25f;

// Starts the screen at opacity 0 and fades it to 1 in real time, so a paused game still shows
// it; with animations off it shows at once.
void FadeInScreen(Engine& engine, Element& screen, const Game& data);

}  // namespace quorp
