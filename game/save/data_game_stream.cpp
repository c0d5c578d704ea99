/*
 * Assembles the constant byte runs of the save stream from the same layouts that describe its
 * classes, once, on first use. The prelude joins header, library and record description; each kind
 * of list adds its two class descriptions and the item type of its outer array.
 */
#include "game/save/data_game_stream.h"

#include "game/save/data_game_layout.h"
#include "game/save/nrbf/record_types.h"
#include "game/save/nrbf/writer.h"

namespace quorp::save_stream {
namespace {

using nrbf::AppendInt32;
using nrbf::RecordType;

Bytes ClassMembers(const nrbf::ClassLayout& layout) {
    Bytes out;
    nrbf::AppendClassMembers(out, layout, {});
    return out;
}

ListParts MakeListParts(const ListTypes& types) {
    ListParts parts{
        ClassMembers(*types.outer), ClassMembers(*types.inner), {}, static_cast<std::uint8_t>(types.item)};
    // Type code first, then class name: the general reader takes an item type in the same order.
    parts.outer_items.push_back(static_cast<std::uint8_t>(nrbf::BinaryType::SystemClass));
    nrbf::AppendLengthPrefixed(parts.outer_items, types.inner_name);
    return parts;
}

Parts MakeParts() {
    Parts parts{{}, MakeListParts(CharLists()), MakeListParts(IntLists())};
    Bytes& out = parts.prelude;
    out.push_back(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
    AppendInt32(out, kRecordId);  // root
    AppendInt32(out, -1);         // header id
    AppendInt32(out, 1);          // major version
    AppendInt32(out, 0);          // minor version
    out.push_back(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
    AppendInt32(out, kLibraryId);
    nrbf::AppendLengthPrefixed(out, kGameLibrary);
    out.push_back(static_cast<std::uint8_t>(RecordType::ClassWithMembersAndTypes));
    AppendInt32(out, kRecordId);
    nrbf::AppendClassMembers(out, DataGameMembers(), {});
    // This id closes the class description and has to match the one given to the BinaryLibrary
    // record above. The first member value follows directly.
    AppendInt32(out, kLibraryId);
    return parts;
}

}  // namespace

const Parts& StreamParts() {
    static const Parts parts = MakeParts();
    return parts;
}

std::int32_t ListCapacity(std::size_t size) {
    if (size == 0) return 0;
    // Sizes 1 to 4 give 4, 5 gives 8 and 9 gives 16, because the list grows only when it is full.
    std::size_t capacity = 4;
    while (capacity < size) capacity *= 2;
    return static_cast<std::int32_t>(capacity);
}

}  // namespace quorp::save_stream
