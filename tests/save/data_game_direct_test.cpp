// The direct path of the save record against the general one, which goes through an nrbf::Document:
// the same bytes written, the same records read, and every stream the direct reader takes one the
// general reader takes the same way.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "core/files.h"
#include "game/save/data_game_codec.h"
#include "game/save/data_game_direct.h"
#include "game/save/nrbf/writer.h"
#include "save_fixtures.h"

namespace quorp {
namespace {

using namespace nrbf;

// Records equal member by member, the zoom by its bits (a NaN is equal to itself).
void ExpectSameRecord(const DataGame& a, const DataGame& b, const std::string& what) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(a.ActualZoom), std::bit_cast<std::uint32_t>(b.ActualZoom)) << what;
    // With the zoom set to 0 in both copies, the comparison of the rest isn't spoilt by a NaN,
    // which is unequal to itself. The bit check above also tells -0.0 from 0.0, which == does not.
    DataGame a_zoomless = a, b_zoomless = b;
    a_zoomless.ActualZoom = b_zoomless.ActualZoom = 0;
    EXPECT_TRUE(a_zoomless == b_zoomless) << what;
}

// The name goes into the failure messages, since the tests run over the records in a loop.
struct NamedRecord {
    const char* what;
    DataGame record;
};

// Records for both the writing and the reading test. Each one must be encodable, so lone surrogate
// halves have no place here; they are tested on their own.
std::vector<NamedRecord> Records() {
    DataGame extremes = testing::PlayedRecord();
    extremes.GameVersion = std::numeric_limits<std::int32_t>::min();
    extremes.GlobalStars = std::numeric_limits<std::int32_t>::max();
    extremes.TotalLevelDone = {std::numeric_limits<std::int32_t>::max(), -1, 0,
                               std::numeric_limits<std::int32_t>::min()};
    extremes.AdNumber = -1;
    extremes.LastRateDate = DateTime{DateTime::kMaxTicks, DateTimeKind::Utc};
    extremes.ActualZoom = std::numeric_limits<float>::quiet_NaN();
    for (auto& row : extremes.LevelIds) row.fill(std::numeric_limits<std::int32_t>::min());
    // The last cell of the 4 by 450 grid differs from the rest, so a grid cut short or written in
    // another order shows.
    extremes.LevelIds[3][449] = std::numeric_limits<std::int32_t>::max();
    extremes.PlaceRepTab[0].assign(10, std::numeric_limits<std::int32_t>::max());

    DataGame odd = testing::NewProgressRecord();
    // Six rows chosen by size and by UTF-8 length: no chars, one, a lone pair, pairs inside and at
    // the end of a row, and 17 chars, one too many for an array of 16. The last row has the edges
    // of the one, two and three byte forms.
    odd.RepTab = {
        u"", u"a", u"😀", u"ab😀cd😀", std::u16string(17, u'ã'), u"\u0001\u007f\u0080\u07ff\u0800\uffff"};
    odd.ClavTab = {u"x", u"yz", u"abc"};  // three lists in four: one null after them
    // The sizes 0, 1 and 5 cover an empty list, a partly filled array of 4 and the step to an
    // array of 8.
    odd.PlaceRepTab = {{}, {7}, {1, 2, 3, 4, 5}};
    // Arrays double from 4, so 257 lists sit in one of 512 and leave 512 - 257 = 255 nulls. The
    // stream has separate records for one null, for a run counted in one byte and for a run
    // counted in four; this record, the one above and the one below need one kind each.
    odd.PlaceClavTab.assign(257, {});  // 255 nulls after them, the most one byte counts
    odd.TutoStep = {false, true, false, true, false};
    odd.ActualZoom = -0.0f;

    DataGame many_lists;
    // 768 lists sit in an array of 1024, and 1024 - 768 = 256.
    many_lists.PlaceClavTab.assign(768, {99});  // 256 nulls after them, past one byte's count
    many_lists.RepTab.assign(1, std::u16string(1000, u'z'));

    // In the stream the first object of a class carries the class's layout and later ones refer
    // back to it. With RepTab and PlaceRepTab empty, that first object belongs to another member
    // than usual.
    DataGame only_keyboards;  // the first char list is a keyboard, the first int list a PlaceClavTab entry
    only_keyboards.ClavTab = {u"abcdefghijkl"};
    only_keyboards.PlaceClavTab = {{1, 2}};

    return {{"fresh", DataGame{}},
            {"new progress", testing::NewProgressRecord()},
            {"played", testing::PlayedRecord()},
            {"extremes", extremes},
            {"odd sizes", odd},
            {"many lists", many_lists},
            {"only keyboards", only_keyboards}};
}

