#include "game/app.h"

#include "engine/component_registry.h"
#include "game/ads/ad_manager.h"
#include "game/ads/banner.h"
#include "game/ads/init_ad.h"
#include "game/model/game_data.h"
#include "game/model/load_xml.h"
#include "game/reminders/notify_me.h"
#include "game/save/load_sav.h"
#include "game/screens/bonus_menu/bonus_menu.h"
#include "game/screens/flying_letter/movin_on.h"
#include "game/screens/message/message.h"
#include "game/screens/options/option.h"
#include "game/screens/picture_zoom/zoom_in_out.h"
#include "game/screens/puzzle/anim_head_stars.h"
#include "game/screens/puzzle/count_up_down.h"
#include "game/screens/puzzle/game_play.h"
#include "game/screens/puzzle/imagelevel.h"
#include "game/screens/puzzle/rate_btn_controller.h"
#include "game/screens/quit_dialog/quit.h"
#include "game/screens/rating/rate_us.h"
#include "game/screens/start/start_game.h"
#include "game/screens/title/title.h"
#include "game/screens/win_banner/win_sequence.h"

namespace quorp {

void RegisterGameComponents(ComponentRegistry& registry) {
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
