#include "game/model/game_data_json.h"

#include "core/json_writer.h"
#include "game/model/game.h"
#include "game/model/special_characters.h"

namespace quorp {
namespace {

template <class List>
void Numbers(JsonWriter& json, const char* key, const List& values) {
    json.Key(key).BeginArray();
    for (auto value : values) {
        if constexpr (std::is_same_v<decltype(value), bool>)
            json.Bool(value);
        else if constexpr (std::is_floating_point_v<decltype(value)>)
            json.Float(value);
        else
            json.Int(value);
    }
    json.EndArray();
}

void Rows(JsonWriter& json, const char* key, const std::vector<std::u16string>& rows) {
    json.Key(key).BeginArray();
    for (const std::u16string& row : rows) json.String(ToUtf8(row));
    json.EndArray();
}

void Lists(JsonWriter& json, const char* key, const std::vector<std::vector<int>>& lists) {
    json.Key(key).BeginArray();
    for (const std::vector<int>& list : lists) {
        json.BeginArray();
        for (int value : list) json.Int(value);
        json.EndArray();
    }
    json.EndArray();
}

template <class Table>
void Table2(JsonWriter& json, const char* key, const Table& table) {
    json.Key(key).BeginArray();
    for (const auto& row : table) {
        json.BeginArray();
        for (int value : row) json.Int(value);
        json.EndArray();
    }
    json.EndArray();
}

}  // namespace

std::string GameDataJson(const Game& game) {
    const Game* data = &game;
    JsonWriter json;
    json.BeginObject();
    json.Key("Music").Bool(data->progress.OptionMusic);
    json.Key("Sound").Bool(data->progress.OptionSound);
    json.Key("Vibrate").Bool(data->progress.OptionVibs);
    Numbers(json, "Animation", std::array<bool, 4>{data->progress.OptionAnim, false, false, false});
    json.Key("GDPR").Bool(data->progress.GPDRStatue);
    json.Key("ActualStars").Int(data->progress.GlobalStars);
    Numbers(json, "TotalLevelDone", data->progress.TotalLevelDone);
    Rows(json, "GlobalReptab", data->progress.RepTab);
    Rows(json, "GlobalClavTab", data->progress.ClavTab);
    Lists(json, "GlobalPlaceReptab", data->progress.PlaceRepTab);
    Lists(json, "GlobalPlaceClavTab", data->progress.PlaceClavTab);
    Numbers(json, "TutoStep", data->progress.TutoStep);
    json.Key("ActualZoom").Float(data->progress.ActualZoom);
    json.Key("AdCounter").Int(data->progress.AdNumber);
    json.Key("AdsActive").Bool(data->progress.DisplayAds);
    json.Key("FirstLaunchRate").Bool(data->progress.FirstRate);
    json.Key("rate").Bool(data->progress.rated);
    json.Key("Lastdate").Int(data->progress.LastRateDate.ticks);
    json.Key("Lang").Int(data->Lang);
    json.Key("ActualSlot").Int(data->ActualSlot);
    json.Key("ActualWord").String(ToUtf8(data->ActualWord));
    Numbers(json, "Availability", data->Availability);
    json.Key("GlobalLevelDone").Int(data->GlobalLevelDone);
    json.Key("DeZooMing").Bool(data->DeZooMing);
    json.Key("ImageToZoom").String(data->ImageToZoom);
    json.Key("ActualImages").BeginArray();
    for (const std::string& image : data->ActualImages) json.String(image);
    json.EndArray();
    json.Key("ratebonus").Bool(data->ratebonus);
    json.Key("RateNumber").Int(data->RateNumber);
    json.Key("BonusReminderType").Int(data->BonusReminderType);
    json.Key("SpeedTurnletters").Float(data->SpeedTurnletters);
    json.Key("ZoomSpeed").Float(data->ZoomSpeed);
    json.Key("StarsPopUpSpeed").Float(data->StarsPopUpSpeed);
    json.Key("StarSpeed").Float(data->StarSpeed);
    json.Key("WinstarsSpeed").Float(data->WinstarsSpeed);
    json.Key("rateBonusAmount").Int(data->rateBonusAmount);
    json.Key("Launchtuto").Int(data->Launchtuto);
    json.Key("Mapping").Int(data->Mapping);
    Numbers(json, "UnLockLevels", data->UnLockLevels);
    Numbers(json, "BonusDown", data->BonusDown);
    Table2(json, "BonusUp", data->BonusUp);
    Table2(json, "BonusScale", data->BonusScale);
    Numbers(json, "Launchrate", data->Launchrate);
    Numbers(json, "StarReminder", data->StarReminder);
    json.Key("AndroidRateURL").String(data->AndroidRateURL);
    json.Key("GameVer").Int(data->GameVer);
    json.Key("debugMode").Bool(data->debugMode);
    json.Key("BeginStarsNumber").Int(data->BeginStarsNumber);
    json.Key("ZooMBase").Float(data->ZooMBase);
    Numbers(json, "NumberOfLevel", data->NumberOfLevel);
    json.EndObject();
    return json.str();
}

}  // namespace quorp
