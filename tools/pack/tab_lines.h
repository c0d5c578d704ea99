#pragma once
// The hand-kept tab-separated files beside the builder (the word table, the first levels): the
// lines that carry data, each with its place for error messages.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace quorp {

struct TabLine {
    std::string place;                // "food.tsv:12"
    std::vector<std::string> fields;  // split at every tab
};

// Blank lines and lines starting with # are skipped; a line's trailing CR is dropped.
std::vector<TabLine> ReadTabLines(std::string_view text, const std::string& file_name);

// The whole file as text.
Result<std::string> ReadHandKeptFile(const std::filesystem::path& file);

// `parse(text, file name)` of a hand-kept file that may be left out: no file means an empty T.
template <class T, class Parse>
Result<T> ReadHandKeptFileIfThere(const std::filesystem::path& file, Parse parse) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return T{};
    QUORP_TRY(text, ReadHandKeptFile(file));
    return parse(*text, file.filename().string());
}

}  // namespace quorp
