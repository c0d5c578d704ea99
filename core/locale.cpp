#include "core/locale.h"

#include <cctype>
#include <cstdlib>

namespace quorp {
namespace {

bool IsLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::string LanguageCodeOf(std::string_view locale) {
    if (locale.size() < 2 || !IsLetter(locale[0]) || !IsLetter(locale[1])) return "";
    // A third letter means a three-letter code or a word such as "POSIX": not ours.
    if (locale.size() > 2 && IsLetter(locale[2])) return "";
    std::string code;
    for (char c : locale.substr(0, 2)) code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

std::string LanguageFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return LanguageCodeOf(value);
    }
    return "";
}

}  // namespace quorp
