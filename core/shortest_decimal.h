#pragma once
// The shortest decimal text that reads back as the same float: two different values never print
// alike, and a saved value prints exactly.
#include <charconv>
#include <string>

namespace quorp {

inline std::string ShortestDecimal(float value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

}  // namespace quorp
