/*
 * Reads the UI text tables and builds the text that ships beside the pictures: one XML string
 * table per language, and the credits. Nothing is written to disk here; the two builders return
 * strings. A level is known only by its mode and its index in that mode's list: the table key and
 * the picture name in the credits both come from that pair. Both builders therefore need the same
 * `levels` in the same order, or answers and credits would name the wrong pictures.
 */
#include "tools/pack/pack_files.h"

#include <pugixml.hpp>

#include <fstream>
#include <sstream>

namespace quorp {
namespace {

// "lvl" followed by digits only: a level answer ("lvlup" and "lvlhard" are UI texts).
bool IsLevelAnswerKey(const std::string& key) {
    // The size test keeps out a bare "lvl", where the search from position 3 finds nothing and
    // would look like digits only. "lvl12" passes; "lvl1a" stops at the "a".
    return key.size() > 3 && key.starts_with("lvl") &&
           key.find_first_not_of("0123456789", 3) == std::string::npos;
}

// Key and value go in as plain text: pugixml escapes characters such as & and < when the document
// is saved.
void AppendEntry(pugi::xml_node resources, const std::string& key, const std::string& value) {
    pugi::xml_node entry = resources.append_child("string");
    entry.append_attribute("name") = key.c_str();
    entry.append_child(pugi::node_pcdata).set_value(value.c_str());
}

}  // namespace

Result<std::array<std::vector<TextEntry>, kLanguageCount>> ReadUiTables(const std::filesystem::path& dir) {
    std::array<std::vector<TextEntry>, kLanguageCount> tables;
    for (int Lang = 0; Lang < kLanguageCount; ++Lang) {
        const std::filesystem::path file = dir / (ReturnLangString(Lang) + ".xml");
        std::ifstream in(file, std::ios::binary);
        if (!in) return Fail("UI text table " + file.string() + " is missing: every language needs one");
        std::ostringstream text;
        text << in.rdbuf();
        std::vector<PackProblem> problems;
        tables[Lang] = ReadTableEntries(text.str(), file.string(), problems);
        // One problem is enough to refuse the table, and only the first is reported, so a partly
        // read table never reaches the caller.
        if (!problems.empty()) return Fail(Describe(problems.front()));
    }
    return tables;
}

// `Lang` selects the level answers only, so `ui_entries` must already be the table of that same
// language.
std::string TextTableXml(const std::vector<TextEntry>& ui_entries, const LevelsByMode& levels, int Lang) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node resources = document.append_child("resources");
    for (const TextEntry& entry : ui_entries) {
        // An old level answer kept here could share its name with an entry added below.
        if (!IsLevelAnswerKey(entry.key)) AppendEntry(resources, entry.key, entry.value);
    }
    for (int m = 0; m < kModeCount; ++m) {
        for (std::size_t index = 0; index < levels[m].size(); ++index) {
            AppendEntry(resources, LevelAnswerKey(m, static_cast<int>(index)),
                        levels[m][index].answers[Lang]);
        }
    }
    std::ostringstream out;
    document.save(out, "    ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

std::string CreditsText(const LevelsByMode& levels) {
    std::string text =
        "Quorp default level pack: pictures and their sources\n"
        "\n"
        "Tux Paint stamps: Debian package tuxpaint-stamps-default, GNU GPL version 2 or later\n"
        "  (https://tuxpaint.org/, full licence text in /usr/share/common-licenses/GPL-2).\n"
        "Fluent Emoji: Microsoft, MIT licence, through the npm package fluentui-emoji.\n"
        "Answers in six languages: Quorp's own word table, reviewed by native readers, started from\n"
        "  Unicode CLDR names (npm emojibase-data, MIT) and the Tux Paint stamp descriptions.\n"
        "Every picture was cropped to its drawing and centred on a plain background.\n";
    // Each mode starts with a blank line, even one without levels.
    for (int m = 0; m < kModeCount; ++m) {
        text += "\n";
        for (std::size_t index = 0; index < levels[m].size(); ++index) {
            text += std::string(kModeFolders[m]) + "/" + LevelPictureName(static_cast<int>(index)) + "  " +
                    levels[m][index].credit + "\n";
        }
    }
    return text;
}

}  // namespace quorp
