/*
 * Flattens a live Game into one JSON object for dumping. Saved values come from game.progress,
 * where many members have other names than their keys (GlobalStars becomes ActualStars, DisplayAds
 * becomes AdsActive); the rest are read from Game itself, including the tables it inherits from
 * Rules. The function only reads, so it can be called at any point of a run.
 */
#include "game/model/game_data_json.h"

#include "game/model/game.h"
#include "game/model/special_characters.h"

namespace quorp {

// The dump keeps floats to six decimals.
Json GameDataJson(const Game& game) {
    // Run state, build values and rule tables are read through data, the player's record through
    // saved; a field moved between the two has to change its source here while its key stays.
    const Game* data = &game;
    const DataGame& saved = game.progress;
    // The save holds a single animation flag, so Animation has it first and false in the other
    // three places: [true, false, false, false] when it is on. UTF-16 text is converted to UTF-8,
    // and Lastdate is written as its raw tick count, not as a formatted date.
    return {
        {"Music", saved.OptionMusic},
        {"Sound", saved.OptionSound},
        {"Vibrate", saved.OptionVibs},
        {"Animation", std::array<bool, 4>{saved.OptionAnim, false, false, false}},
        {"GDPR", saved.GPDRStatue},
        {"ActualStars", saved.GlobalStars},
        {"TotalLevelDone", saved.TotalLevelDone},
        {"GlobalReptab", Utf8Strings(saved.RepTab)},
        {"GlobalClavTab", Utf8Strings(saved.ClavTab)},
        {"GlobalPlaceReptab", saved.PlaceRepTab},
        {"GlobalPlaceClavTab", saved.PlaceClavTab},
        {"TutoStep", saved.TutoStep},
        {"ActualZoom", SixDecimals(saved.ActualZoom)},
        {"AdCounter", saved.AdNumber},
        {"AdsActive", saved.DisplayAds},
        {"FirstLaunchRate", saved.FirstRate},
        {"rate", saved.rated},
        {"Lastdate", saved.LastRateDate.ticks},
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
