/*
 * Reads a save stream into a DataGame in one forward pass. Run calls one step for each stretch of
 * the stream, in stream order; a step moves position_ on and returns false at the first value that
 * does not fit, and the result is then empty. Later steps lean on what earlier ones stored:
 * OuterLists keeps the outer list sizes, which tell OuterItems and InnerLists how many entries to
 * expect, and InnerLists keeps the inner sizes by which InnerItems cuts the arrays. Object ids are
 * not looked up in a table: they are computed by counting, and each id in the stream must equal
 * the one expected.
 */
#include <bit>
#include <cstring>

#include "core/utf8.h"
#include "game/save/data_game_direct.h"
#include "game/save/data_game_stream.h"
#include "game/save/nrbf/document.h"
#include "game/save/nrbf/reader.h"
#include "game/save/nrbf/record_types.h"

namespace quorp {
namespace {

using namespace save_stream;
using nrbf::BinaryArrayType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

// Reads the stream the direct writer lays down. Every check the general reader and
// DataGameFromDocument make on such a stream is made here too, so that a stream this reader
// accepts is one they accept with the same record; at the first surprise it gives up.
class DirectReader {
  public:
    explicit DirectReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // The || chain stops at the first step that fails, and a half-filled `r` is then dropped. The
    // order of the steps is the order of the records, so none can be moved. Bytes left over after
    // MessageEnd also refuse the stream.
    std::optional<DataGame> Run() {
        DataGame r;
        if (!Record(r) || !TotalLevelDone(r) || !OuterLists() || !LevelIds(r) || !TutoStep(r) ||
            !OuterItems() || !InnerLists() || !InnerItems(r) || !Expect(RecordType::MessageEnd) ||
            position_ != bytes_.size()) {
            return std::nullopt;
        }
        return r;
    }

  private:
    // position_ moves only over bytes already found to be there, so this unsigned subtraction does
    // not wrap.
    std::size_t Remaining() const { return bytes_.size() - position_; }
    // The length is compared first, which keeps memcmp inside the stream. On a mismatch position_
    // stays where it was.
    bool Match(const Bytes& expected) {
        if (expected.size() > Remaining() ||
            std::memcmp(bytes_.data() + position_, expected.data(), expected.size()) != 0) {
            return false;
        }
        position_ += expected.size();
        return true;
    }
    bool Byte(std::uint8_t& out) {
        if (Remaining() < 1) return false;
        out = bytes_[position_++];
        return true;
    }
    bool Expect(std::uint8_t expected) {
        std::uint8_t byte;
        return Byte(byte) && byte == expected;
    }
    bool Expect(RecordType type) { return Expect(static_cast<std::uint8_t>(type)); }
    // Takes `size` bytes, at most 8, lowest byte first: 2C 01 00 00 gives 0x2C | 0x01 << 8 = 300.
    // The widening to 64 bits comes before the shift, since shifting an int by 32 or more is
    // undefined.
    bool Raw(std::uint64_t& out, int size) {
        if (Remaining() < std::size_t(size)) return false;
        out = 0;
        for (int i = 0; i < size; ++i) out |= std::uint64_t{bytes_[position_ + i]} << (8 * i);
        position_ += size;
        return true;
    }
    bool Int32(std::int32_t& out) {
        std::uint64_t bits;
        if (!Raw(bits, 4)) return false;
        out = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
        return true;
    }
    bool ExpectInt32(std::int32_t expected) {
        std::int32_t value;
        return Int32(value) && value == expected;
    }
    // Refuses negative values, so callers may cast the result to an unsigned type; -1 would
    // otherwise become a huge length.
    bool Count(std::int32_t& out) { return Int32(out) && out >= 0; }
    // Any byte but 0 counts as true, so a stream holding 2 here is accepted and would be written
    // back as 1.
    bool Bool(bool& out) {
        std::uint8_t byte;
        if (!Byte(byte)) return false;
        out = byte != 0;
        return true;
    }
    bool Reference(std::int32_t id) { return Expect(RecordType::MemberReference) && ExpectInt32(id); }
    // Copies without looking at single values, which works because stream and memory share the
    // byte order asserted below. `out` must have room for `count` values; callers check or resize
    // before the call.
    bool Int32Block(std::int32_t* out, std::size_t count) {
        static_assert(std::endian::native == std::endian::little);
        const std::size_t size = count * sizeof(std::int32_t);
        if (Remaining() < size) return false;
        if (size != 0) std::memcpy(out, bytes_.data() + position_, size);  // an empty list has no data
        position_ += size;
        return true;
    }
    // The general reader's bounds: objects and libraries, and array items of the whole stream.
    bool Items(std::uint64_t count) {
        // The total runs over all arrays of the stream, spare capacity included. It is 64 bits
        // wide, so adding 32-bit lengths does not wrap it before the comparison.
        array_items_ += count;
        return array_items_ <= limits_.max_array_items;
    }
    bool PrimitiveArrayHeader(std::int32_t id, std::int32_t& length, PrimitiveType type) {
        return Expect(RecordType::ArraySinglePrimitive) && ExpectInt32(id) && Count(length) &&
               Expect(static_cast<std::uint8_t>(type)) && Items(std::uint64_t(length));
    }
    // A List`1 record; `metadata_id` 0 when it brings its class record. Its _version is not read.
    bool List(std::int32_t id, std::int32_t metadata_id, const Bytes& class_members, std::int32_t items_id,
              std::int32_t& size) {
        std::int32_t version;
        if (metadata_id == 0) {
            if (!Expect(RecordType::SystemClassWithMembersAndTypes) || !ExpectInt32(id) ||
                !Match(class_members))
                return false;
        } else if (!Expect(RecordType::ClassWithId) || !ExpectInt32(id) || !ExpectInt32(metadata_id)) {
            return false;
        }
        // The size cannot be compared with the capacity yet, as the items array comes later in the
        // stream. OuterItems and InnerArray make that check.
        return Reference(items_id) && Count(size) && Int32(version);
    }

