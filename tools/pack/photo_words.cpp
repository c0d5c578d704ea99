/*
 * Parses the word file into one PhotoRow per line and gathers faults as text instead of stopping
 * at the first, so a person can mend them all in one go. Each row is checked for its column count,
 * file, mode, focus and answers, in that order. Two records run across the rows: which modes have
 * appeared, and where each language's answers were first given. The first feeds a check after the
 * last row, the second finds duplicates as the rows go by.
 */
#include "tools/pack/photo_words.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

#include "game/pack/answer_cleaning.h"
#include "game/pack/pack_layout.h"
#include "tools/pack/tab_lines.h"

namespace quorp {
namespace {

constexpr std::size_t kAnswersAt = 2;
// With six languages a row has 8 columns, or 10 with a focus.
constexpr std::size_t kColumnsWithoutFocus = kAnswersAt + kLanguageCount;
constexpr std::size_t kColumnsWithFocus = kColumnsWithoutFocus + 2;

// The position in kModeFolders is the mode number. The match is exact, so "Easy" is unknown.
std::optional<int> ModeIndex(std::string_view name) {
    auto found = std::find(kModeFolders.begin(), kModeFolders.end(), name);
    if (found == kModeFolders.end()) return std::nullopt;
    return static_cast<int>(found - kModeFolders.begin());
}

// A fraction from 0 to 1, written as a plain decimal number.
std::optional<double> Fraction(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // Requiring the whole text to be consumed refuses "0,5" and "50%". The negated range test also
    // refuses a parsed "nan", which fails both comparisons.
    if (error != std::errc() || stop != end || !(value >= 0 && value <= 1)) return std::nullopt;
    return value;
}

// Why the keyboard cannot spell `answer` in Lang, or nothing when it can.
std::optional<std::string> SpellingFault(std::u16string_view answer, int Lang) {
    const std::string quoted = ReturnLangString(Lang) + " answer \"" + ToUtf8(answer) + "\"";
    if (answer.size() > static_cast<std::size_t>(kMaxAnswerLength)) {
        return quoted + " has " + std::to_string(answer.size()) + " letters, at most " +
               std::to_string(kMaxAnswerLength) + " fit the answer row";
    }
    // Only the first letter that cannot be spelt is reported for an answer.
    for (char16_t c : answer) {
        if (!IsDrawable(Lang, c))
            return quoted + ": the keyboard cannot spell \"" + ToUtf8(std::u16string(1, c)) + "\"";
    }
    return std::nullopt;
}

}  // namespace

PhotoWords ReadPhotoWords(std::string_view text, const std::string& file_name) {
    // a spreadsheet saving "UTF-8 text" may start it with a byte order mark
    if (constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF"; text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    PhotoWords words;
    std::array<bool, kModeCount> mode_has_row{};
    // by language, each answer and where it was first given
    std::array<std::map<std::string, std::string>, kLanguageCount> answer_places;
    for (const TabLine& line : ReadTabLines(text, file_name)) {
        const std::vector<std::string>& fields = line.fields;
        // The row is added before any check, so a faulty line still has a place to hold its
        // errors. The reference stays valid because nothing else is added to the rows during this
        // pass.
        PhotoRow& row = words.rows.emplace_back(PhotoRow{fields[0], 0, {}, {}, line.place, {}});
        auto fault = [&](const std::string& what) { row.errors.push_back(line.place + ": " + what); };
        if (fields.size() != kColumnsWithoutFocus && fields.size() != kColumnsWithFocus) {
            row.file.clear();  // which column is which cannot be told
            fault(std::to_string(fields.size()) +
                  " columns: a row is file, mode, fr, en, de, es, it, pt[, focus-x, focus-y]");
            continue;
        }
        if (row.file.empty()) fault("the row names no picture file");
        if (std::optional<int> mode = ModeIndex(fields[1])) {
            row.mode = *mode;
            // Set even if the row has other faults, so its mode is not reported as missing too.
            mode_has_row[static_cast<std::size_t>(*mode)] = true;
        } else {
            fault("unknown mode \"" + fields[1] + "\": easy, medium, hard or spe");
        }
        if (fields.size() == kColumnsWithFocus) {
            std::optional<double> x = Fraction(fields[kColumnsWithoutFocus]);
            std::optional<double> y = Fraction(fields[kColumnsWithoutFocus + 1]);
            if (x && y) {
                row.focus = {*x, *y};
            } else {
                // The row keeps its default focus, the middle.
                fault("focus \"" + fields[kColumnsWithoutFocus] + " " + fields[kColumnsWithoutFocus + 1] +
                      "\": x and y are fractions of the width and height, from 0 to 1");
            }
        }
        std::array<bool, kLanguageCount> spelt{};
        for (int Lang = 0; Lang < kLanguageCount; ++Lang) {
            std::u16string answer = LowerCased(ToUtf16(fields[kAnswersAt + static_cast<std::size_t>(Lang)]));
            if (answer.empty() && Lang == 0) {
                fault("the fr answer is empty: it is the one an empty answer of the other languages takes");
                // Nothing is left to fall back on, so the other languages are skipped; with no
                // answer marked as spelt, the duplicate check passes over the row too.
                break;
            }
            // French is handled first, so answers[0] is already lower case here: fr "Chat" with an
            // empty en gives en "chat".
            if (answer.empty()) answer = ToUtf16(row.answers[0]);
            row.answers[Lang] = ToUtf8(answer);
            if (std::optional<std::string> unspellable = SpellingFault(answer, Lang)) {
                fault(*unspellable);
            } else {
                spelt[Lang] = true;
            }
        }
        for (int Lang = 0; Lang < kLanguageCount; ++Lang) {
            // An answer already reported as unspellable neither claims a place nor counts as a
            // duplicate.
            if (!spelt[Lang]) continue;
            auto [earlier, fresh] = answer_places[Lang].emplace(row.answers[Lang], line.place);
            if (!fresh) {
                fault(ReturnLangString(Lang) + " answer \"" + row.answers[Lang] +
                      "\" is also the answer at " + earlier->second);
            }
        }
    }
    for (int m = 0; m < kModeCount; ++m) {
        if (!mode_has_row[static_cast<std::size_t>(m)])
            words.errors.push_back(file_name + ": no row for mode " + std::string(kModeFolders[m]) +
                                   ": the game needs a level in every mode");
    }
    return words;
}

}  // namespace quorp
