#pragma once
// JSON as the game writes it (the headless dump, the save's JSON view, the analytics file): members
// in the order they are added, compact text.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace quorp {

using Json = nlohmann::ordered_json;

// Compact text of a value. Text that is not UTF-8 shows U+FFFD in place of each bad sequence
// instead of making the whole value fail.
std::string JsonText(const Json& value);

// UTF-16 texts (board rows) as an array of JSON strings; half of a surrogate pair shows as U+FFFD.
Json Utf8Strings(const std::vector<std::u16string>& texts);

// A float rounded to six decimals, as the dump gives every float: float noise (0.1f is
// 0.100000001...) stays out of what a script compares. Infinities and NaN are null.
Json SixDecimals(double value);

}  // namespace quorp
