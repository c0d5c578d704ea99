#pragma once
// Plain replacement of every occurrence of a token ("%1$s") in a text from the tables.
#include <string>
#include <string_view>

namespace quorp {

std::string ReplaceAll(std::string text, std::string_view token, std::string_view value);

}  // namespace quorp