TEST(DataGameDirect, WritesTheBytesOfTheDocumentPath) {
    for (const auto& [what, record] : Records()) {
        // Both writers are called by name, so the comparison doesn't depend on which path
        // EncodeDataGame takes.
        auto direct = EncodeDataGameDirect(record);
        auto general = EncodeDataGameThroughDocument(record);
        ASSERT_TRUE(direct && general) << what;
        EXPECT_EQ(*direct, *general) << what;
    }
}

TEST(DataGameDirect, FailsWhereTheDocumentPathFails) {
    struct Case {
        const char* what;
        std::function<void(DataGame&)> change;
    };
    // Half a surrogate pair has no UTF-8 form, so neither writer can put these rows into a char
    // array.
    const Case cases[] = {
        {"lone high half in an answer row", [](DataGame& r) { r.RepTab[2][9] = u'\xd800'; }},
        {"lone low half in a keyboard", [](DataGame& r) { r.ClavTab[0][0] = u'\xdc00'; }},
        {"halves in both, the answer row met first",
         [](DataGame& r) {
             // The keyboard is damaged first here, but RepTab comes before ClavTab in the record.
             // Equal messages require both writers to meet the damage in the same order.
             r.ClavTab[0][3] = u'\xd800';
             r.RepTab[3][5] = u'\xdfff';
         }},
    };
    for (const Case& test : cases) {
        DataGame record = testing::PlayedRecord();
        test.change(record);
        auto direct = EncodeDataGameDirect(record);
        auto general = EncodeDataGameThroughDocument(record);
        ASSERT_FALSE(direct) << test.what;
        ASSERT_FALSE(general) << test.what;
        EXPECT_EQ(direct.error().message, general.error().message) << test.what;
    }
}

TEST(DataGameDirect, ReadsWhatTheGameWritesAsTheGeneralReaderDoes) {
    for (const auto& [what, record] : Records()) {
        auto bytes = EncodeDataGame(record);
        ASSERT_TRUE(bytes) << what;
        // An empty optional carries no error; it means the stream is left to the general reader.
        // For the game's own layout that would give the right record too, just not by the direct
        // path, so the test insists on a value.
        std::optional<DataGame> direct = DecodeDataGameDirect(*bytes);
        auto general = DecodeDataGameThroughDocument(*bytes);
        ASSERT_TRUE(direct) << what << ": the game's own layout must take the direct path";
        ASSERT_TRUE(general) << what << ": " << general.error().message;
        ExpectSameRecord(*direct, *general, what);
        // Comparing with the original as well catches a mistake that both readers share.
        ExpectSameRecord(*direct, record, what);
    }
}

// The save files kept as fuzzing seeds: the game's own and Mono's.
TEST(DataGameDirect, ReadsTheSeedSavesAsTheGeneralReaderDoes) {
    int files = 0, direct_files = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(QUORP_SOURCE_DIR) + "/fuzz/corpus/save_reader")) {
        const std::string name = entry.path().filename().string();
        auto bytes = ReadWholeFile(entry.path().string());
        ASSERT_TRUE(bytes) << name;
        ++files;
        auto general = DecodeDataGameThroughDocument(*bytes);
        std::optional<DataGame> direct = DecodeDataGameDirect(*bytes);
        // Only these files are bound to take the direct path. Others may be left to the general
        // reader, and then there is nothing to compare.
        if (name.starts_with("game-")) {
            EXPECT_TRUE(direct) << name << ": the game's own layout";
        }
        if (!direct) continue;
        ++direct_files;
        ASSERT_TRUE(general) << name << ": " << general.error().message;
        ExpectSameRecord(*direct, *general, name);
    }
    // The lower bounds keep the test from passing on an empty folder, or when the direct reader
    // declines nearly everything.
    EXPECT_GE(files, 5);
    EXPECT_GE(direct_files, 2);
}

