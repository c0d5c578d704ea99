/*
 * Checks that a save record survives encoding and decoding unchanged, and that damaged or
 * misshapen streams are refused with a reason that names the trouble. The refusal tests turn a
 * played record into a Document, change one thing in it, write it with the general writer and
 * decode the bytes. The change has to leave a document the writer accepts, so that the refusal
 * comes from decoding. Other tests look into the bytes for the type names and array sizes .NET
 * uses.
 */
#include "game/save/data_game_codec.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "game/save/nrbf/reader.h"
#include "game/save/nrbf/writer.h"
#include "save_fixtures.h"

namespace quorp {
namespace {

using namespace nrbf;

// The view is made with the size of the bytes, so zero bytes inside the stream don't end the
// search early.
bool Contains(const std::vector<std::uint8_t>& bytes, std::string_view text) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()).find(text) !=
           std::string_view::npos;
}

TEST(DataGameCodec, FreshRecordIsAsDescribed) {
    const DataGame fresh;
    EXPECT_EQ(fresh.TotalLevelDone, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
    // A fresh record has no rows at all, unlike the fixed arrays, which are there from the start
    // and filled with zeros.
    EXPECT_TRUE(fresh.RepTab.empty() && fresh.ClavTab.empty() && fresh.PlaceRepTab.empty() &&
                fresh.PlaceClavTab.empty());
    for (const auto& row : fresh.LevelIds) {
        for (std::int32_t id : row) EXPECT_EQ(id, 0);
    }
    EXPECT_EQ(fresh.TutoStep, (std::array<bool, 5>{}));
    EXPECT_EQ(fresh.LastRateDate, DateTime::MinValue);
    EXPECT_EQ(fresh.ActualZoom, 0.0f);
}

TEST(DataGameCodec, RoundTripsRecords) {
    DataGame extremes = testing::PlayedRecord();
    // Written as a subtraction because 2147483648 doesn't fit an int, so the lowest value can't be
    // spelled as one int literal.
    extremes.GameVersion = -2'147'483'647 - 1;
    extremes.GlobalStars = 2'147'483'647;
    extremes.LastRateDate = DateTime{DateTime::kMaxTicks, DateTimeKind::Utc};
    extremes.ActualZoom = -0.0f;
    extremes.PlaceClavTab = {{}, {1, 2, 3, 4, 5}};  // lists of any size, empty ones too
    extremes.RepTab.push_back(u"😀 ok");             // a character outside the basic plane
    for (const DataGame& record :
         {DataGame{}, testing::NewProgressRecord(), testing::PlayedRecord(), extremes}) {
        auto bytes = EncodeDataGame(record);
        ASSERT_TRUE(bytes) << bytes.error().message;
        auto decoded = DecodeDataGame(*bytes);
        ASSERT_TRUE(decoded) << decoded.error().message;
        EXPECT_EQ(*decoded, record);
    }
}

TEST(DataGameCodec, WritesTheNamesDotNetWrites) {
    auto bytes = EncodeDataGame(testing::PlayedRecord());
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(Contains(*bytes, "LoadSav+DataGame"));
    EXPECT_TRUE(Contains(*bytes, kGameLibrary));
    EXPECT_TRUE(Contains(*bytes, "System.Int32[,]"));
    // The expected name nests one List in another: the outer brackets hold the full name of List
    // of Char, and each level repeats its own assembly.
    EXPECT_TRUE(Contains(
        *bytes,
        "System.Collections.Generic.List`1[[System.Collections.Generic.List`1[[System.Char, mscorlib, "
        "Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]], mscorlib, "
        "Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]"));
    // "œ" is UTF-8 in the char arrays.
    EXPECT_TRUE(Contains(*bytes, "c\xc5\x93ur$"));
    // Lists keep spare capacity: the 10 answer chars sit in an array of 16.
    auto document = Read(*bytes);
    ASSERT_TRUE(document);
    bool found = false;
    // The loop asks for 16 of each char array, keyboards too: a list that doubles from 4 goes 4,
    // 8, 16, so both 10 and 12 chars end in 16. The flag found keeps the test from passing when
    // there is no char array.
    for (const auto& [id, object] : document->objects) {
        const auto* array = std::get_if<PrimitiveArray>(&object);
        if (array && array->type == PrimitiveType::Char) {
            EXPECT_EQ(array->lengths, std::vector<std::int32_t>{16});
            found = true;
        }
    }
    EXPECT_TRUE(found);
}

TEST(DataGameCodec, RejectsEveryTruncation) {
    auto bytes = EncodeDataGame(testing::PlayedRecord());
    ASSERT_TRUE(bytes);
    // Stops one short of the full size, so each strict prefix is tried, the empty one included,
    // and the complete stream is left out.
    for (std::size_t length = 0; length < bytes->size(); ++length) {
        auto decoded = DecodeDataGame(std::span(bytes->data(), length));
        ASSERT_FALSE(decoded) << "accepted " << length << " of " << bytes->size() << " bytes";
    }
}

// Rewrites one member of an encoded record and returns the reason the reader gives.
template <class Change>
std::string DecodeChanged(Change change) {
    // The layout is held through a shared pointer that other objects may use too, so the change
    // gets a copy, which is put in place afterwards; the values are changed directly in the
    // document.
    Document document = DataGameToDocument(testing::PlayedRecord());
    auto& record = std::get<ClassObject>(document.objects.at(document.root));
    auto layout = std::make_shared<ClassLayout>(*record.layout);
    change(document, *layout, record.values);
    record.layout = layout;
    auto bytes = Write(document);
    // A failed write comes back as text as well. It matches none of the expected reasons, so a
    // change the writer refuses shows up as a failed case, not as a refusal by the decoder.
    if (!bytes) return "write failed: " + bytes.error().message;
    auto decoded = DecodeDataGame(*bytes);
    return decoded ? "accepted" : decoded.error().message;
}

int At(const ClassLayout& layout, const char* name) {
    return layout.IndexOf(name);
}

// The object a member refers to.
Object& Target(Document& document, const std::vector<Value>& values, int at) {
    // Works only for a member that holds a reference to an object in the document: std::get throws
    // on another kind of value, and at throws on an unknown id.
    return document.objects.at(std::get<Reference>(values[at]).id);
}

TEST(DataGameCodec, RejectsRecordsOfTheWrongShape) {
    using Values = std::vector<Value>;
    // Each case is one change and a part of the message it must lead to. The message is searched
    // for the reason, so the text around it may vary.
    struct Case {
        const char* what;
        std::function<void(Document&, ClassLayout&, Values&)> change;
        const char* reason;
    };
    const Case cases[] = {
        {"missing member",
         [](Document&, ClassLayout& layout, Values& values) {
             const int at = At(layout, "ActualZoom");
             // Names, types and values are parallel lists, so the same index goes from all three;
             // otherwise the later members would be paired with the wrong values.
             layout.member_names.erase(layout.member_names.begin() + at);
             layout.member_types.erase(layout.member_types.begin() + at);
             values.erase(values.begin() + at);
         },
         "member ActualZoom is missing"},
        {"member of another type",
         [](Document&, ClassLayout& layout, Values& values) {
             const int at = At(layout, "GlobalStars");
             // The declared type and the value change together, so the stream agrees with itself
             // and only the record's own expectation is broken.
             layout.member_types[at].primitive = PrimitiveType::Int64;
             values[at] = Primitive{PrimitiveType::Int64, 5};
         },
         "member GlobalStars has the wrong type"},
        {"array of another type",
         [](Document& document, ClassLayout& layout, Values& values) {
             std::get<PrimitiveArray>(Target(document, values, At(layout, "TotalLevelDone"))).type =
                 PrimitiveType::UInt32;
         },
         "TotalLevelDone is not an array of System.Int32"},
        {"array of 3 levels",
         [](Document& document, ClassLayout& layout, Values& values) {
             auto& array = std::get<PrimitiveArray>(Target(document, values, At(layout, "TotalLevelDone")));
             // The length is lowered along with the values, so the array is well formed and just
             // one entry short: 3 instead of 4.
             array.values.pop_back();
             array.lengths = {3};
         },
         "TotalLevelDone holds 3 entries instead of 4"},
        {"grid of another shape",
         [](Document& document, ClassLayout& layout, Values& values) {
             // 450 by 4 holds the same 1800 entries as 4 by 450, so a check of the count alone
             // would let it pass.
             std::get<PrimitiveArray>(Target(document, values, At(layout, "LevelIds"))).lengths = {450, 4};
         },
         "LevelIds is not a 4 by 450 grid"},
        {"list that is not a list",
         [](Document& document, ClassLayout& layout, Values& values) {
             values[At(layout, "RepTab")] = values[At(layout, "TotalLevelDone")];
             (void)document;
         },
         "RepTab is not a list"},
        {"list of ints where chars belong",
         [](Document&, ClassLayout& layout, Values& values) {
             // Both members are lists of lists, so the outer list gives no cause for refusal; the
             // difference is met in the first entry, which is why the reason names ClavTab[0].
             values[At(layout, "ClavTab")] = values[At(layout, "PlaceRepTab")];
         },
         "ClavTab[0] is not a list of System.Char"},
        {"size beyond the capacity",
         [](Document& document, ClassLayout& layout, Values& values) {
             // In a list's values, 0 is the array of items, 1 the size and 2 the version. Here the
             // size says 9 while the array has 4 items.
             std::get<ClassObject>(Target(document, values, At(layout, "PlaceRepTab"))).values[1] =
                 Primitive{PrimitiveType::Int32, 9};
         },
         "PlaceRepTab has a size of 9 for 4 items"},
        {"null entry in a list",
         [](Document& document, ClassLayout& layout, Values& values) {
             auto& list = std::get<ClassObject>(Target(document, values, At(layout, "RepTab")));
             std::get<ObjectArray>(Target(document, list.values, 0)).items[2] = Null{};
         },
         "RepTab[2] is not a list"},
        {"list that contains itself",
         [](Document& document, ClassLayout& layout, Values& values) {
             auto& list = std::get<ClassObject>(Target(document, values, At(layout, "RepTab")));
             // Entry 0 refers back to the outer list. Decoding must refuse it by its kind;
             // following it without a check would go round forever.
             std::get<ObjectArray>(Target(document, list.values, 0)).items[0] = values[At(layout, "RepTab")];
         },
         "RepTab[0] is not a list of the expected kind"},
        {"date out of range",
         [](Document&, ClassLayout& layout, Values& values) {
             // The top two bits of the number are the kind and the lower 62 the ticks. This value
             // has kind 0 and all 62 tick bits set, which lies above DateTime::kMaxTicks.
             values[At(layout, "LastRateDate")] =
                 Primitive{PrimitiveType::DateTime, (std::uint64_t{1} << 62) - 1};
         },
         "date-time ticks out of range"},
    };
    for (const Case& test : cases) {
        const std::string reason = DecodeChanged(test.change);
        EXPECT_NE(reason.find(test.reason), std::string::npos) << test.what << ": " << reason;
    }
}

TEST(DataGameCodec, RejectsARootThatIsNotAClass) {
    Document document;
    // The root is a string that spells the class name, so the name alone must not be enough to be
    // taken for a record.
    document.objects.emplace(1, String{"LoadSav+DataGame"});
    auto bytes = Write(document);
    ASSERT_TRUE(bytes);
    auto decoded = DecodeDataGame(*bytes);
    ASSERT_FALSE(decoded);
    EXPECT_NE(decoded.error().message.find("root object is not a class"), std::string::npos);
}

TEST(DataGameCodec, AcceptsOtherLibraryAndClassNames) {
    Document document = DataGameToDocument(testing::PlayedRecord());
    auto& record = std::get<ClassObject>(document.objects.at(document.root));
    auto layout = std::make_shared<ClassLayout>(*record.layout);
    // Library and class name are changed but the members stay, and the record must come out equal:
    // neither name decides whether a save is read.
    layout->library = "Game, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null";
    layout->name = "Saves.DataGame";
    record.layout = layout;
    auto bytes = Write(document);
    ASSERT_TRUE(bytes);
    auto decoded = DecodeDataGame(*bytes);
    ASSERT_TRUE(decoded) << decoded.error().message;
    EXPECT_EQ(*decoded, testing::PlayedRecord());
}

TEST(DataGameCodec, RefusesToBlowSharedListsUp) {
    // 10000 entries that all refer to one list of 500 ints: far more entries than the file has bytes.
    DataGame record = testing::PlayedRecord();
    record.PlaceClavTab = {std::vector<std::int32_t>(500, 1)};
    Document document = DataGameToDocument(record);
    auto& root = std::get<ClassObject>(document.objects.at(document.root));
    // Index 6 is PlaceClavTab in the record's member order, and index 0 of the list is its array
    // of items.
    auto& list = std::get<ClassObject>(document.objects.at(std::get<Reference>(root.values[6]).id));
    auto& items = std::get<ObjectArray>(document.objects.at(std::get<Reference>(list.values[0]).id));
    const Value shared = items.items[0];
    // Each entry is a copy of the same reference, a few bytes in the stream, yet decoding would
    // make 10,000 * 500 = 5,000,000 ints of them.
    items.items.assign(10'000, shared);
    // The array's length and the list's size follow the new count; if they didn't, the stream
    // could be refused for a mismatch before the limit under test is reached.
    items.lengths = {10'000};
    list.values[1] = Primitive{PrimitiveType::Int32, 10'000};
    auto bytes = Write(document);
    ASSERT_TRUE(bytes);
    auto decoded = DecodeDataGame(*bytes);
    ASSERT_FALSE(decoded);
    EXPECT_NE(decoded.error().message.find("lists larger than the file"), std::string::npos)
        << decoded.error().message;
}

}  // namespace
}  // namespace quorp
