#pragma once
#include <string_view>

namespace quorp {

// The language index of a system language code: fr 0, en 1, de 2, es 3, it 4, pt 5, anything else 1.
int LanguageIndexOf(std::string_view systemLanguage);

}  // namespace quorp
