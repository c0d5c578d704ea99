/*
 * Builds JSON values and text on nlohmann's ordered_json, replacing malformed text and rounding
 * floats on the way.
 */
#include "core/json.h"

#include <charconv>
#include <cmath>

#include "core/utf8.h"

namespace quorp {

std::string JsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Utf8Strings(const std::vector<std::u16string>& texts) {
    Json strings = Json::array();
    for (const std::u16string& text : texts) strings.push_back(Utf16ToUtf8(text));
    return strings;
}

Json SixDecimals(double value) {
    if (!std::isfinite(value)) return nullptr;
    // %.6f of the largest double takes 316 characters.
    char text[320];
    // Rounding goes through decimal text and back to the nearest double: 2.0000004 becomes
    // "2.000000", then 2.0.
    const char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6).ptr;
    double rounded = 0;
    std::from_chars(text, end, rounded);
    return rounded;
}

}  // namespace quorp