// A played record's document, changed and written by the general writer.
std::vector<std::uint8_t> WrittenWith(const std::function<void(Document&, ClassObject&)>& change,
                                      const DataGame& record = testing::PlayedRecord()) {
    // The change gets the document and its root object, and edits them in place before the bytes
    // are written. A failed write gives an empty vector, which the callers check for before they
    // use the bytes.
    Document document = DataGameToDocument(record);
    change(document, std::get<ClassObject>(document.objects.at(document.root)));
    auto bytes = Write(document);
    return bytes ? *bytes : std::vector<std::uint8_t>{};
}

// Follows the reference at position `at` of an object's values to the object itself. A value that
// is no reference, or a T of the wrong kind, throws.
template <class T>
T& Member(Document& document, const ClassObject& object, int at) {
    return std::get<T>(document.objects.at(std::get<Reference>(object.values[at]).id));
}
// Entry `at` of the list of lists of member `member`.
ClassObject& InnerList(Document& document, const ClassObject& root, int member, int at) {
    // Goes from the member to the outer list, from there to its array of items (value 0), and
    // through entry `at` to the inner list. The entry must be a reference, so the nulls after the
    // last list are out of reach.
    auto& outer = Member<ClassObject>(document, root, member);
    const Value& entry = Member<ObjectArray>(document, outer, 0).items[at];
    return std::get<ClassObject>(document.objects.at(std::get<Reference>(entry).id));
}
// Positions in the record's member order, used to index its values without a search by name. They
// have to follow if a member is added or moved.
constexpr int kRepTab = 3, kClavTab = 4, kPlaceClavTab = 6, kLastRateDate = 14;

// Streams in the game's layout where the lists were made otherwise than by Add, and streams the
// game never writes: the direct reader may take the first kind, and either way the two paths agree.
TEST(DataGameDirect, AgreesWithTheGeneralReaderOnOtherStreams) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool direct;  // whether the direct path takes it
    };
    const Case cases[] = {
        {"another _version", WrittenWith([](Document& d, ClassObject& root) {
             // Value 2 of a list is its version, a count of changes that has no part in the
             // contents, so any number is taken.
             Member<ClassObject>(d, root, kRepTab).values[2] = Primitive{PrimitiveType::Int32, 77};
         }),
         true},
        {"an inner list's capacity exactly its size", WrittenWith([](Document& d, ClassObject& root) {
             auto& items = Member<PrimitiveArray>(d, InnerList(d, root, kClavTab, 0), 0);
             // A keyboard of 12 chars normally sits in an array of 16. Cutting the values and the
             // length to 12 leaves no spare room, and the size still fits.
             items.values.resize(12);
             items.lengths = {12};
         }),
         true},
        {"chars after the size of a row", WrittenWith([](Document& d, ClassObject& root) {
             auto& items = Member<PrimitiveArray>(d, InnerList(d, root, kRepTab, 1), 0);
             // The row has 10 chars, so 12 and 15 lie in the spare part of its array and must not
             // reach the record. The é takes two bytes, so the array is longer in bytes than in
             // chars.
             items.values[12] = u'é';
             items.values[15] = u'q';
         }),
         true},
        {"a row with a surrogate pair cut by its size",
         WrittenWith(
             [](Document& d, ClassObject& root) {
                 auto& row = InnerList(d, root, kRepTab, 0);
                 // The array holds a, b, the pair and more, but a size of 3 ends the row after the
                 // pair's first half. The pair is whole in the stream, so the row is accepted and
                 // both readers must keep that lone half.
                 row.values[1] = row.values[2] = Primitive{PrimitiveType::Int32, 3};
             },
             [] {
                 DataGame r = testing::PlayedRecord();
                 r.RepTab[0] = u"ab😀cdefgh";
                 return r;
             }()),
         true},
        {"the record in another library", WrittenWith([](Document&, ClassObject& root) {
             auto layout = std::make_shared<ClassLayout>(*root.layout);
             layout->library = "Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
             root.layout = layout;
         }),
         false},
        {"members in another order", WrittenWith([](Document&, ClassObject& root) {
             auto layout = std::make_shared<ClassLayout>(*root.layout);
             // Only the names change places, while types and values stay. A reader going by
             // position would give the two members each other's values, so the direct path must
             // decline.
             std::swap(layout->member_names[0], layout->member_names[1]);
             root.layout = layout;
         }),
         false},
        {"two members sharing one list",
         WrittenWith([](Document&, ClassObject& root) { root.values[kClavTab] = root.values[kRepTab]; }),
         false},
        {"a date of kind 3", WrittenWith([](Document&, ClassObject& root) {
             // The top two bits give kind 3 and the rest 12345 ticks. Both readers accept this
             // kind and must give the same date.
             root.values[kLastRateDate] =
                 Primitive{PrimitiveType::DateTime, (std::uint64_t{3} << 62) | 12345};
         }),
         true},
    };
    for (const Case& test : cases) {
        ASSERT_FALSE(test.bytes.empty()) << test.what;
        std::optional<DataGame> direct = DecodeDataGameDirect(test.bytes);
        auto general = DecodeDataGameThroughDocument(test.bytes);
        // The general reader has to accept each of these streams, including those the direct one
        // declines. DecodeDataGame must then give the same record by whichever path.
        ASSERT_TRUE(general) << test.what << ": " << general.error().message;
        EXPECT_EQ(direct.has_value(), test.direct) << test.what;
        if (direct) ExpectSameRecord(*direct, *general, test.what);
        auto decoded = DecodeDataGame(test.bytes);
        ASSERT_TRUE(decoded) << test.what;
        ExpectSameRecord(*decoded, *general, test.what);
    }
}

