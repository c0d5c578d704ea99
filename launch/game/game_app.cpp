/*
 * Fills an AppDefinition with the game's component registration, first template, pack check and
 * two dump callbacks; the message is read from the engine, while the game data is fetched without
 * it.
 */
#include "launch/game/game_app.h"

#include <filesystem>

#include "app/check_game_pack.h"
#include "app/game_data_json.h"
#include "app/message_json.h"
#include "app/register_game.h"

namespace quorp {

AppDefinition GameApp() {
    AppDefinition app;
    app.registerComponents = RegisterGameComponents;
    app.firstTemplate = "Start";
    app.checkAssets = [](const LaunchOptions& options) {
        return CheckGameAssets(std::filesystem::path(options.assets));
    };
    app.dumpData = [](Engine&) { return GameDataJson(); };
    app.dumpMessage = [](Engine& engine) { return MessageJson(engine); };
    return app;
}

}  // namespace quorp
