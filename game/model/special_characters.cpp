/*
 * Names the letter picture of a board character and tells whether a language has one. PictureKey
 * and IsDrawable both ask isSpeCar first for anything accented or symbolic, then look up the
 * number in one constant table through returngoodChar. An index outside the six languages finds no
 * number there, while ReturnLangString falls back to "en".
 */
#include "game/model/special_characters.h"

#include <array>
#include <utility>

#include "core/utf8.h"

namespace quorp {
namespace {

// The number is kept as text because it is appended to the language code as it stands.
struct Numbered {
    char16_t c;
    const char* number;
};

// One row per language index; the order inside a row does not matter.
const std::array<std::initializer_list<Numbered>, kLanguageCount>& PictureNumbers() {
    // Static, so that the arrays behind the initializer lists outlive the call and the returned
    // reference stays valid.
    static const std::array<std::initializer_list<Numbered>, kLanguageCount> table = {{
        {{u'X', "0"},
         {u'\u00e8', "3"},
         {u'\u00ea', "4"},
         {u'\u00e2', "5"},
         {u'\u00e0', "6"},
         {u'\u00e9', "7"},
         {u'\u0153', "8"},
         {u'\u00f4', "9"},
         {u'\u00e7', "12"},
         {u'&', "15"},
         {u'@', "16"},
         {u'0', "17"},
         {u'1', "18"}},
        {{u'X', "0"}},
        {{u'X', "0"}, {u'\u00df', "1"}, {u'\u00fc', "2"}, {u'\u00e4', "3"}, {u'\u00f6', "4"}},
        {{u'X', "0"},
         {u'\u00e1', "1"},
         {u'\u00ed', "2"},
         {u'\u00f3', "3"},
         {u'\u00f9', "4"},
         {u'\u00e9', "5"},
         {u'\u00f1', "6"},
         {u'\u00fa', "7"}},
        {{u'X', "0"}, {u'\u00e0', "1"}, {u'\u00e8', "2"}, {u'\u00f9', "3"}, {u'\u00e9', "4"}},
        {{u'X', "0"},
         {u'\u00e3', "1"},
         {u'\u00ea', "2"},
         {u'\u00e1', "3"},
         {u'\u00e2', "4"},
         {u'\u00e7', "5"},
         {u'\u00f3', "6"},
         {u'\u00e9', "7"},
         {u'\u00fa', "8"},
         {u'\u00ed', "9"},
         {u'\u00f5', "10"},
         {u'\u00f4', "11"}},
    }};
    return table;
}

}  // namespace

bool isSpeCar(char16_t c) {
    return kSpecialCharacters.find(c) != std::u16string_view::npos;
}

std::string ReturnLangString(int Lang) {
    if (Lang < 0 || Lang >= kLanguageCount) return "en";
    return std::string(kLanguageCodes[static_cast<std::size_t>(Lang)]);
}

std::optional<std::string> returngoodChar(int Lang, char16_t c) {
    // Must precede the cast: a negative index would turn into a huge one.
    if (Lang < 0 || Lang >= kLanguageCount) return std::nullopt;
    for (const Numbered& entry : PictureNumbers()[static_cast<std::size_t>(Lang)]) {
        if (entry.c == c) return std::string(entry.number);
    }
    return std::nullopt;
}

std::string PictureKey(int Lang, char16_t c) {
    // For é, French gives "fr7" and Spanish "es5"; English has no number for it, so the key is
    // just "en".
    if (isSpeCar(c)) return ReturnLangString(Lang) + returngoodChar(Lang, c).value_or("");
    return ToUtf8(std::u16string_view(&c, 1));
}

bool IsDrawable(int Lang, char16_t c) {
    // Plain letters pass whatever the language index, even one out of range. Of the capitals only
    // X can pass, being the only one among the special characters.
    if (c >= u'a' && c <= u'z') return true;
    return isSpeCar(c) && returngoodChar(Lang, c).has_value();
}

std::string ToUtf8(std::u16string_view text) {
    return Utf16ToUtf8(text);
}

std::u16string ToUtf16(std::string_view utf8) {
    return Utf8ToUtf16(utf8);
}

}  // namespace quorp
