/*
 * Replaces tokens left to right, skipping past each inserted value.
 */
#include "game/ui/replace_all.h"

namespace quorp {

std::string ReplaceAll(std::string text, std::string_view token, std::string_view value) {
    // An empty token matches everywhere: the loop would never end.
    if (token.empty()) return text;
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}

}  // namespace quorp
