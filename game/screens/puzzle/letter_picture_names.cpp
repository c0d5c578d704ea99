/*
 * Builds picture paths from a board character; the markers "_" and "$" are handled before
 * PictureKey is asked for a letter.
 */
#include "game/screens/puzzle/letter_picture_names.h"

#include "game/model/special_characters.h"

namespace quorp {

std::string KeyPicture(int Lang, char16_t c) {
    if (c == u'_' || c == u'$') return EmptyClavPicture();
    return LettersPath + ("lettre" + PictureKey(Lang, c));
}

std::string SlotPicture(int Lang, char16_t c, char16_t answer) {
    if (c == u'_') return LettersPath + std::string("lettreempty");
    // "$" hides which letter was revealed, so the picture comes from answer, which the other cases
    // ignore.
    if (c == u'$') return LettersPath + ("lettrevb" + PictureKey(Lang, answer));
    return LettersPath + ("lettreb" + PictureKey(Lang, c));
}

std::string EmptyClavPicture() {
    return LettersPath + std::string("EmptyClav");
}

std::string EmptyRepPicture() {
    return LettersPath + std::string("EmptyRep");
}

}  // namespace quorp
