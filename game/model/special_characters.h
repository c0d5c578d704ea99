#pragma once
// Which characters are "special" (accents, symbols, digits, uppercase X) and the per-language
// numbers of their letter pictures. Board characters are UTF-16 code units, as in the save file.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quorp {

// The 26 filler letters a..z, the same for every language.
inline constexpr std::u16string_view kFillerAlphabet = u"abcdefghijklmnopqrstuvwxyz";
inline constexpr int kLanguageCount = 6;
// The two-letter code of each language index: French, English, German, Spanish, Italian, Portuguese.
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageCodes = {"fr", "en", "de",
                                                                                "es", "it", "pt"};

// The 33 special characters.
inline constexpr std::u16string_view kSpecialCharacters =
    u"\u00e9\u00e0\u00e7\u00e8\u00ea\u00e2\u00f4\u0153\u00ed\u00e1\u00f3\u00f9\u00fa\u00f1\u00df\u00fc\u00e4"
    u"\u00f6\u00e3\u00f5&@0123456789X";

// True for the 33 special characters.
bool isSpeCar(char16_t c);

// The code of a language index; anything outside 0..5 is "en".
std::string ReturnLangString(int Lang);

// The picture number of a special character in a language, or nothing.
std::optional<std::string> returngoodChar(int Lang, char16_t c);

// The key that names a character's letter picture: the character itself for ordinary letters,
// the language code plus the picture number for special ones (the code alone when it has none).
std::string PictureKey(int Lang, char16_t c);

// A character a player can see on a tile in that language: a..z or a special one with a number.
bool IsDrawable(int Lang, char16_t c);

// UTF-8 <-> UTF-16 for board characters and words.
std::string ToUtf8(std::u16string_view text);
std::u16string ToUtf16(std::string_view utf8);

}  // namespace quorp
