/*
 * Fills in the AppDefinition that ties the game to the launcher and its backends. The lambdas
 * capture nothing: each dump works from the engine it is handed, so it shows the state at the time
 * of the call.
 */
#include "platform/launch/game_app.h"

#include <filesystem>

#include "game/app.h"
#include "game/model/game.h"
#include "game/model/game_data_json.h"
#include "game/pack/check_game_pack.h"
#include "game/screens/gallery/gallery_json.h"
#include "game/screens/message/message_json.h"
#include "platform/host/played_pack.h"

namespace quorp {

AppDefinition GameApp() {
    AppDefinition app;
    app.registerComponents = RegisterGameComponents;
    app.start = StartGame;
    app.firstLayouts = {"Background", "Title", "Message"};
    app.backdropLayout = "Background";
    app.checkAssets = [](const LaunchOptions& options) {
        // RunQuorp has put the resolved folder in options.assets by now; an empty one would make
        // the default pack path relative to the working directory.
        const std::filesystem::path assets(options.assets);
        return CheckGameAssets(assets, PlayedPackFolder(assets, options.pack));
    };
    app.dumpData = [](Engine& engine) { return GameDataJson(engine.game()); };
    app.dumpMessage = [](Engine& engine) { return MessageJson(engine); };
    app.dumpState = [](Engine& engine) {
        const Game& game = engine.game();
        return std::map<std::string, StateFields>{{"AdManager", game.ads.State()},
                                                  {"NotifyMe", game.reminders.State()}};
    };
    app.dumpStateJson = [](Engine& engine) {
        std::map<std::string, Json> state;
        // A null gallery leaves the key out of the map instead of storing null under it.
        if (Json gallery = GalleryJson(engine); !gallery.is_null())
            state.emplace("Gallery", std::move(gallery));
        return state;
    };
    return app;
}

}  // namespace quorp
