/*
 * Builds Documents in memory and checks what Write makes of them: exact bytes for one small class,
 * a round trip through Read for a larger graph, and an error for content that contradicts itself.
 * A Document maps ids to objects and names its root; the objects point at each other by id, and
 * those of one class share a ClassLayout. The ids in the tests are arbitrary, since Write numbers
 * the objects anew.
 */
#include "game/save/nrbf/writer.h"

#include <gtest/gtest.h>

#include "game/save/nrbf/reader.h"
#include "stream_bytes.h"

namespace quorp::nrbf {
namespace {

using testing::StreamBytes;

TypeInfo Int32Type() {
    return {BinaryType::Primitive, PrimitiveType::Int32, {}, {}};
}
// The format stores nothing further for an Object member, so Int32 merely fills the field.
TypeInfo ObjectType() {
    return {BinaryType::Object, PrimitiveType::Int32, {}, {}};
}

TEST(NrbfWriter, WritesWhatBinaryFormatterWritesForASmallClass) {
    auto layout = std::make_shared<const ClassLayout>(ClassLayout{"Lib", "C", {"x"}, {Int32Type()}});
    Document document;
    document.objects.emplace(7, ClassObject{layout, {Primitive{PrimitiveType::Int32, 3}}});
    document.root = 7;
    auto bytes = Write(document);
    ASSERT_TRUE(bytes) << bytes.error().message;
    // Ids start at 1 for the root; the library takes the next one.
    EXPECT_EQ(*bytes, StreamBytes().Header().Library(2, "Lib").IntClass(1, 3).End().bytes);
}

TEST(NrbfWriter, RoundTripsSharedObjectsNullRunsGridsAndSurrogatePairs) {
    auto node = std::make_shared<const ClassLayout>(
        ClassLayout{"Lib",
                    "Node",
                    {"value", "next", "label"},
                    {Int32Type(), ObjectType(), {BinaryType::String, PrimitiveType::Int32, {}, {}}}});
    Document document;
    document.root = 10;
    document.objects.emplace(10, ObjectArray{ObjectType(), {300}, {}});
    auto& items = std::get<ObjectArray>(document.objects[10]).items;
    // Slots 2 to 298 stay null, a run of 297, more than the one-byte count of a short run can
    // hold.
    items.resize(300, Null{});
    items[0] = Reference{11};
    items[1] = Reference{11};  // the same object twice
    items[299] = Reference{14};
    // A cycle through two objects of one class: its metadata is reused for the second.
    document.objects.emplace(
        11, ClassObject{node, {Primitive{PrimitiveType::Int32, 1}, Reference{12}, Reference{13}}});
    document.objects.emplace(
        12, ClassObject{node, {Primitive{PrimitiveType::Int32, 2}, Reference{11}, Reference{13}}});
    document.objects.emplace(13, String{"shared label"});
    // A 2 by 2 grid stored row by row; the surrogate pair starts at the end of the first row and
    // ends in the second, and must still be written as one four-byte character.
    document.objects.emplace(14, PrimitiveArray{PrimitiveType::Char, {2, 2}, {u'é', 0xd83d, 0xde00, u'ß'}});

    auto bytes = Write(document);
    ASSERT_TRUE(bytes) << bytes.error().message;
    auto read = Read(*bytes);
    ASSERT_TRUE(read) << read.error().message;
    auto again = Write(*read);
    ASSERT_TRUE(again);
    // The ids of the first document are gone after writing, so the check is that a second pass
    // gives the same bytes.
    EXPECT_EQ(*again, *bytes);

    const auto& array = std::get<ObjectArray>(*read->Find(read->root));
    ASSERT_EQ(array.items.size(), 300u);
    EXPECT_EQ(array.items[0], array.items[1]);
    const auto* first = read->FindAs<ClassObject>(array.items[0]);
    const auto* second = read->FindAs<ClassObject>(first->values[1]);
    ASSERT_NE(second, nullptr);
    // Compares the pointers: both objects share one layout, as read from the reused metadata.
    EXPECT_EQ(second->layout, first->layout);
    EXPECT_EQ(second->values[1], array.items[0]);
    EXPECT_EQ(read->FindAs<String>(second->values[2])->utf8, "shared label");
    const auto* grid = read->FindAs<PrimitiveArray>(array.items[299]);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->lengths, (std::vector<std::int32_t>{2, 2}));
    EXPECT_EQ(grid->values, (std::vector<std::uint64_t>{u'é', 0xd83d, 0xde00, u'ß'}));
}

TEST(NrbfWriter, RefusesDocumentsThatDoNotHoldTogether) {
    auto layout = std::make_shared<const ClassLayout>(ClassLayout{"Lib", "C", {"x"}, {Int32Type()}});
    struct Case {
        const char* what;
        Object root;
        const char* reason;
    };
    // A Single in an Int32 slot is refused though both take four bytes; lengths 2 and 2 call for 4
    // items where 3 are given; 0xd800 needs a low surrogate after it to become UTF-8.
    const Case cases[] = {
        {"primitive member without a value", ClassObject{layout, {Null{}}}, "needs a System.Int32"},
        {"value of another type", ClassObject{layout, {Primitive{PrimitiveType::Single, 0}}},
         "needs a System.Int32"},
        {"missing reference", ObjectArray{ObjectType(), {1}, {Reference{99}}}, "missing object 99"},
        {"lengths and items disagree", PrimitiveArray{PrimitiveType::Int32, {2, 2}, {1, 2, 3}}, "3 items"},
        {"half a surrogate pair", PrimitiveArray{PrimitiveType::Char, {1}, {0xd800}},
         "half of a surrogate pair"},
    };
    for (const Case& test : cases) {
        Document document;
        document.objects.emplace(1, test.root);
        auto bytes = Write(document);
        ASSERT_FALSE(bytes) << test.what;
        EXPECT_NE(bytes.error().message.find(test.reason), std::string::npos)
            << test.what << ": " << bytes.error().message;
    }
}

}  // namespace
}  // namespace quorp::nrbf
