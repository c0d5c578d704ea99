/*
 * Renders a DataGame as JSON text, one key for each field. Values with no JSON form of their own
 * become strings: the date as text, and NaN and the infinities as words.
 */
#include "game/save/data_game_json.h"

#include <cmath>
#include <cstdio>

#include "core/json.h"
#include "core/shortest_decimal.h"

namespace quorp {
namespace {

std::string DateText(const DateTime& date) {
    static constexpr const char* kKinds[] = {"Unspecified", "Utc", "Local"};
    char fraction[16];
    std::snprintf(fraction, sizeof fraction, ".%07lld ",
                  static_cast<long long>(date.ticks % DateTime::kTicksPerSecond));
    return date.IsoText() + fraction + kKinds[static_cast<int>(date.kind)];
}

// The shortest decimal that reads back as the same float (0.1f is 0.1, not the double
// 0.10000000149011612); a whole one stays a whole number.
Json FloatJson(float value) {
    // JSON numbers cannot express these values, so they leave before the parse below, which
    // accepts only valid JSON.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return Json::parse(ShortestDecimal(value));
}

}  // namespace

std::string DataGameToJson(const DataGame& r) {
    const Json json = {
        {"GameVersion", r.GameVersion},
        {"GlobalStars", r.GlobalStars},
        {"TotalLevelDone", r.TotalLevelDone},
        {"RepTab", Utf8Strings(r.RepTab)},
        {"ClavTab", Utf8Strings(r.ClavTab)},
        {"PlaceRepTab", r.PlaceRepTab},
        {"PlaceClavTab", r.PlaceClavTab},
        {"LevelIds", r.LevelIds},
        {"AdNumber", r.AdNumber},
        {"DisplayAds", r.DisplayAds},
        {"OptionMusic", r.OptionMusic},
        {"OptionSound", r.OptionSound},
        {"OptionVibs", r.OptionVibs},
        {"OptionAnim", r.OptionAnim},
        {"LastRateDate", DateText(r.LastRateDate)},
        {"FirstRate", r.FirstRate},
        {"rated", r.rated},
        {"GPDRStatue", r.GPDRStatue},
        {"TutoStep", r.TutoStep},
        {"ActualZoom", FloatJson(r.ActualZoom)},
    };
    return JsonText(json);
}

}  // namespace quorp
