#pragma once
// The answers of the level pack as its text tables hold them, and how a person types them on a
// plain keyboard.
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "game/model/special_characters.h"
#include "game/model/text_table.h"
#include "tests/desktop/virtual_display.h"

namespace quorp::desktop_test {

// The answer of a level (mode 0 is easy, index 0 its first level) in a language, or "".
inline std::u16string PackAnswer(const fs::path& assets, std::string_view code, int mode, int index) {
    std::ifstream file(assets / "pack" / "text" / (std::string(code) + ".xml"), std::ios::binary);
    std::stringstream xml;
    xml << file.rdbuf();
    Result<TextTable> table = TextTable::Parse(xml.str(), std::string(code) + ".xml");
    if (!table) return u"";
    return ToUtf16(table->Lookup("lvl" + std::to_string(mode) + std::to_string(index)));
}

// The plain key a person presses for a letter of an answer (e for é, c for ç), or 0 when there is
// none on a plain keyboard.
inline char PlainKeyFor(char16_t letter) {
    if (letter >= u'a' && letter <= u'z') return static_cast<char>(letter);
    struct Family {
        char plain;
        std::u16string_view accented;
    };
    static constexpr Family kFamilies[] = {
        {'a', u"\u00e0\u00e1\u00e2\u00e3\u00e4"}, {'c', u"\u00e7"}, {'e', u"\u00e8\u00e9\u00ea\u00eb"},
        {'i', u"\u00ec\u00ed\u00ee\u00ef"},       {'n', u"\u00f1"}, {'o', u"\u00f2\u00f3\u00f4\u00f5\u00f6"},
        {'u', u"\u00f9\u00fa\u00fb\u00fc"},
    };
    for (const Family& family : kFamilies) {
        if (family.accented.find(letter) != std::u16string_view::npos) return family.plain;
    }
    return 0;
}

inline bool IsAccented(char16_t letter) {
    return PlainKeyFor(letter) != 0 && (letter < u'a' || letter > u'z');
}

}  // namespace quorp::desktop_test
