#include "game/model/game_data_json.h"

#include "game/model/game_data.h"
#include "game/model/special_characters.h"

namespace quorp {

// The dump keeps floats to six decimals.
Json GameDataJson() {
    const GameData* data = GameData::instance;
    if (!data) return nullptr;
    return {
        {"Music", data->Music},
        {"Sound", data->Sound},
        {"Vibrate", data->Vibrate},
        {"Animation", data->Animation},
        {"GDPR", data->GDPR},
        {"ActualStars", data->ActualStars},
        {"TotalLevelDone", data->TotalLevelDone},
        {"GlobalReptab", Utf8Strings(data->GlobalReptab)},
        {"GlobalClavTab", Utf8Strings(data->GlobalClavTab)},
        {"GlobalPlaceReptab", data->GlobalPlaceReptab},
        {"GlobalPlaceClavTab", data->GlobalPlaceClavTab},
        {"TutoStep", data->TutoStep},
        {"ActualZoom", SixDecimals(data->ActualZoom)},
        {"AdCounter", data->AdCounter},
        {"AdsActive", data->AdsActive},
        {"FirstLaunchRate", data->FirstLaunchRate},
        {"rate", data->rate},
        {"Lastdate", data->Lastdate.ticks},
        {"Lang", data->Lang},
        {"ActualSlot", data->ActualSlot},
        {"ActualWord", ToUtf8(data->ActualWord)},
        {"Availability", data->Availability},
        {"GlobalLevelDone", data->GlobalLevelDone},
        {"DeZooMing", data->DeZooMing},
        {"ImageToZoom", data->ImageToZoom},
        {"ActualImages", data->ActualImages},
        {"ratebonus", data->ratebonus},
        {"RateNumber", data->RateNumber},
        {"BonusReminderType", data->BonusReminderType},
        {"SpeedTurnletters", SixDecimals(data->SpeedTurnletters)},
        {"ZoomSpeed", SixDecimals(data->ZoomSpeed)},
        {"StarsPopUpSpeed", SixDecimals(data->StarsPopUpSpeed)},
        {"StarSpeed", SixDecimals(data->StarSpeed)},
        {"WinstarsSpeed", SixDecimals(data->WinstarsSpeed)},
        {"rateBonusAmount", data->rateBonusAmount},
        {"Launchtuto", data->Launchtuto},
        {"Mapping", data->Mapping},
        {"UnLockLevels", data->UnLockLevels},
        {"BonusDown", data->BonusDown},
        {"BonusUp", data->BonusUp},
        {"BonusScale", data->BonusScale},
        {"Launchrate", data->Launchrate},
        {"StarReminder", data->StarReminder},
        {"AndroidRateURL", data->AndroidRateURL},
        {"GameVer", data->GameVer},
        {"debugMode", data->debugMode},
        {"BeginStarsNumber", data->BeginStarsNumber},
        {"ZooMBase", SixDecimals(data->ZooMBase)},
        {"NumberOfLevel", data->NumberOfLevel},
    };
}

}  // namespace quorp
