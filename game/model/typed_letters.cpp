/*
 * Finds the key a typed character taps and the slot to take back, both by index and both skipping
 * markers through HoldsLetter. KeyForTypedLetter makes up to three passes over the keys, from the
 * exact character to the plain letter to its accented or capital forms. A closer match therefore
 * wins even when it stands further along.
 */
#include "game/model/typed_letters.h"

#include <algorithm>

namespace quorp {
namespace {

bool HoldsLetter(char16_t c) {
    return c != u'_' && c != u'$' && c != u'*';
}

char16_t Lowercase(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// The first key for which `matches` holds, among the keys that still hold a letter.
template <class Match>
std::optional<int> FirstKey(std::u16string_view clav, Match matches) {
    for (std::size_t i = 0; i < clav.size(); ++i) {
        if (HoldsLetter(clav[i]) && matches(clav[i])) return static_cast<int>(i);
    }
    return std::nullopt;
}

// The plain lowercase letter under an accented or uppercase one of the game's languages, or 0.
char16_t PlainLetterOf(char16_t c) {
    // Capitals belong to their letter's family too, so a typed x can reach an X key.
    if (c >= u'A' && c <= u'Z') return Lowercase(c);
    struct Family {
        char16_t plain;
        std::u16string_view accented;
    };
    static constexpr Family kFamilies[] = {
        {u'a', u"\u00e0\u00e1\u00e2\u00e3\u00e4\u00e5\u00e6"},
        {u'c', u"\u00e7"},
        {u'e', u"\u00e8\u00e9\u00ea\u00eb"},
        {u'i', u"\u00ec\u00ed\u00ee\u00ef"},
        {u'n', u"\u00f1"},
        {u'o', u"\u00f2\u00f3\u00f4\u00f5\u00f6\u0153"},
        {u's', u"\u00df"},
        {u'u', u"\u00f9\u00fa\u00fb\u00fc"},
        {u'y', u"\u00fd\u00ff"},
    };
    for (const Family& family : kFamilies) {
        if (family.accented.find(c) != std::u16string_view::npos) return family.plain;
    }
    // Zero can't equal a letter a..z, so such a character never matches in the last pass.
    return 0;
}

}  // namespace

std::optional<int> KeyForTypedLetter(std::u16string_view clav, char32_t typed) {
    // A character above 0xFFFF needs two code units and no single key could hold it; the cast
    // below would cut it to another character.
    if (typed == 0 || typed > 0xFFFF) return std::nullopt;
    const auto exact = static_cast<char16_t>(typed);
    if (auto key = FirstKey(clav, [exact](char16_t c) { return c == exact; })) return key;
    const char16_t plain = Lowercase(exact);
    // Only plain letters go on to the looser passes: a typed é without its own key does not fall
    // back to e.
    if (plain < u'a' || plain > u'z') return std::nullopt;
    if (auto key = FirstKey(clav, [plain](char16_t c) { return c == plain; })) return key;
    // With keys "_éx", a typed E fails as E and as e, then matches é here and gives 1.
    return FirstKey(clav, [plain](char16_t c) { return PlainLetterOf(c) == plain; });
}

std::optional<int> LastFilledSlot(std::u16string_view rep, int n) {
    // Capped by the row's own size, so an `n` beyond it is harmless; zero or less finds nothing.
    for (int i = std::min(n, static_cast<int>(rep.size())) - 1; i >= 0; --i) {
        if (HoldsLetter(rep[static_cast<std::size_t>(i)])) return i;
    }
    return std::nullopt;
}

}  // namespace quorp
