#include "game/ui/fade_in.h"

#include "engine/element.h"
#include "engine/engine.h"
#include "game/model/game_data.h"

namespace quorp {

void FadeInScreen(Engine& engine, Element& screen, const GameData& data) {
    if (!data.Animation[0]) return;
    screen.groupOpacity = 0;
    engine.FadeGroup(screen, 1, kScreenFadeIn, true);
}

}  // namespace quorp
