#pragma once
// The word table: hand-kept rows that decide which candidate pictures ship and with which answers.
// Every *.tsv of the table folder is read, in name order. UTF-8, tab-separated; blank lines and
// lines starting with # are ignored. A row is either
//   id  fr  en  de  es  it  pt  [group]   a reviewed picture with its six answers
//   id  excluded  reason  [note]          a picture left out, with why
// Answers are stored as written (lower case) and must pass the game's answer check.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "game/model/special_characters.h"

namespace quorp {

// Why a picture is left out.
inline constexpr std::array<std::string_view, 7> kExclusionReasons = {
    "not-one-word", "unclear-picture", "not-a-thing", "repeat", "look-alike", "unsuitable", "obscure"};

struct KeptRow {
    std::string id;
    std::array<std::string, kLanguageCount> answers;  // by language index
    std::string group;                                // series tag, or empty
    std::string place;                                // "animals.tsv:12"
};

struct ExcludedRow {
    std::string id;
    std::string reason;  // one of kExclusionReasons
    std::string place;
};

struct WordTable {
    std::vector<KeptRow> kept;  // in table order: files by name, then lines
    std::vector<ExcludedRow> excluded;
};

// Adds the rows of one table file to `table`; the first fault fails, as "FILE:LINE: what".
// An id already in `table` is a fault too.
Status ReadWordTableText(std::string_view text, const std::string& file_name, WordTable& table);

// Every *.tsv of `dir`, in name order. A missing folder is an empty table.
Result<WordTable> ReadWordTable(const std::filesystem::path& dir);

}  // namespace quorp
