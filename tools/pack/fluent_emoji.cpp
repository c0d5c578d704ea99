/*
 * Joins two npm packages into picture candidates: emojibase-data gives the names by hexcode, and
 * fluentui-emoji the drawing, found through a file name made from the English name. All name
 * tables are read first, then the English names are walked, and last the candidates are sorted and
 * rid of repeated ids. A name table that is missing or not valid JSON fails the whole read, while
 * a missing drawing only leaves out its emoji.
 */
#include "tools/pack/fluent_emoji.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "game/pack/answer_cleaning.h"

namespace quorp {
namespace {

Result<nlohmann::json> ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(path.string() + " is missing (scripts/setup runs npm ci in tools/pack/sources)");
    // With exceptions turned off, a parse error comes back as a discarded value, which the next
    // line must test before the value is used.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) return Fail(path.string() + ": not valid JSON");
    return json;
}

// The version only goes into the credit text, so an unreadable package.json gives a placeholder
// and does not stop the read.
std::string PackageVersion(const std::filesystem::path& package) {
    Result<nlohmann::json> json = ReadJson(package / "package.json");
    if (!json || !json->contains("version") || !(*json)["version"].is_string()) return "unknown version";
    return (*json)["version"].get<std::string>();
}

// emojibase groups 3 to 7: animals and nature, food and drink, travel and places, activities,
// objects. The others are faces, people, symbols and flags, which make no picture word.
constexpr int kFirstThingGroup = 3, kLastThingGroup = 7;

}  // namespace

// A dash is held back until the next kept character, so separators at either end or in a row add
// none: "Hot  dog!" gives "hot-dog". Other characters vanish without a dash, and so do the bytes
// of non-ASCII letters: "Piñata" gives "piata".
std::string FluentFileName(std::string_view english_name) {
    std::string name;
    bool pending_dash = false;
    for (char c : english_name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c == ' ' || c == '-') {
            pending_dash = !name.empty();
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            if (pending_dash) name += '-';
            pending_dash = false;
            name += c;
        }
    }
    return name;
}

Result<std::vector<PictureCandidate>> ReadFluentEmoji(const std::filesystem::path& node_modules) {
    const std::filesystem::path pictures = node_modules / "fluentui-emoji" / "icons" / "flat";
    if (!std::filesystem::is_directory(pictures)) {
        return Fail("Fluent emoji pictures not found at " + pictures.string() +
                    " (scripts/setup runs npm ci in tools/pack/sources)");
    }
    // hexcode -> name, per language
    std::array<std::map<std::string, std::string>, kLanguageCount> names;
    std::set<std::string> things;  // hexcodes of the groups that show things
    for (int Lang = 0; Lang < kLanguageCount; ++Lang) {
        QUORP_TRY(data, ReadJson(node_modules / "emojibase-data" / ReturnLangString(Lang) / "compact.json"));
        if (!data->is_array())
            return Fail("emojibase-data " + ReturnLangString(Lang) + ": not a list of emoji");
        for (const nlohmann::json& emoji : *data) {
            // contains is false for a value that is not an object, so odd entries are skipped and
            // do not fail the table.
            if (emoji.contains("hexcode") && emoji.contains("label") && emoji["hexcode"].is_string() &&
                emoji["label"].is_string()) {
                names[Lang][emoji["hexcode"].get<std::string>()] = emoji["label"].get<std::string>();
            }
            // Index 1 is English. The groups are taken from its table alone, as one set of
            // hexcodes serves every language.
            if (Lang == 1 && emoji.contains("group") && emoji["group"].is_number_integer() &&
                emoji.contains("hexcode") && emoji["hexcode"].is_string()) {
                const int group = emoji["group"].get<int>();
                if (group >= kFirstThingGroup && group <= kLastThingGroup)
                    things.insert(emoji["hexcode"].get<std::string>());
            }
        }
    }
    const std::string credit = "Fluent Emoji by Microsoft, MIT (npm fluentui-emoji " +
                               PackageVersion(node_modules / "fluentui-emoji") + ")";

    std::vector<PictureCandidate> candidates;
    // The English name leads to the drawing, so a hexcode without one makes no candidate. The map
    // yields hexcodes in string order, which the stable sort below relies on.
    for (const auto& [hexcode, english] : names[1]) {
        if (!things.contains(hexcode)) continue;
        const std::string file_name = FluentFileName(english);
        std::filesystem::path picture = pictures / (file_name + ".svg");
        // Some drawings are stored with "-default" after the name; that form is tried only when
        // the plain name is no file.
        if (!std::filesystem::is_regular_file(picture)) picture = pictures / (file_name + "-default.svg");
        if (!std::filesystem::is_regular_file(picture)) continue;
        PictureCandidate candidate;
        candidate.id = "fluent/" + file_name;
        candidate.file = picture;
        candidate.credit = file_name + " (" + english + "): " + credit;
        for (int Lang = 0; Lang < kLanguageCount; ++Lang) {
            auto name = names[Lang].find(hexcode);
            // A language without a name is cleaned as an empty string. When cleaning fails, that
            // answer keeps its initial value and the candidate stays in the list.
            Result<std::string> answer = CleanAnswer(name == names[Lang].end() ? "" : name->second, Lang);
            if (answer) candidate.answers[Lang] = *answer;
        }
        candidates.push_back(std::move(candidate));
    }
    // std::unique drops only neighbours, so equal ids must be brought together first. The sort
    // being stable, the one whose hexcode comes first in string order is kept.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const PictureCandidate& a, const PictureCandidate& b) { return a.id < b.id; });
    // two emoji with the same English name share one picture: keep the first
    candidates.erase(
        std::unique(candidates.begin(), candidates.end(),
                    [](const PictureCandidate& a, const PictureCandidate& b) { return a.id == b.id; }),
        candidates.end());
    return candidates;
}

}  // namespace quorp
