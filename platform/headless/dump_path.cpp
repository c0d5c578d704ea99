/*
 * Looks up a dotted path in a parsed dump and compares the value found with an expected one.
 * FindInDump cuts the path at its dots and hands each piece to Segment, which uses Member for the
 * key and then applies the indexes. The pointers returned point into the dump, so it must outlive
 * them and stay unchanged. The full path is passed down only for the error messages.
 */
#include "platform/headless/dump_path.h"

#include <charconv>
#include <string>

namespace quorp {
namespace {

using nlohmann::json;

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// A value for a message, cut short when long (a whole dump would bury the point).
std::string Shown(const json& value) {
    constexpr std::size_t kLongest = 200;
    // The replace handler matters: with the default one, dump throws on a string that is not valid
    // UTF-8.
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
    return text;
}

Result<const json*> Member(const json& at, std::string_view key, std::string_view path) {
    if (!at.is_object()) return Fail(Quoted(path) + ": " + Quoted(key) + " is looked up in " + Shown(at));
    const auto found = at.find(key);
    if (found == at.end()) return Fail(Quoted(path) + ": no " + Quoted(key) + " in " + Shown(at));
    return &*found;
}

// "name[1][2]": the key, then the indexes.
Result<const json*> Segment(const json& at, std::string_view segment, std::string_view path) {
    // Without this check, a key that itself contains brackets would be split into a name and an
    // index.
    if (at.is_object() && at.contains(segment)) return &at[std::string(segment)];
    const std::size_t open = segment.find('[');
    const json* current = &at;
    // A segment that starts with a bracket has no key and indexes the current value directly.
    // Without any bracket, open is npos, so the whole segment is the key and the loop below is
    // skipped.
    if (open != 0) {
        Result<const json*> member = Member(at, segment.substr(0, open), path);
        if (!member) return member;
        current = *member;
    }
    // For "a[1][2]", from starts at 1, moves to 4 after the first index and to 7, the end, after
    // the second.
    for (std::size_t from = open; from != std::string_view::npos && from < segment.size();) {
        const std::size_t close = segment.find(']', from);
        // Also catches text after an index: in "a[1]b", from stands on the b.
        if (segment[from] != '[' || close == std::string_view::npos)
            return Fail(Quoted(path) + ": a segment is NAME or NAME[INDEX], got " + Quoted(segment));
        const std::string_view digits = segment.substr(from + 1, close - from - 1);
        std::size_t index = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // from_chars stops at the first character that is not a digit, so the end check is what
        // rejects "1x". A number too large for size_t comes back as an error.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
            return Fail(Quoted(path) + ": the index must be a number, got " + Quoted(digits));
        if (!current->is_array() || index >= current->size())
            return Fail(Quoted(path) + ": no [" + std::string(digits) + "] in " + Shown(*current));
        current = &(*current)[index];
        from = close + 1;
    }
    return current;
}

}  // namespace

Result<const json*> FindInDump(const json& dump, std::string_view path) {
    const json* current = &dump;
    std::size_t from = 0;
    while (true) {
        const std::size_t dot = path.find('.', from);
        const std::string_view segment = path.substr(from, dot == std::string_view::npos ? dot : dot - from);
        // Rejects an empty path, "a..b" and a trailing dot. Since dots always split, a key
        // containing one cannot be reached.
        if (segment.empty()) return Fail(Quoted(path) + ": an empty segment");
        Result<const json*> next = Segment(*current, segment, path);
        if (!next) return next;
        current = *next;
        if (dot == std::string_view::npos) return current;
        from = dot + 1;
    }
}

Status ExpectInDump(const json& dump, std::string_view path, std::string_view expected) {
    QUORP_TRY(found, FindInDump(dump, path));
    // With exceptions off, text that does not parse comes back as a discarded value. Types count
    // in the comparison: 3 is a number, so matching the string "3" needs the quotes in the
    // expected text.
    json wanted = json::parse(expected, nullptr, false);
    if (wanted.is_discarded()) wanted = std::string(expected);
    if (**found == wanted) return Ok{};
    return Fail(std::string(path) + " is " + Shown(**found) + ", expected " + Shown(wanted));
}

}  // namespace quorp
