#pragma once
// The save stream exactly as the game writes it: the object ids in writing order and the fixed runs
// of bytes (header, library and class records with their member names and types) that the direct
// writer lays down and the direct reader expects. Streams laid out any other way are read through
// the general MS-NRBF reader.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorp::save_stream {

// Ids as .NET hands them out: the record, its library, then the objects the record refers to in
// member order, then, breadth first, the arrays of the four outer lists, the inner lists and their
// arrays.
inline constexpr std::int32_t kRecordId = 1;
inline constexpr std::int32_t kLibraryId = 2;
inline constexpr std::int32_t kTotalLevelDoneId = 3;
inline constexpr std::int32_t kFirstOuterListId = 4;  // RepTab, ClavTab, PlaceRepTab, PlaceClavTab
inline constexpr std::int32_t kLevelIdsId = 8;
inline constexpr std::int32_t kTutoStepId = 9;
inline constexpr std::int32_t kFirstOuterArrayId = 10;
inline constexpr std::int32_t kFirstInnerListId = 14;  // then the inner lists' arrays, same order
inline constexpr int kListOfListsMembers = 4;

using Bytes = std::vector<std::uint8_t>;

// The part of a class record after its id: class name, member names, member types.
struct ListParts {
    Bytes outer_class;  // List`1 of List`1 of the item type
    Bytes inner_class;  // List`1 of the item type
    Bytes outer_items;  // the outer list's array record after its length: the item type
    std::uint8_t item;  // primitive type code of the items
};

struct Parts {
    // Header, library and the record's class record up to its first member value.
    Bytes prelude;
    ListParts chars, ints;
};
const Parts& StreamParts();

// What .NET's List`1 has after `size` calls of Add: capacity 0, then 4, doubling.
std::int32_t ListCapacity(std::size_t size);

}  // namespace quorp::save_stream