    // Reads the values of the root object. Numbers and flags stand here in place, while arrays and
    // lists appear only as references to records that follow, so this step just confirms the ids
    // those records must carry.
    bool Record(DataGame& r) {
        std::uint64_t date, zoom;
        if (!Match(StreamParts().prelude) || !Int32(r.GameVersion) || !Int32(r.GlobalStars) ||
            !Reference(kTotalLevelDoneId)) {
            return false;
        }
        for (std::int32_t i = 0; i < kListOfListsMembers; ++i) {
            if (!Reference(kFirstOuterListId + i)) return false;
        }
        if (!Reference(kLevelIdsId) || !Int32(r.AdNumber) || !Bool(r.DisplayAds) || !Bool(r.OptionMusic) ||
            !Bool(r.OptionSound) || !Bool(r.OptionVibs) || !Bool(r.OptionAnim) || !Raw(date, 8) ||
            !Bool(r.FirstRate) || !Bool(r.rated) || !Bool(r.GPDRStatue) || !Reference(kTutoStepId) ||
            !Raw(zoom, 4)) {
            return false;
        }
        // Not every 64-bit pattern need be a date: when FromRaw refuses the bits, the stream is
        // refused too.
        const Result<DateTime> rate_date = DateTime::FromRaw(date);
        if (!rate_date) return false;
        r.LastRateDate = *rate_date;
        r.ActualZoom = std::bit_cast<float>(static_cast<std::uint32_t>(zoom));
        return true;
    }

    // The length must equal kModes before the block is copied, because the target has a fixed size
    // and the copy does not check it.
    bool TotalLevelDone(DataGame& r) {
        std::int32_t length;
        return PrimitiveArrayHeader(kTotalLevelDoneId, length, PrimitiveType::Int32) &&
               length == DataGame::kModes && Int32Block(r.TotalLevelDone.data(), DataGame::kModes);
    }

    // Reads the headers of the four outer lists and stores their sizes. Lists 0 and 2 bring a
    // class record (metadata id 0); list 1 points back to list 0 and list 3 to list 2, as i - 1
    // gives.
    bool OuterLists() {
        const Parts& parts = StreamParts();
        const Bytes* classes[kListOfListsMembers] = {&parts.chars.outer_class, &parts.chars.outer_class,
                                                     &parts.ints.outer_class, &parts.ints.outer_class};
        std::uint64_t lists = 0;
        for (std::int32_t i = 0; i < kListOfListsMembers; ++i) {
            const std::int32_t metadata_id = i % 2 == 0 ? 0 : kFirstOuterListId + i - 1;
            if (!List(kFirstOuterListId + i, metadata_id, *classes[i], kFirstOuterArrayId + i,
                      outer_sizes_[i]))
                return false;
            lists += std::uint64_t(outer_sizes_[i]);
        }
        // The library, 13 objects, each inner list and its array.
        if (1 + 13 + 2 * lists > limits_.max_objects) return false;
        // Reserving has to wait for the bound above: so far the sizes are only numbers read from
        // the stream, with no records seen to back them.
        inner_sizes_.reserve(lists);
        // Inner lists take consecutive ids and their arrays the ids right after. With 4 inner
        // lists, the lists are kFirstInnerListId + 0 to + 3 and the first array is + 4.
        first_items_id_ = kFirstInnerListId + static_cast<std::int32_t>(lists);
        return true;
    }

