#pragma once
// The list of letter pictures the puzzle screen can ask for: three per drawable character
// (keyboard key, player's letter in a slot, letter revealed by a hint) and the empty ones.
// quorp-letters draws them; the game checks at start-up that they are there.
#include <string>
#include <vector>

namespace quorp::letters {

enum class TileStyle { Key, Slot, Revealed, EmptyKey, EmptySlot };

struct LetterPicture {
    std::string name;  // file name without ".png", e.g. "lettrebfr7"
    std::string text;  // UTF-8 character drawn on the tile; empty for the empty tiles
    TileStyle style;
};

inline constexpr const char* kLettersFolder = "streamingAssetsPath/Letters";

// Sorted by name, each name once. Ordinary letters a..z are shared by every language; special
// characters get one picture per language where they have a picture number.
std::vector<LetterPicture> LetterPictures();

}  // namespace quorp::letters
