/*
 * Turns the settings XML into a BuildSettings, or into an error that says where a bad element
 * stands. One static table maps each accepted name to a parser bound to a BuildSettings member;
 * ParseBuildSettings looks up every child of <settings> there and lets the parser write the value.
 * A parser returns an empty string on success, else the end of a sentence that the caller
 * completes with place and name. The same table then serves as the list of required names, so a
 * file passes only when it gives each setting exactly once.
 */
#include "state/build_settings.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "platform/formats.h"

namespace quorp {
namespace {

using Parser = std::function<std::string(BuildSettings&, const std::string&)>;

template <class T>
Parser Number(T BuildSettings::*member) {
    return [member](BuildSettings& s, const std::string& text) -> std::string {
        T value{};
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be consumed: for "12px" from_chars reads 12 and stops at "p", which
        // is refused here, as are empty text and a value out of range for T.
        if (error != std::errc() || end != text.data() + text.size())
            return "is not a number: '" + text + "'";
        // from_chars accepts "inf" and "nan" for floating-point types, so those need a check of
        // their own.
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(value)) return "is not a finite number: '" + text + "'";
        }
        s.*member = value;
        return "";
    };
}

// The match is exact: "True", "1" or " true" is an error, and the member then keeps its value.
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
        if (text.empty()) return "is empty";
        s.*member = text;
        return "";
    };
}

// A name added here becomes compulsory in the settings file too.
const std::map<std::string, Parser, std::less<>>& Parsers() {
    static const std::map<std::string, Parser, std::less<>> parsers = {
        {"GameVer", Number(&BuildSettings::GameVer)},
        {"BeginStarsNumber", Number(&BuildSettings::BeginStarsNumber)},
        {"ZooMBase", Number(&BuildSettings::ZooMBase)},
        {"debugMode", Flag(&BuildSettings::debugMode)},
        {"AdsActive", Flag(&BuildSettings::AdsActive)},
        {"DeZoom", Number(&BuildSettings::DeZoom)},
        {"DezoomHelpAmount", Number(&BuildSettings::DezoomHelpAmount)},
        {"DezoomStep", Number(&BuildSettings::DezoomStep)},
        {"DeZoomSpeed", Number(&BuildSettings::DeZoomSpeed)},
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
        // A missing name attribute reads as "", which the table lacks, so it is reported as an
        // unknown setting.
        const std::string name = node.attribute("name").value();
        auto parser = Parsers().find(name);
        if (parser == Parsers().end()) return Fail(place + "unknown setting '" + name + "'");
        // Checked before parsing, so a repeated setting never overwrites the first value.
        if (!seen.insert(name).second) return Fail(place + "setting '" + name + "' is given twice");
        // Tells an absent value from value="", which goes on to the parser and gets its message.
        if (!node.attribute("value")) return Fail(place + "setting '" + name + "' has no value");
        if (std::string problem = parser->second(settings, node.attribute("value").value());
            !problem.empty()) {
            return Fail(place + "setting '" + name + "' " + problem);
        }
    }
    // The map is sorted, so of several missing settings the first by name is reported: AdsActive
    // before ZooMBase.
    for (const auto& [name, parser] : Parsers()) {
        if (!seen.contains(name)) return Fail(where + ": setting '" + name + "' is missing");
    }
    return settings;
}

}  // namespace quorp
