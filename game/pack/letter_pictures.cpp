/*
 * Builds the list of tile pictures from the characters that can be drawn. A map from picture key
 * to character merges the shared alphabet with the special characters of each language, then each
 * key yields three names with different prefixes. The tiles without a character are added last and
 * the whole list is sorted.
 */
#include "game/pack/letter_pictures.h"

#include <algorithm>
#include <map>

#include "game/model/special_characters.h"

namespace quorp::letters {
namespace {

// Picture key -> the character drawn for it.
std::map<std::string, char16_t> DrawableCharacters() {
    std::map<std::string, char16_t> byKey;
    // emplace keeps the first character of a key, so a key met again in a later language adds no
    // second picture name.
    for (char16_t c : kFillerAlphabet) byKey.emplace(PictureKey(0, c), c);
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        for (char16_t c : kSpecialCharacters) {
            if (IsDrawable(lang, c)) byKey.emplace(PictureKey(lang, c), c);
        }
    }
    return byKey;
}

}  // namespace

std::vector<LetterPicture> LetterPictures() {
    std::vector<LetterPicture> pictures;
    for (const auto& [key, c] : DrawableCharacters()) {
        const std::string text = ToUtf8(std::u16string_view(&c, 1));
        pictures.push_back({"lettre" + key, text, TileStyle::Key});
        pictures.push_back({"lettreb" + key, text, TileStyle::Slot});
        pictures.push_back({"lettrevb" + key, text, TileStyle::Revealed});
    }
    pictures.push_back({"lettreempty", "", TileStyle::EmptySlot});
    pictures.push_back({"EmptyRep", "", TileStyle::EmptySlot});
    pictures.push_back({"EmptyClav", "", TileStyle::EmptyKey});
    // The map's order is lost once prefixes are added and the empty tiles appended; by byte value
    // "EmptyClav" comes before "lettre...".
    std::sort(pictures.begin(), pictures.end(),
              [](const LetterPicture& a, const LetterPicture& b) { return a.name < b.name; });
    return pictures;
}

}  // namespace quorp::letters
