#pragma once
// The system language as a two-letter code, from a locale name or the environment. Shared by both
// backends so that `--lang` and LANG mean the same thing everywhere.
#include <string>
#include <string_view>

namespace quorp {

// "fr_FR.UTF-8" -> "fr", "pt-BR" -> "pt", "de" -> "de"; "C", "POSIX" and anything that does not
// start with two letters -> "".
std::string LanguageCodeOf(std::string_view locale);

// The first of LC_ALL, LC_MESSAGES, LANG that is set and not empty, as a language code.
std::string LanguageFromEnvironment();

}  // namespace quorp