    // Rank and both lengths must match the grid in DataGame before anything is copied. The copy
    // starts at row 0 and runs on through the other rows, so it relies on the rows lying next to
    // each other in memory.
    bool LevelIds(DataGame& r) {
        return Expect(RecordType::BinaryArray) && ExpectInt32(kLevelIdsId) &&
               Expect(static_cast<std::uint8_t>(BinaryArrayType::Rectangular)) && ExpectInt32(2) &&
               ExpectInt32(DataGame::kModes) && ExpectInt32(DataGame::kLevelIdColumns) &&
               Expect(static_cast<std::uint8_t>(nrbf::BinaryType::Primitive)) &&
               Expect(static_cast<std::uint8_t>(PrimitiveType::Int32)) &&
               Items(DataGame::kModes * DataGame::kLevelIdColumns) &&
               Int32Block(r.LevelIds[0].data(), DataGame::kModes * DataGame::kLevelIdColumns);
    }

    bool TutoStep(DataGame& r) {
        std::int32_t length;
        if (!PrimitiveArrayHeader(kTutoStepId, length, PrimitiveType::Boolean) ||
            length != DataGame::kTutoSteps)
            return false;
        // Read one at a time rather than as a block: Bool turns each byte into a proper true or
        // false, whereas copying a byte such as 2 into a bool would be undefined.
        for (bool& step : r.TutoStep) {
            if (!Bool(step)) return false;
        }
        return true;
    }

    // The arrays of the outer lists: a reference to each inner list, nulls in any runs after.
    bool OuterItems() {
        const Parts& parts = StreamParts();
        const Bytes* item_types[kListOfListsMembers] = {&parts.chars.outer_items, &parts.chars.outer_items,
                                                        &parts.ints.outer_items, &parts.ints.outer_items};
        // Runs on through all four arrays without a reset. With outer sizes 2, 1, 0, 1 the first
        // array must refer to lists + 0 and + 1, the second to + 2, the third to none and the
        // fourth to + 3.
        std::int32_t next_list = kFirstInnerListId;
        for (std::int32_t i = 0; i < kListOfListsMembers; ++i) {
            std::int32_t capacity;
            if (!Expect(RecordType::BinaryArray) || !ExpectInt32(kFirstOuterArrayId + i) ||
                !Expect(static_cast<std::uint8_t>(BinaryArrayType::Single)) || !ExpectInt32(1) ||
                !Count(capacity) || !Match(*item_types[i]) || !Items(std::uint64_t(capacity)) ||
                outer_sizes_[i] > capacity) {
                return false;
            }
            for (std::int32_t k = 0; k < outer_sizes_[i]; ++k) {
                if (!Reference(next_list++)) return false;
            }
            // With capacity 4 and size 3 exactly one null must follow; a full array has none, and
            // Nulls then reads nothing.
            if (!Nulls(capacity - outer_sizes_[i])) return false;
        }
        return true;
    }
    // Accepts any split of the nulls into runs. Three nulls may come as one run of 3, as a run of
    // 2 and a single null, or as three single ones; what matters is that they add up to `count`
    // exactly.
    bool Nulls(std::int32_t count) {
        while (count > 0) {
            std::uint8_t type, short_run;
            std::int32_t run = 1;
            if (!Byte(type)) return false;
            if (type == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256)) {
                if (!Byte(short_run)) return false;
                run = short_run;
            } else if (type == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple)) {
                if (!Int32(run)) return false;
            } else if (type != static_cast<std::uint8_t>(RecordType::ObjectNull)) {
                return false;
            }
            // A run above `count` would reach past the end of the array, and a negative one would
            // make `count` grow.
            if (run < 1 || run > count) return false;
            count -= run;
        }
        return true;
    }

    // Reads the headers of the inner lists, first the char lists of members 0 and 1, then the int
    // lists of members 2 and 3. With outer sizes 2, 1, 0, 1, list + 0 brings the char class, + 1
    // and + 2 refer to it, and + 3 brings the int class. Each items id lies the number of lists
    // further on, so list + 3 has array + 7.
    bool InnerLists() {
        const Parts& parts = StreamParts();
        std::int32_t id = kFirstInnerListId;
        for (const ListParts* kind : {&parts.chars, &parts.ints}) {
            std::int32_t metadata_id = 0;
            const int first_member = kind == &parts.chars ? 0 : 2;
            for (std::int32_t count = outer_sizes_[first_member] + outer_sizes_[first_member + 1]; count > 0;
                 --count, ++id) {
                std::int32_t size;
                if (!List(id, metadata_id, kind->inner_class, first_items_id_ + (id - kFirstInnerListId),
                          size))
                    return false;
                // The first list of a kind becomes the one the others point to, whichever member
                // it belongs to: if member 0 is empty, that is the first list of member 1.
                if (metadata_id == 0) metadata_id = id;
                // Pushed in stream order; InnerItems takes the sizes out again by position alone.
                inner_sizes_.push_back(size);
            }
        }
        return true;
    }

