#pragma once
// One language's text table: <string name="KEY">text</string> entries of every <resources> element,
// wherever it stands. Lookup visits the <resources> elements in document order and their direct
// <string> children in order; the last match wins. A value is all the text and CDATA below its
// element, entities decoded, nothing trimmed; white space alone reads as empty. Elements nest at most
// 32 deep.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/formats.h"
#include "core/result.h"

namespace quorp {

// One <string> entry as the lookup sees it.
struct TextEntry {
    std::string key;
    std::string value;
    int line = 0;
    bool named = true;  // false for a <string> without a name
};

// Visits every <string> child of every <resources> element in lookup order, so the last entry of
// a key is the one the game reads. The game and the pack check both read tables through this.
std::optional<XmlFault> VisitTextEntries(std::string_view xml, const std::function<void(TextEntry&&)>& visit);

class TextTable {
  public:
    // Fails for a malformed document or a <string> without a name, naming `file` and the line.
    static Result<TextTable> Parse(std::string_view xml, const std::string& file);
    // The text of a key, or "" when the table has none (exact, case-sensitive key). The text lives
    // as long as the table.
    const std::string& Lookup(std::string_view key) const;

  private:
    struct Text {
        std::string key, value;
    };
    // The entries in one flat array, found through an open-addressed table of their indices
    // (kNoText where none), hashed on the key's length and its first and last bytes: a lookup
    // builds no string and reads the key once to compare it.
    static constexpr std::uint32_t kNoText = UINT32_MAX;
    std::size_t SlotOf(std::string_view key) const;

    std::vector<Text> texts_;
    std::vector<std::uint32_t> slots_;
};

// The same lookup with a fresh parse, for comparison with the cached table.
Result<std::string> LookupByParsing(std::string_view xml, std::string_view key, const std::string& file);

// Replaces every occurrence of `token` ("%1$s") with the decimal text of `value`.
std::string ReplaceToken(std::string text, std::string_view token, int value);

}  // namespace quorp
