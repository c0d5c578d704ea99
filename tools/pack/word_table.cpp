/*
 * Reads the table files one after another into a single WordTable, checking each row before it is
 * added. A row goes by its second column: "excluded" makes it an exclusion, anything else a
 * picture with answers. The table is passed from file to file, so an id is checked against earlier
 * files as well as earlier lines. The first fault ends the reading.
 */
#include "tools/pack/word_table.h"

#include <algorithm>
#include <unordered_map>

#include "game/pack/answer_cleaning.h"
#include "tools/pack/tab_lines.h"

namespace quorp {
namespace {

// The empty string is refused here too, so a row ending in a tab, which has an empty group column,
// is a fault; to have no group, leave the column out.
bool IsGroupTag(const std::string& tag) {
    return !tag.empty() && std::all_of(tag.begin(), tag.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

// Where each id of the table is, to name both places of an id given twice.
std::unordered_map<std::string, std::string> PlacesById(const WordTable& table) {
    std::unordered_map<std::string, std::string> places;
    for (const KeptRow& row : table.kept) places.emplace(row.id, row.place);
    for (const ExcludedRow& row : table.excluded) places.emplace(row.id, row.place);
    return places;
}

}  // namespace

Status ReadWordTableText(std::string_view text, const std::string& file_name, WordTable& table) {
    // Starts from the rows already in the table, which is how an id repeated in a second file is
    // caught.
    std::unordered_map<std::string, std::string> places = PlacesById(table);
    for (const TabLine& line : ReadTabLines(text, file_name)) {
        const std::string& place = line.place;
        auto fault = [&](const std::string& what) { return Fail(place + ": " + what); };
        const std::vector<std::string>& fields = line.fields;
        const std::string& id = fields[0];
        if (id.empty()) return fault("the row has no id");
        // emplace leaves an existing entry alone, so on a repeat `earlier` still holds the first
        // place, and the message names both.
        if (auto [earlier, fresh] = places.emplace(id, place); !fresh)
            return fault(id + " is also at " + earlier->second);

        // Decided before the column count, as the two kinds of row have different lengths. A note
        // is allowed as fourth column but not stored.
        if (fields.size() >= 2 && fields[1] == "excluded") {
            if (fields.size() < 3 || fields.size() > 4)
                return fault(std::to_string(fields.size()) +
                             " columns: an exclusion is id, excluded, reason[, note]");
            if (std::find(kExclusionReasons.begin(), kExclusionReasons.end(), fields[2]) ==
                kExclusionReasons.end())
                return fault("\"" + fields[2] +
                             "\" is no reason to exclude (not-one-word, unclear-picture, not-a-thing, "
                             "repeat, look-alike, unsuitable, obscure)");
            table.excluded.push_back({id, fields[2], place});
            continue;
        }
        // The id and one answer per language, with or without a group: 7 or 8 columns for six
        // languages.
        if (fields.size() != 1 + kLanguageCount && fields.size() != 2 + kLanguageCount)
            return fault(std::to_string(fields.size()) +
                         " columns: a row is id, fr, en, de, es, it, pt[, group]");
        KeptRow row{id, {}, fields.size() > 1 + kLanguageCount ? fields.back() : "", place};
        if (fields.size() > 1 + kLanguageCount && !IsGroupTag(row.group))
            return fault("group \"" + row.group + "\" must be a lowercase tag");
        for (int Lang = 0; Lang < kLanguageCount; ++Lang) {
            row.answers[Lang] = fields[1 + Lang];
            // An answer is checked as UTF-16 by its own language's rules but stored as the UTF-8
            // text of the file.
            if (Status usable = CheckAnswer(ToUtf16(row.answers[Lang]), Lang); !usable)
                return fault(ReturnLangString(Lang) + " answer: " + usable.error().message);
        }
        table.kept.push_back(std::move(row));
    }
    return Ok{};
}

// Rows gathered before a fault are dropped with the local table, so the caller gets a complete
// table or an error.
Result<WordTable> ReadWordTable(const std::filesystem::path& dir) {
    WordTable table;
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error)) return table;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".tsv") files.push_back(entry.path());
    }
    // A folder that cannot be opened yields no entries, so without this check it would pass for an
    // empty table.
    if (error) return Fail(dir.string() + ": " + error.message());
    // The order of the files sets the table order and decides which of two equal ids counts as the
    // earlier one.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        QUORP_TRY(text, ReadHandKeptFile(file));
        if (Status read = ReadWordTableText(*text, file.filename().string(), table); !read)
            return read.error();
    }
    return table;
}

}  // namespace quorp
