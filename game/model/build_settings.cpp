/*
 * Turns the settings XML into a filled BuildSettings, driven by one table that ties each setting
 * name to a parser bound to one member. ParseBuildSettings looks up each element's name there,
 * lets the parser check and store the value, then walks the table again to find names that never
 * came up. A parser answers with an empty string on success, or with the tail of an error sentence
 * that the caller completes with file, line and setting name. The first problem ends the parse, so
 * the caller gets either complete settings or one error.
 */
#include "game/model/build_settings.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "core/formats.h"
#include "game/save/data_game.h"

namespace quorp {
namespace {

using Parser = std::function<std::string(BuildSettings&, const std::string&)>;

template <class T>
std::string Shown(T value) {
    // std::to_chars writes no terminating zero, so the string is cut at the end pointer it
    // returns; 32 characters are enough for an int or the shortest form of a float.
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// A number of the member's type within least..most: a value outside would break the game later
// (a negative star count, for one, would make every start move the save aside).
template <class T>
Parser Number(T BuildSettings::*member, T least, T most) {
    return [member, least, most](BuildSettings& s, const std::string& text) -> std::string {
        T value{};
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first character it can't use, so without the end check "12px"
        // would pass as 12. Leading spaces, a leading '+' and an integer too big for the type end
        // here too.
        if (error != std::errc() || end != text.data() + text.size())
            return "is not a number: '" + text + "'";
        // from_chars reads "nan" and "inf" as valid floats, and a NaN compares false with both
        // bounds, so it would slip through the range check below.
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(value)) return "is not a finite number: '" + text + "'";
        }
        // Both bounds are themselves allowed. A DeZoom of "0" gives "is 0, outside 0.001..1",
        // which the caller puts after the setting's name.
        if (value < least || value > most)
            return "is " + text + ", outside " + Shown(least) + ".." + Shown(most);
        s.*member = value;
        return "";
    };
}

Parser Flag(bool BuildSettings::*member) {
    return [member](BuildSettings& s, const std::string& text) -> std::string {
        if (text == "true")
            s.*member = true;
        else if (text == "false")
            s.*member = false;
        else
            return "must be true or false, not '" + text + "'";
        return "";
    };
}

Parser Text(std::string BuildSettings::*member) {
    return [member](BuildSettings& s, const std::string& text) -> std::string {
        // An attribute that is there but empty ends here; a missing one is caught by the caller
        // before the parser runs.
        if (text.empty()) return "is empty";
        s.*member = text;
        return "";
    };
}

const std::map<std::string, Parser, std::less<>>& Parsers() {
    // The table is also the list of required settings: a row added here makes that name mandatory
    // in the file, and a name without a row is refused as unknown.
    static const std::map<std::string, Parser, std::less<>> parsers = {
        {"GameVer", Number(&BuildSettings::GameVer, 0, std::numeric_limits<int>::max())},
        // A new save must hold a star count that the game loads back.
        {"BeginStarsNumber", Number(&BuildSettings::BeginStarsNumber, 0, int{DataGame::kMaxCount})},
        {"ZooMBase", Number(&BuildSettings::ZooMBase, 1.f, 100.f)},
        {"debugMode", Flag(&BuildSettings::debugMode)},
        {"AdsActive", Flag(&BuildSettings::AdsActive)},
        // Zoom-out steps: a step of 0 would never end.
        {"DeZoom", Number(&BuildSettings::DeZoom, 0.001f, 1.f)},
        {"DezoomHelpAmount", Number(&BuildSettings::DezoomHelpAmount, 0.001f, 100.f)},
        {"DezoomStep", Number(&BuildSettings::DezoomStep, 0.001f, 1.f)},
        {"DeZoomSpeed", Number(&BuildSettings::DeZoomSpeed, 0.001f, 10.f)},
        {"InterstitialUnit", Text(&BuildSettings::InterstitialUnit)},
        {"InterstitialTestUnit", Text(&BuildSettings::InterstitialTestUnit)},
        {"RewardedUnit", Text(&BuildSettings::RewardedUnit)},
        {"RewardedTestUnit", Text(&BuildSettings::RewardedTestUnit)},
        {"BannerUnit", Text(&BuildSettings::BannerUnit)},
        {"BannerTestUnit", Text(&BuildSettings::BannerTestUnit)},
        {"AndroidRateURL", Text(&BuildSettings::AndroidRateURL)},
        {"OtherGameA", Text(&BuildSettings::OtherGameA)},
        {"OtherGameB", Text(&BuildSettings::OtherGameB)},
        {"OtherGameC", Text(&BuildSettings::OtherGameC)},
        {"PrivacyVexo", Text(&BuildSettings::PrivacyVexo)},
        {"PrivacyGoogle", Text(&BuildSettings::PrivacyGoogle)},
        {"PrivacyAdcolony", Text(&BuildSettings::PrivacyAdcolony)},
        {"PrivacyAnalytics", Text(&BuildSettings::PrivacyAnalytics)},
    };
    return parsers;
}

}  // namespace

Result<BuildSettings> ParseBuildSettings(std::string_view xml, std::string_view file) {
    pugi::xml_document document;
    if (Status parsed = ParseXml(document, xml, file); !parsed) return parsed.error();
    const std::string where(file);
    pugi::xml_node root = document.child("settings");
    if (!root) return Fail(where + ": the root element must be <settings>");

    BuildSettings settings;
    std::set<std::string, std::less<>> seen;
    for (pugi::xml_node node : root.children()) {
        if (node.type() != pugi::node_element) continue;
        const int line = LineOfOffset(xml, node.offset_debug());
        const std::string place = where + ":" + std::to_string(line) + ": ";
        if (std::string_view(node.name()) != "setting")
            return Fail(place + "unexpected <" + node.name() + ">");
        const std::string name = node.attribute("name").value();
        auto parser = Parsers().find(name);
        if (parser == Parsers().end()) return Fail(place + "unknown setting '" + name + "'");
        // A repeat is refused even when it has the same value, and before its value is looked at.
        if (!seen.insert(name).second) return Fail(place + "setting '" + name + "' is given twice");
        // value() gives "" for a missing attribute as well as for an empty one, so presence is
        // tested separately to tell the two errors apart.
        if (!node.attribute("value")) return Fail(place + "setting '" + name + "' has no value");
        if (std::string problem = parser->second(settings, node.attribute("value").value());
            !problem.empty()) {
            return Fail(place + "setting '" + name + "' " + problem);
        }
    }
    // The map is sorted by character code, capitals first, so with both AdsActive and debugMode
    // absent the error names AdsActive.
    for (const auto& [name, parser] : Parsers()) {
        if (!seen.contains(name)) return Fail(where + ": setting '" + name + "' is missing");
    }
    return settings;
}

}  // namespace quorp