// Streams in the game's layout that the general reader refuses: the direct reader must leave them
// to it, and the reason is the general reader's.
TEST(DataGameDirect, LeavesWhatTheGeneralReaderRefusesToIt) {
    DataGame many_lists;
    // Each list counts as two objects, itself and its array: 50,000 * 2 is already 100,000, and
    // the 14 others pass the limit.
    many_lists.PlaceClavTab.assign(50'000, {});  // 100'014 objects with the library
    DataGame long_row = testing::PlayedRecord();
    // 14 letters and a pair make 16 units, so the pair fills the last two places of the array.
    long_row.RepTab[0] = u"abcdefghijklmn😀";
    // A list of 10 in an array of 16 units, the pair last.
    std::vector<std::uint8_t> pair_cut = WrittenWith(
        [](Document& d, ClassObject& root) {
            auto& row = InnerList(d, root, kRepTab, 0);
            // The size is lowered to 10 so that it still fits when the array is said to have 15
            // units; only the cut pair is then wrong.
            row.values[1] = row.values[2] = Primitive{PrimitiveType::Int32, 10};
        },
        long_row);
    {
        // The row's array record says 15 units: the pair runs past its end.
        const std::string_view text(reinterpret_cast<const char*>(pair_cut.data()), pair_cut.size());
        const std::size_t row_at = text.find("abcdefghijklmn");
        ASSERT_NE(row_at, std::string_view::npos);
        // Before the chars stand the array's length in four bytes, lowest first, and one byte for
        // the type, so the low byte of the length is 5 back. Checking for 16 proves the right byte
        // was found. With 15, the 14 letters leave room for one unit, and the pair needs two.
        ASSERT_EQ(pair_cut[row_at - 5], 16);
        pair_cut[row_at - 5] = 15;
    }
    std::vector<std::uint8_t> bad_utf8 = *EncodeDataGame(testing::PlayedRecord());
    {
        const std::string_view text(reinterpret_cast<const char*>(bad_utf8.data()), bad_utf8.size());
        const std::size_t heart = text.find("c\xc5\x93ur$");
        ASSERT_NE(heart, std::string_view::npos);
        // heart + 1 is the lead byte C5 and heart + 2 its continuation 93; a space can't continue
        // a character.
        bad_utf8[heart + 2] = 0x20;  // a lead byte without its continuation
    }
    std::vector<std::uint8_t> trailing = *EncodeDataGame(testing::PlayedRecord());
    trailing.push_back(0);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"too many objects", *EncodeDataGame(many_lists), "more than 100000 objects"},
        {"too many array items", WrittenWith([](Document& d, ClassObject& root) {
             auto& items = Member<ObjectArray>(d, Member<ClassObject>(d, root, kPlaceClavTab), 0);
             // The limit counts the items of all arrays together. This one holds exactly
             // 1,000,000, which isn't too many by itself; the record's other arrays take the sum
             // past it.
             items.items.resize(1'000'000, Null{});
             items.lengths = {1'000'000};
         }),
         "more than 1000000 array items"},
        {"a date out of range", WrittenWith([](Document&, ClassObject& root) {
             root.values[kLastRateDate] = Primitive{PrimitiveType::DateTime, (std::uint64_t{1} << 62) - 1};
         }),
         "date-time ticks out of range"},
        {"a row longer than its array", WrittenWith([](Document& d, ClassObject& root) {
             InnerList(d, root, kRepTab, 2).values[1] = Primitive{PrimitiveType::Int32, 17};
         }),
         "has a size of 17 for 16 items"},
        {"a negative size", WrittenWith([](Document& d, ClassObject& root) {
             Member<ClassObject>(d, root, kClavTab).values[1] =
                 Primitive{PrimitiveType::Int32, std::uint64_t(-1)};
         }),
         "has a size of -1"},
        {"a surrogate pair past the end of its array", pair_cut, "surrogate pair runs past the end"},
        {"invalid UTF-8 in a row", bad_utf8, "invalid UTF-8"},
        {"a byte after the message end", trailing, "1 bytes after the message end"},
    };
    for (const Case& test : cases) {
        ASSERT_FALSE(test.bytes.empty()) << test.what;
        // The direct reader must decline without a record. DecodeDataGame then goes to the general
        // reader, and its message is the one compared.
        EXPECT_FALSE(DecodeDataGameDirect(test.bytes)) << test.what;
        auto decoded = DecodeDataGame(test.bytes);
        ASSERT_FALSE(decoded) << test.what;
        EXPECT_NE(decoded.error().message.find(test.reason), std::string::npos)
            << test.what << ": " << decoded.error().message;
    }
}

