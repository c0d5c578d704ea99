#include "game/app.h"

#include "engine/engine.h"
#include "services/services.h"
#include "engine/component_registry.h"
#include "game/ads/ad_manager.h"
#include "game/ads/banner.h"
#include "game/model/game.h"
#include "game/model/language.h"
#include "game/screens/bonus_menu/bonus_menu.h"
#include "game/screens/flying_letter/movin_on.h"
#include "game/screens/gallery/gallery.h"
#include "game/screens/message/message.h"
#include "game/screens/options/option.h"
#include "game/screens/picture_zoom/zoom_in_out.h"
#include "game/screens/puzzle/anim_head_stars.h"
#include "game/screens/puzzle/count_up_down.h"
#include "game/screens/puzzle/game_play.h"
#include "game/screens/puzzle/imagelevel.h"
#include "game/screens/puzzle/puzzle_header.h"
#include "game/screens/puzzle/puzzle_hints.h"
#include "game/screens/puzzle/puzzle_input.h"
#include "game/screens/puzzle/puzzle_win.h"
#include "game/screens/puzzle/rate_btn_controller.h"
#include "game/screens/puzzle/tutorial.h"
#include "game/screens/quit_dialog/quit.h"
#include "game/screens/rating/rate_us.h"
#include "game/screens/title/title.h"
#include "game/screens/win_banner/win_sequence.h"

namespace quorp {

void RegisterGameComponents(ComponentRegistry& registry) {
    registry.Register<Title>("Title");
    registry.Register<Message>("Message");
    registry.Register<Option>("Option");
    registry.Register<Quit>("Quit");
    registry.Register<GamePlay>("GamePlay");
    registry.Register<PuzzleHeader>("PuzzleHeader");
    registry.Register<PuzzleTutorial>("PuzzleTutorial");
    registry.Register<PuzzleInput>("PuzzleInput");
    registry.Register<PuzzleHints>("PuzzleHints");
    registry.Register<PuzzleWin>("PuzzleWin");
    registry.Register<MovinOn>("MovinOn");
    registry.Register<Imagelevel>("Imagelevel");
    registry.Register<CountUpDown>("CountUpDown");
    registry.Register<AnimHeadStars>("AnimHeadStars");
    registry.Register<WinSEquence>("WinSEquence");
    registry.Register<ZoomInOut>("ZoomInOut");
    registry.Register<RateUs>("RateUs");
    registry.Register<RateBtnController>("RateBtnController");
    registry.Register<Bonus>("Bonus");
    registry.Register<Banner>("Banner");
    registry.Register<Gallery>("Gallery");
}

std::shared_ptr<Game> MakeGame(Engine& engine) {
    auto game = std::make_shared<Game>(engine.services());
    engine.SetGame(game.get());
    return game;
}

std::shared_ptr<Game> StartGame(Engine& engine) {
    Services& services = engine.services();
    std::shared_ptr<Game> game = MakeGame(engine);
    // Under every screen for the whole run.
    engine.KeepAlive(engine.Instantiate("Background"));
    game->save.LoadGame();
    services.app.SetTargetFrameRate(60);
    // English unless the system speaks one of the game's languages; never saved.
    game->Lang = LanguageIndexOf(services.app.SystemLanguage());
    // "HasPlayed" is set when the consent dialog is answered: until then it opens at every start,
    // and no ad is asked for. A folder the game cannot read is a new player's, who has not answered
    // yet: asked again, and nothing is written for it.
    if (!game->save.PlaysInMemory() && services.preferences.GetInt("HasPlayed") != 0) {
        game->ads.ConsentKnown();
        engine.Instantiate("Title");
    } else {
        Message& consent = InstantiateMessage(engine);
        consent.AskConsent(game->texts, Message::Unanswered::Waits);
        consent.OnClose(std::string(closing::kToTitle), [&engine] { engine.Instantiate("Title"); });
    }
    game->save.StartTelling([&engine](const std::string& key) { OpenNotice(engine, key); });
    game->reminders.SetUp();
    // The model outlives the engine, so the listener never outlives the reminders.
    engine.AddPauseListener([&engine, &reminders = game->reminders](bool paused) {
        reminders.OnApplicationPause(paused, engine.time());
    });
    game->ads.InitializeClient();
    return game;
}

}  // namespace quorp
