#include "game/save/data_game_json.h"

#include <cmath>
#include <cstdio>

#include "core/json_writer.h"
#include "core/shortest_decimal.h"

namespace quorp {
namespace {

template <class Numbers>
void WriteNumbers(JsonWriter& json, const Numbers& numbers) {
    json.BeginArray();
    for (auto number : numbers) json.Int(number);
    json.EndArray();
}

template <class Lists>
void WriteLists(JsonWriter& json, const char* name, const Lists& lists) {
    json.Key(name).BeginArray();
    for (const auto& list : lists) WriteNumbers(json, list);
    json.EndArray();
}

void WriteRows(JsonWriter& json, const char* name, const std::vector<std::u16string>& rows) {
    json.Key(name).BeginArray();
    for (const std::u16string& row : rows) json.String(std::u16string_view(row));
    json.EndArray();
}

std::string DateText(const DateTime& date) {
    const CivilTime t = date.ToCivil();
    static constexpr const char* kKinds[] = {"Unspecified", "Utc", "Local"};
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld %s", t.year, t.month, t.day,
                  t.hour, t.minute, t.second, static_cast<long long>(date.ticks % DateTime::kTicksPerSecond),
                  kKinds[static_cast<int>(date.kind)]);
    return text;
}

// The shortest decimal that reads back as the same float; the JSON writer's fixed decimals would
// not show every saved zoom exactly.
std::string FloatText(float value) {
    if (std::isnan(value)) return "\"NaN\"";
    if (std::isinf(value)) return value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    return ShortestDecimal(value);
}

}  // namespace

std::string DataGameToJson(const DataGame& r) {
    JsonWriter json;
    json.BeginObject();
    json.Key("GameVersion").Int(r.GameVersion);
    json.Key("GlobalStars").Int(r.GlobalStars);
    WriteNumbers(json.Key("TotalLevelDone"), r.TotalLevelDone);
    WriteRows(json, "RepTab", r.RepTab);
    WriteRows(json, "ClavTab", r.ClavTab);
    WriteLists(json, "PlaceRepTab", r.PlaceRepTab);
    WriteLists(json, "PlaceClavTab", r.PlaceClavTab);
    WriteLists(json, "LevelIds", r.LevelIds);
    json.Key("AdNumber").Int(r.AdNumber);
    json.Key("DisplayAds").Bool(r.DisplayAds);
    json.Key("OptionMusic").Bool(r.OptionMusic);
    json.Key("OptionSound").Bool(r.OptionSound);
    json.Key("OptionVibs").Bool(r.OptionVibs);
    json.Key("OptionAnim").Bool(r.OptionAnim);
    json.Key("LastRateDate").String(DateText(r.LastRateDate));
    json.Key("FirstRate").Bool(r.FirstRate);
    json.Key("rated").Bool(r.rated);
    json.Key("GPDRStatue").Bool(r.GPDRStatue);
    json.Key("TutoStep").BeginArray();
    for (bool step : r.TutoStep) json.Bool(step);
    json.EndArray();
    json.Key("ActualZoom").Raw(FloatText(r.ActualZoom));
    json.EndObject();
    return json.str();
}

}  // namespace quorp
