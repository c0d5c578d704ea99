/*
 * Takes bytes straight from the stream's buffer, so the stream's own state flags are not
 * consulted.
 */
#include "platform/headless/script_line.h"

#include <istream>
#include <streambuf>

namespace quorp {

Result<std::optional<std::string>> ReadScriptLine(std::istream& script) {
    std::streambuf* bytes = script.rdbuf();
    using Traits = std::streambuf::traits_type;
    std::string line;
    for (Traits::int_type c = bytes->sbumpc(); !Traits::eq_int_type(c, Traits::eof()); c = bytes->sbumpc()) {
        if (Traits::to_char_type(c) == '\n') return std::optional<std::string>(std::move(line));
        // Tested only when another byte arrives, so a line of exactly 65536 bytes still passes.
        if (line.size() == kMaxScriptLine)
            return Fail("the line is longer than " + std::to_string(kMaxScriptLine) + " bytes");
        line.push_back(Traits::to_char_type(c));
    }
    // A blank line already returned above as an empty string.
    if (line.empty()) return std::optional<std::string>();
    return std::optional<std::string>(std::move(line));  // the last line, without a newline
}

}  // namespace quorp
