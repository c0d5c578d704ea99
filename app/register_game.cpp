#include "app/register_game.h"

#include "app/start_game.h"
#include "puzzle/game_play.h"
#include "puzzle/movin_on.h"
#include "save/load_sav.h"
#include "state/game_data.h"
#include "text/load_xml.h"

namespace quorp {

void RegisterGameComponents(ComponentRegistry& registry) {
    registry.Register<GameData>("GameData");
    registry.Register<LoadSav>("LoadSav");
    registry.Register<LoadXml>("LoadXml");
    registry.Register<StartGame>("StartGame");
    registry.Register<GamePlay>("GamePlay");
    registry.Register<MovinOn>("MovinOn");
}

}  // namespace quorp