// Every byte of a saved record outside the level grid, set to other values: whatever the direct
// reader takes, the general reader takes as the same record.
TEST(DataGameDirect, TakesNoChangedStreamTheGeneralReaderReadsOtherwise) {
    DataGame record = testing::PlayedRecord();
    // An empty list and one of three ints put inner lists of different sizes among the bytes that
    // are changed.
    record.PlaceClavTab = {{}, {3, 4, 5}};
    const std::vector<std::uint8_t> saved = *EncodeDataGame(record);
    const std::size_t grid_bytes = sizeof record.LevelIds;
    // The grid is the one run of 7200 zero bytes.
    std::size_t grid_at = 0;
    // Counts zeros in a row and starts again at any other byte. The index moves on after each
    // count, so the loop ends one past the 7200th zero, and taking grid_bytes off gives the start
    // of the grid.
    for (std::size_t zeros = 0; grid_at < saved.size() && zeros < grid_bytes; ++grid_at)
        zeros = saved[grid_at] == 0 ? zeros + 1 : 0;
    // Proves that the run was found and that bytes follow it, so the jump over the grid below
    // lands inside the stream.
    ASSERT_LT(grid_at, saved.size());
    grid_at -= grid_bytes;
    int taken = 0;
    for (std::size_t at = 0; at < saved.size(); ++at) {
        // Skips the grid in one jump: 7200 more bytes with up to four values each would mostly
        // repeat the same test of a plain number.
        if (at == grid_at) at += grid_bytes;
        // Flipping the lowest and the highest bit gives a near and a far value, and 0 and 255 are
        // the ends of the range. A value equal to the saved byte is skipped, as it would change
        // nothing.
        for (std::uint8_t value : {std::uint8_t(saved[at] ^ 1), std::uint8_t(saved[at] ^ 0x80),
                                   std::uint8_t(0), std::uint8_t(0xff)}) {
            if (value == saved[at]) continue;
            std::vector<std::uint8_t> changed = saved;
            changed[at] = value;
            std::optional<DataGame> direct = DecodeDataGameDirect(changed);
            // Declining is always allowed; only a stream the direct reader takes has to be taken
            // by the general reader with the same result.
            if (!direct) continue;
            ++taken;
            auto general = DecodeDataGameThroughDocument(changed);
            ASSERT_TRUE(general) << "byte " << at << " set to " << int(value) << ": "
                                 << general.error().message;
            ExpectSameRecord(*direct, *general,
                             "byte " + std::to_string(at) + " set to " + std::to_string(value));
        }
    }
    // If no changed stream were taken, the comparisons above would not have run at all.
    EXPECT_GT(taken, 0);
}

}  // namespace
}  // namespace quorp
