#include "app/register_game.h"

#include "app/start_game.h"
#include "menus/message.h"
#include "menus/title.h"
#include "save/load_sav.h"
#include "state/game_data.h"
#include "text/load_xml.h"

namespace quorp {

void RegisterGameComponents(ComponentRegistry& registry) {
    registry.Register<GameData>("GameData");
    registry.Register<LoadSav>("LoadSav");
    registry.Register<LoadXml>("LoadXml");
    registry.Register<StartGame>("StartGame");
    registry.Register<Title>("Title");
    registry.Register<Message>("Message");
}

}  // namespace quorp