    // One inner list's array; `size` of its items are the list, the rest is read and dropped.
    // DataGameFromDocument copies at most as many list entries as the file has bytes; here every
    // entry has bytes of its own, so that bound is never reached.
    bool InnerArray(std::int32_t id, PrimitiveType type, std::int32_t size, std::int32_t& capacity) {
        return PrimitiveArrayHeader(id, capacity, type) && size <= capacity;
    }
    // `capacity` UTF-16 code units from UTF-8, a 4-byte sequence giving a surrogate pair.
    bool Chars(std::int32_t capacity, std::int32_t size, std::u16string& row) {
        row.reserve(size);
        std::u16string units;
        for (std::int32_t i = 0; i < capacity; ++i) {
            if (Remaining() < 1) return false;
            const std::uint8_t lead = bytes_[position_];
            // One-byte characters skip the decoder. Zero units of the spare capacity pass through
            // here as well and are dropped by the test against `size`.
            if (lead < 0x80) {
                ++position_;
                if (i < size) row += static_cast<char16_t>(lead);
                continue;
            }
            const std::string_view rest(reinterpret_cast<const char*>(bytes_.data() + position_),
                                        Remaining());
            const quorp::Utf8Char c = DecodeUtf8Char(rest);
            if (!c.ok()) return false;
            position_ += c.read;
            units.clear();
            AppendUtf16(units, c.codePoint);
            if (i < size) row += units[0];
            if (units.size() == 1) continue;
            // The second unit of a pair uses up an array item of its own, hence the extra step of
            // `i`. A pair starting at i = 0 fills items 0 and 1, and the loop goes on at 2.
            if (++i == capacity) return false;  // a surrogate pair past the end of the array
            if (i < size) row += units[1];
        }
        return true;
    }

    // Reads the arrays in the order InnerLists read their lists, with `at` and `id` moving on
    // together across all four members. The resizes by outer size are backed by data, since by now
    // a reference and a list record have been read for each entry.
    bool InnerItems(DataGame& r) {
        std::int32_t id = first_items_id_;
        std::size_t at = 0;
        for (int member = 0; member < 2; ++member) {
            auto& rows = member == 0 ? r.RepTab : r.ClavTab;
            rows.resize(outer_sizes_[member]);
            for (std::u16string& row : rows) {
                std::int32_t capacity;
                const std::int32_t size = inner_sizes_[at++];
                if (!InnerArray(id++, PrimitiveType::Char, size, capacity) || !Chars(capacity, size, row))
                    return false;
            }
        }
        for (int member = 2; member < 4; ++member) {
            auto& lists = member == 2 ? r.PlaceRepTab : r.PlaceClavTab;
            lists.resize(outer_sizes_[member]);
            for (std::vector<std::int32_t>& list : lists) {
                std::int32_t capacity;
                const std::int32_t size = inner_sizes_[at++];
                // The whole capacity must be present before the list is resized. This keeps the
                // allocation within the length of the stream, and the skip over the spare items
                // below inside it.
                if (!InnerArray(id++, PrimitiveType::Int32, size, capacity) ||
                    Remaining() < std::size_t(capacity) * sizeof(std::int32_t)) {
                    return false;
                }
                list.resize(size);
                if (!Int32Block(list.data(), size)) return false;
                // With capacity 4 and size 3, 12 bytes were copied and the 4 spare ones are
                // stepped over, whatever they hold.
                position_ += std::size_t(capacity - size) * sizeof(std::int32_t);
            }
        }
        return true;
    }

    // A view, not a copy: the caller's bytes must stay alive while the reader runs.
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    const nrbf::ReadLimits limits_{};
    std::uint64_t array_items_ = 0;
    // In member order: RepTab, ClavTab, PlaceRepTab, PlaceClavTab.
    std::int32_t outer_sizes_[kListOfListsMembers] = {};
    std::vector<std::int32_t> inner_sizes_;
    std::int32_t first_items_id_ = 0;
};

}  // namespace

std::optional<DataGame> DecodeDataGameDirect(std::span<const std::uint8_t> bytes) {
    return DirectReader(bytes).Run();
}

}  // namespace quorp
