#pragma once
// Writes a Document as .NET's BinaryFormatter would: header, the root first, then the objects it
// refers to in the order they are first met, each library record before the first class that
// lives in it, class metadata reused by later objects of the same class, strings in place at
// their first use, runs of nulls folded, and the message end.
#include <cstdint>
#include <vector>

#include "core/result.h"
#include "game/save/nrbf/document.h"

namespace quorp::nrbf {

// Object ids are renumbered from 1 in writing order. Fails on a document that does not hold
// together (a reference to a missing object, a value that does not fit its member type, a char
// that is half of a surrogate pair, array sizes that disagree with the lengths).
Result<std::vector<std::uint8_t>> Write(const Document& document);

}  // namespace quorp::nrbf
