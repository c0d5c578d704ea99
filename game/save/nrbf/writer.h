#pragma once
// Writes a Document as .NET's BinaryFormatter would: header, the root first, then the objects it
// refers to in the order they are first met, each library record before the first class that
// lives in it, class metadata reused by later objects of the same class, strings in place at
// their first use, runs of nulls folded, and the message end.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/result.h"
#include "game/save/nrbf/document.h"

namespace quorp::nrbf {

// Object ids are renumbered from 1 in writing order. Fails on a document that does not hold
// together (a reference to a missing object, a value that does not fit its member type, a char
// that is half of a surrogate pair, array sizes that disagree with the lengths).
Result<std::vector<std::uint8_t>> Write(const Document& document);

// Library name -> id, for members of a class of another library.
using LibraryIds = std::unordered_map<std::string, std::int32_t>;

// A 32-bit integer, little-endian.
void AppendInt32(std::vector<std::uint8_t>& out, std::int32_t value);
// A string as the stream holds it: its UTF-8 length in 7-bit groups, then the bytes.
void AppendLengthPrefixed(std::vector<std::uint8_t>& out, std::string_view text);
// A class record's metadata after its id: class name, member count, member names, binary types
// and their additional type infos. The library of every Class-typed member is in `libraries`.
void AppendClassMembers(std::vector<std::uint8_t>& out, const ClassLayout& layout,
                        const LibraryIds& libraries);

}  // namespace quorp::nrbf
