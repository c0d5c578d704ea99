/*
 * Maps a language code to its position in kLanguageCodes by exact comparison, so "FR" falls back
 * to 1.
 */
#include "game/model/language.h"

#include "game/model/special_characters.h"

namespace quorp {

int LanguageIndexOf(std::string_view systemLanguage) {
    for (std::size_t i = 0; i < kLanguageCodes.size(); ++i) {
        if (systemLanguage == kLanguageCodes[i]) return static_cast<int>(i);
    }
    return 1;
}

}  // namespace quorp
