#pragma once
// The letter pictures of keys and answer slots: a prefix and the picture key of a character.
#include <string>

namespace quorp {

// Where every letter picture lives.
inline constexpr const char* LettersPath = "streamingAssetsPath/Letters/";

// A key with letter c: "lettre" + its picture key; an emptied or used-up key ("_", "$"): EmptyClav.
std::string KeyPicture(int Lang, char16_t c);
// A slot: empty "lettreempty", a player's letter c "lettreb" + key of c, a revealed slot "lettrevb" +
// key of the answer's character there.
std::string SlotPicture(int Lang, char16_t c, char16_t answer);
// The full paths of the two empty pictures.
std::string EmptyClavPicture();
std::string EmptyRepPicture();

}  // namespace quorp
