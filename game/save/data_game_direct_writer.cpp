/*
 * Writes a DataGame as the bytes of a save stream, appending to one buffer from front to back.
 * EncodeDataGameDirect first refuses rows that have no UTF-8 form, then writes the root object,
 * the fixed arrays and outer list headers, the arrays of the outer lists, the inner list headers
 * and at last the inner arrays. The ids follow from the list counts alone, so a reference can be
 * written before the object it names. DirectReader expects this same order and numbering, so a
 * change on one side needs its match on the other.
 */
#include <bit>

#include "core/utf8.h"
#include "game/save/data_game_direct.h"
#include "game/save/data_game_stream.h"
#include "game/save/nrbf/document.h"
#include "game/save/nrbf/record_types.h"

namespace quorp {
namespace {

using namespace save_stream;
using nrbf::BinaryArrayType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

// Appends values and records to `out` and keeps no other state. It does not check ids, sizes or
// order; those are up to EncodeDataGameDirect.
class DirectWriter {
  public:
    explicit DirectWriter(std::size_t reserve) { out.reserve(reserve); }

    void Byte(std::uint8_t value) { out.push_back(value); }
    void Record(RecordType type) { Byte(static_cast<std::uint8_t>(type)); }
    void Bytes(const save_stream::Bytes& bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }
    // Lowest byte first, the counterpart of DirectReader::Raw: 300 in 4 bytes becomes 2C 01 00 00.
    void Raw(std::uint64_t bits, int size) {
        for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    void Int32(std::int32_t value) { Raw(static_cast<std::uint32_t>(value), 4); }
    void Bool(bool value) { Byte(value ? 1 : 0); }
    void Reference(std::int32_t id) {
        Record(RecordType::MemberReference);
        Int32(id);
    }
    // Int32 values as one block: the stream is little-endian, as is the game's every platform.
    void Int32Block(const std::int32_t* values, std::size_t count) {
        static_assert(std::endian::native == std::endian::little);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(values);
        out.insert(out.end(), bytes, bytes + count * sizeof(std::int32_t));
    }
    void Zeros(std::size_t count) { out.resize(out.size() + count, 0); }

    void PrimitiveArrayHeader(std::int32_t id, std::int32_t length, PrimitiveType type) {
        Record(RecordType::ArraySinglePrimitive);
        Int32(id);
        Int32(length);
        Byte(static_cast<std::uint8_t>(type));
    }
    // A List`1 record: its class record the first time (`metadata_id` 0), its values.
    void List(std::int32_t id, std::int32_t metadata_id, const save_stream::Bytes& class_members,
              std::int32_t items_id, std::size_t size) {
        if (metadata_id == 0) {
            Record(RecordType::SystemClassWithMembersAndTypes);
            Int32(id);
            Bytes(class_members);
        } else {
            Record(RecordType::ClassWithId);
            Int32(id);
            Int32(metadata_id);
        }
        // The array itself comes later in the stream, so its id must be the one the array is then
        // written with.
        Reference(items_id);
        Int32(static_cast<std::int32_t>(size));
        Int32(static_cast<std::int32_t>(size));  // _version: one change per Add
    }
    // The array of an outer list: references to its lists, then the spare capacity as nulls.
    void OuterItems(std::int32_t id, const ListParts& parts, std::size_t size, std::int32_t first_list_id) {
        const std::int32_t capacity = ListCapacity(size);
        Record(RecordType::BinaryArray);
        Int32(id);
        Byte(static_cast<std::uint8_t>(BinaryArrayType::Single));
        Int32(1);  // rank
        Int32(capacity);
        Bytes(parts.outer_items);
        for (std::size_t i = 0; i < size; ++i) Reference(first_list_id + static_cast<std::int32_t>(i));
        // The subtraction is unsigned, so the capacity must not be below the size, or the number
        // of nulls would be huge.
        const std::size_t nulls = capacity - size;
        // The shortest form is chosen by count. The 256 form holds its run length in one byte and
        // so reaches 255; 300 nulls need the form with a 4-byte count, and a full array writes
        // nothing.
        if (nulls == 1) {
            Record(RecordType::ObjectNull);
        } else if (nulls > 1 && nulls < 256) {
            Record(RecordType::ObjectNullMultiple256);
            Byte(static_cast<std::uint8_t>(nulls));
        } else if (nulls >= 256) {
            Record(RecordType::ObjectNullMultiple);
            Int32(static_cast<std::int32_t>(nulls));
        }
    }
    // UTF-16 code units as UTF-8 (a surrogate pair as one 4-byte sequence), then zero units up to
    // the capacity. The row holds no half of a pair.
    void Chars(std::u16string_view row) {
        std::string utf8;
        // `units` is how many UTF-16 units the last character took, 2 for a surrogate pair, so
        // that the loop steps over both halves.
        for (std::size_t i = 0, units = 1; i < row.size(); i += units) {
            if (row[i] < 0x80) {
                // Has to be set again here, as a pair just before would have left 2 and the next
                // character would be skipped.
                units = 1;
                Byte(static_cast<std::uint8_t>(row[i]));
                continue;
            }
            utf8.clear();
            AppendUtf8(utf8, CodePointAt(row, i, units));
            out.insert(out.end(), utf8.begin(), utf8.end());
        }
        // Capacity counts UTF-16 units, not bytes, and a zero unit is one byte in UTF-8. A row of
        // 3 units with capacity 4 gets one zero byte, however many bytes its 3 units took.
        Zeros(ListCapacity(row.size()) - row.size());
    }
    void Ints(const std::vector<std::int32_t>& list) {
        Int32Block(list.data(), list.size());
        // Here a spare item is a whole Int32, so each takes 4 zero bytes.
        Zeros((ListCapacity(list.size()) - list.size()) * sizeof(std::int32_t));
    }

    std::vector<std::uint8_t> out;
};

}  // namespace

Result<std::vector<std::uint8_t>> EncodeDataGameDirect(const DataGame& r) {
    // The rows are checked in the order the general writer meets them, for the same failure.
    for (const auto* rows : {&r.RepTab, &r.ClavTab}) {
        for (const std::u16string& row : *rows) {
            // Checked before any byte is written, because Chars takes it for granted that
            // surrogates come in pairs.
            if (auto half = FindUnpairedSurrogate(row)) {
                return Fail("nrbf: char array holds half of a surrogate pair at index " +
                            std::to_string(*half));
            }
        }
    }
    const Parts& parts = StreamParts();
    const std::size_t lists =
        r.RepTab.size() + r.ClavTab.size() + r.PlaceRepTab.size() + r.PlaceClavTab.size();
    // Only an estimate to save reallocations; the buffer still grows when long rows need more.
    DirectWriter w(parts.prelude.size() + sizeof r.LevelIds + 256 + lists * 128);

    w.Bytes(parts.prelude);
    w.Int32(r.GameVersion);
    w.Int32(r.GlobalStars);
    w.Reference(kTotalLevelDoneId);
    // These references name lists that are written further down, under the same kFirstOuterListId
    // + i.
    for (std::int32_t i = 0; i < kListOfListsMembers; ++i) w.Reference(kFirstOuterListId + i);
    w.Reference(kLevelIdsId);
    w.Int32(r.AdNumber);
    // The stream holds no names beside the values, so the order in the braces decides which option
    // each byte is. DirectReader::Record reads them in this order.
    for (bool option : {r.DisplayAds, r.OptionMusic, r.OptionSound, r.OptionVibs, r.OptionAnim})
        w.Bool(option);
    w.Raw(r.LastRateDate.ToRaw(), 8);
    for (bool flag : {r.FirstRate, r.rated, r.GPDRStatue}) w.Bool(flag);
    w.Reference(kTutoStepId);
    w.Raw(std::bit_cast<std::uint32_t>(r.ActualZoom), 4);

    w.PrimitiveArrayHeader(kTotalLevelDoneId, DataGame::kModes, PrimitiveType::Int32);
    w.Int32Block(r.TotalLevelDone.data(), r.TotalLevelDone.size());

    // The four outer lists, RepTab and PlaceRepTab bringing their class records.
    const std::size_t sizes[kListOfListsMembers] = {r.RepTab.size(), r.ClavTab.size(), r.PlaceRepTab.size(),
                                                    r.PlaceClavTab.size()};
    const ListParts* kinds[kListOfListsMembers] = {&parts.chars, &parts.chars, &parts.ints, &parts.ints};
    // Outer lists 0 and 2 are written even when empty, so lists 1 and 3 can count on a class
    // record to point to.
    for (std::int32_t i = 0; i < kListOfListsMembers; ++i) {
        const std::int32_t metadata_id = i % 2 == 0 ? 0 : kFirstOuterListId + i - 1;
        w.List(kFirstOuterListId + i, metadata_id, kinds[i]->outer_class, kFirstOuterArrayId + i, sizes[i]);
    }

    w.Record(RecordType::BinaryArray);
    w.Int32(kLevelIdsId);
    w.Byte(static_cast<std::uint8_t>(BinaryArrayType::Rectangular));
    w.Int32(2);  // rank
    w.Int32(DataGame::kModes);
    w.Int32(DataGame::kLevelIdColumns);
    w.Byte(static_cast<std::uint8_t>(nrbf::BinaryType::Primitive));
    w.Byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
    // The block below copies the grid from its first element on, which is right only if the rows
    // have no padding between them.
    static_assert(sizeof r.LevelIds == sizeof(std::int32_t) * DataGame::kModes * DataGame::kLevelIdColumns);
    w.Int32Block(r.LevelIds[0].data(), DataGame::kModes * DataGame::kLevelIdColumns);

    w.PrimitiveArrayHeader(kTutoStepId, DataGame::kTutoSteps, PrimitiveType::Boolean);
    for (bool step : r.TutoStep) w.Bool(step);

    // Counts through all four arrays, in the order in which the inner lists get their ids below.
    std::int32_t next_list = kFirstInnerListId;
    for (std::int32_t i = 0; i < kListOfListsMembers; ++i) {
        w.OuterItems(kFirstOuterArrayId + i, *kinds[i], sizes[i], next_list);
        next_list += static_cast<std::int32_t>(sizes[i]);
    }

    // The inner lists, the first of each item type bringing its class record, then their arrays.
    const std::int32_t first_items = kFirstInnerListId + static_cast<std::int32_t>(lists);
    // `id` and `metadata_id` are references, so numbering and class record carry over from one
    // call to the next.
    auto inner_lists = [&](const auto& rows, std::int32_t& id, std::int32_t& metadata_id,
                           const ListParts& kind) {
        for (const auto& row : rows) {
            w.List(id, metadata_id, kind.inner_class, first_items + (id - kFirstInnerListId), row.size());
            if (metadata_id == 0) metadata_id = id;
            ++id;
        }
    };
    // One metadata id for each item type, shared by two members. If RepTab is empty, char_metadata
    // is still 0 when ClavTab comes, and its first row brings the class record instead.
    std::int32_t id = kFirstInnerListId, char_metadata = 0, int_metadata = 0;
    inner_lists(r.RepTab, id, char_metadata, parts.chars);
    inner_lists(r.ClavTab, id, char_metadata, parts.chars);
    inner_lists(r.PlaceRepTab, id, int_metadata, parts.ints);
    inner_lists(r.PlaceClavTab, id, int_metadata, parts.ints);

    // The arrays must follow in the order of their lists, as each list has already named its array
    // id. With sizes 2, 1, 0, 1 the lists are + 0 to + 3 and the arrays + 4 to + 7.
    id = first_items;
    for (const auto* rows : {&r.RepTab, &r.ClavTab}) {
        for (const std::u16string& row : *rows) {
            w.PrimitiveArrayHeader(id++, ListCapacity(row.size()), PrimitiveType::Char);
            w.Chars(row);
        }
    }
    for (const auto* links : {&r.PlaceRepTab, &r.PlaceClavTab}) {
        for (const std::vector<std::int32_t>& list : *links) {
            w.PrimitiveArrayHeader(id++, ListCapacity(list.size()), PrimitiveType::Int32);
            w.Ints(list);
        }
    }
    w.Record(RecordType::MessageEnd);
    // `out` is a member of a local object, so without std::move it would be copied.
    return std::move(w.out);
}

}  // namespace quorp
