/*
 * Ties each component class of the game to the name by which a layout asks for it, as in
 * class="Title". The registry has to be filled before a layout naming one of these classes is
 * instantiated. A new component needs its header included above and a line in the function below.
 */
#include "app/register_game.h"

#include "app/start_game.h"
#include "menus/message.h"
#include "menus/option.h"
#include "menus/quit.h"
#include "menus/rate_btn_controller.h"
#include "menus/rate_us.h"
#include "menus/title.h"
#include "puzzle/anim_head_stars.h"
#include "puzzle/bonus_menu.h"
#include "puzzle/count_up_down.h"
#include "puzzle/game_play.h"
#include "puzzle/imagelevel.h"
#include "puzzle/movin_on.h"
#include "puzzle/win_sequence.h"
#include "puzzle/zoom_in_out.h"
#include "save/load_sav.h"
#include "services/ad_manager.h"
#include "services/banner.h"
#include "services/init_ad.h"
#include "services/notify_me.h"
#include "state/game_data.h"
#include "text/load_xml.h"

namespace quorp {

void RegisterGameComponents(ComponentRegistry& registry) {
    // StartGame throws at start-up unless GameData, LoadXml and LoadSav are there, so the game
    // can't get past its first screen without these four names.
    registry.Register<GameData>("GameData");
    registry.Register<LoadSav>("LoadSav");
    registry.Register<LoadXml>("LoadXml");
    registry.Register<StartGame>("StartGame");
    registry.Register<Title>("Title");
    registry.Register<Message>("Message");
    registry.Register<Option>("Option");
    registry.Register<Quit>("Quit");
    registry.Register<GamePlay>("GamePlay");
    registry.Register<MovinOn>("MovinOn");
    registry.Register<Imagelevel>("Imagelevel");
    registry.Register<CountUpDown>("CountUpDown");
    registry.Register<AnimHeadStars>("AnimHeadStars");
    // The capital E belongs to both the class name and the string, so a layout has to ask for it
    // in this spelling.
    registry.Register<WinSEquence>("WinSEquence");
    registry.Register<ZoomInOut>("ZoomInOut");
    registry.Register<RateUs>("RateUs");
    registry.Register<RateBtnController>("RateBtnController");
    registry.Register<Bonus>("Bonus");
    registry.Register<NotifyMe>("NotifyMe");
    registry.Register<InitAd>("InitAd");
    registry.Register<AdManager>("AdManager");
    registry.Register<Banner>("Banner");
}

}  // namespace quorp
