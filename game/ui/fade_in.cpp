/*
 * Hides the screen before its fade starts; with OptionAnim off it leaves the opacity untouched.
 */
#include "game/ui/fade_in.h"

#include "game/model/game.h"
#include "engine/element.h"
#include "engine/engine.h"

namespace quorp {

void FadeInScreen(Engine& engine, Element& screen, const Game& data) {
    if (!data.progress.OptionAnim) return;
    screen.groupOpacity = 0;
    engine.FadeGroup(screen, 1, kScreenFadeIn, true);
}

}  // namespace quorp
