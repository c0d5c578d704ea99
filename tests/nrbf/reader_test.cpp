/*
 * Feeds small hand-built streams to Read and checks either the Document that comes out or the text
 * of the error. StreamBytes appends records in stream order, so each chain of calls has to supply
 * the fields the record before it announced. Objects are then looked up by id, with FindAs
 * following a reference held in a member or an array item. The later tests go at the limits on
 * depth, objects and array items, from both sides.
 */
#include "game/save/nrbf/reader.h"

#include <gtest/gtest.h>

#include "stream_bytes.h"

namespace quorp::nrbf {
namespace {

using testing::StreamBytes;

// IntClass and ObjectClass both name library 2, so this record has to come before them; without it
// the reader stops with "unknown library id 2".
StreamBytes WithLibrary() {
    return StreamBytes().Header().Library(2, "Lib");
}

TEST(NrbfReader, ResolvesForwardReferencesAndReusedMetadata) {
    // Root 1 refers to object 5, which comes later and reuses the metadata of object 3.
    const auto bytes = WithLibrary()
                           .ObjectClass(1)
                           .Reference(5)
                           .IntClass(3, 7)
                           .Byte(1)
                           .Int32(5)
                           .Int32(3)
                           .Int32(-42)  // ClassWithId
                           .End()
                           .bytes;
    auto document = Read(bytes);
    ASSERT_TRUE(document) << document.error().message;
    const auto* root = std::get_if<ClassObject>(document->Find(1));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->layout->library, "Lib");
    // Member 0 holds the reference to 5, and FindAs goes through it to the object itself.
    const auto* target = document->FindAs<ClassObject>(root->values[0]);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->layout->name, "C");
    // The value is kept in 64 bits, sign-extended: -42 is 0xffffffffffffffd6, and the cast takes
    // the low 32 bits back.
    EXPECT_EQ(static_cast<std::int32_t>(std::get<Primitive>(target->values[0]).bits), -42);
}

// The records must fill the six slots exactly: one string, three nulls from a single run, one
// reference and one boxed number make 1 + 3 + 1 + 1.
TEST(NrbfReader, AcceptsNullsStringsAndBoxedPrimitivesInObjectArrays) {
    const auto bytes = StreamBytes()
                           .Header()
                           .Byte(16)
                           .Int32(1)
                           .Int32(6)  // ArraySingleObject of 6
                           .Byte(6)
                           .Int32(2)
                           .String("é")  // string in place
                           .Byte(13)
                           .Byte(3)       // three nulls
                           .Reference(2)  // the same string again
                           .Byte(8)
                           .Byte(8)
                           .Int32(5)  // a boxed Int32
                           .End()
                           .bytes;
    auto document = Read(bytes);
    ASSERT_TRUE(document) << document.error().message;
    const auto& array = std::get<ObjectArray>(*document->Find(1));
    ASSERT_EQ(array.items.size(), 6u);
    // A string written in place is an object with an id of its own, 2 here, which is what lets the
    // later reference find it.
    EXPECT_EQ(document->FindAs<String>(array.items[0])->utf8, "é");
    EXPECT_TRUE(std::holds_alternative<Null>(array.items[3]));
    EXPECT_EQ(array.items[4], Value(Reference{2}));
    EXPECT_EQ(array.items[5], Value(Primitive{PrimitiveType::Int32, 5}));
}

struct Rejected {
    const char* what;
    std::vector<std::uint8_t> bytes;
    // Matched as a substring, so the message may carry more text around it.
    const char* reason;
};

// Makes a chain of depth + 1 objects, each the only member value of the one before. Object 1
// brings the class metadata and the rest, ids 2 to depth + 1, reuse it; a null closes the
// innermost.
std::vector<std::uint8_t> DeeplyNested(int depth) {
    StreamBytes stream = WithLibrary();
    stream.ObjectClass(1);
    for (int i = 0; i < depth; ++i) stream.Byte(1).Int32(i + 2).Int32(1);  // ClassWithId of "N", nested
    stream.Byte(10);
    return stream.End().bytes;
}

// Each string is a separate top-level object of six bytes, with ids from 1 up. Id 1 is the
// header's default root, so count has to be at least 1 for a stream that reads.
std::vector<std::uint8_t> ManyObjects(int count) {
    StreamBytes stream = StreamBytes().Header();
    for (int i = 1; i <= count; ++i) stream.Byte(6).Int32(i).String("");
    return stream.End().bytes;
}

// An array of each fixed-size type holds the bits a boxed value of that type has: booleans 0 or 1,
// signed integers sign-extended, the rest as stored.
TEST(NrbfReader, ArrayItemsReadAsBoxedValuesOfTheirType) {
    struct Case {
        PrimitiveType type;
        std::uint64_t all_ones;  // the bits of a value whose bytes are all 0xff
    };
    // Char has no row because its items are UTF-8 and vary in length, which would break the
    // offsets computed below.
    const Case cases[] = {
        {PrimitiveType::Boolean, 1},
        {PrimitiveType::Byte, 0xff},
        {PrimitiveType::SByte, ~std::uint64_t{0}},
        {PrimitiveType::Int16, ~std::uint64_t{0}},
        {PrimitiveType::UInt16, 0xffff},
        {PrimitiveType::Int32, ~std::uint64_t{0}},
        {PrimitiveType::UInt32, 0xffff'ffff},
        {PrimitiveType::Single, 0xffff'ffff},
        {PrimitiveType::Int64, ~std::uint64_t{0}},
        {PrimitiveType::UInt64, ~std::uint64_t{0}},
        {PrimitiveType::Double, ~std::uint64_t{0}},
        {PrimitiveType::TimeSpan, ~std::uint64_t{0}},
    };
    for (const Case& test : cases) {
        const int size = PrimitiveSize(test.type);
        const auto code = static_cast<std::uint8_t>(test.type);
        StreamBytes array = StreamBytes().Header().Byte(15).Int32(1).Int32(3).Byte(code);
        // 0xff.., then 0x02 0x00.., then 0x80 in the top byte.
        for (int i = 0; i < size; ++i) array.Byte(0xff);
        // The low byte comes first, so integers read 2 here; for a Boolean it is a byte that is
        // neither 0 nor 1.
        for (int i = 0; i < size; ++i) array.Byte(i == 0 ? 2 : 0);
        // Only the top bit is set: an Int32 becomes 0xffffffff80000000 while a UInt32 stays
        // 0x80000000.
        for (int i = 0; i < size; ++i) array.Byte(i == size - 1 ? 0x80 : 0);
        // End adds its byte after the items, so the offsets used below still hold.
        auto document = Read(array.End().bytes);
        ASSERT_TRUE(document) << PrimitiveTypeName(test.type) << ": " << document.error().message;
        const auto& values = std::get<PrimitiveArray>(*document->Find(1)).values;
        ASSERT_EQ(values.size(), 3u);
        EXPECT_EQ(values[0], test.all_ones) << PrimitiveTypeName(test.type);
        for (std::size_t at = 0; at < 3; ++at) {
            // The same value boxed: an object array of one item, where record 8 gives the type
            // code and then the raw bytes.
            StreamBytes boxed = StreamBytes().Header().Byte(16).Int32(1).Int32(1).Byte(8).Byte(code);
            // For Int32 the second item starts at 27 + 1 * 4 = 31.
            const std::size_t first = 27 + at * size;  // the header is 17 bytes, the array's own 10
            boxed.bytes.insert(boxed.bytes.end(), array.bytes.begin() + first,
                               array.bytes.begin() + first + size);
            auto one = Read(boxed.End().bytes);
            ASSERT_TRUE(one) << PrimitiveTypeName(test.type) << ": " << one.error().message;
            const auto& item = std::get<ObjectArray>(*one->Find(1)).items[0];
            EXPECT_EQ(std::get<Primitive>(item).bits, values[at])
                << PrimitiveTypeName(test.type) << " " << at;
        }
    }
}

TEST(NrbfReader, RejectsMalformedStreamsWithAReason) {
    // Several rows turn on one number. Length bytes ff ff ff ff 07 decode, seven bits each, to
    // 0x7fffffff, far more than the stream holds, while a last byte of 7f would need 35 bits. Huge
    // counts have to fail against the bytes left or the item budget, not by an attempt to allocate
    // them. The bytes ed a0 80 spell U+D800, a lone surrogate, and f0 9f 98 80 is one character of
    // two UTF-16 units, which an array of one item cannot hold.
    const Rejected cases[] = {
        {"empty input", {}, "truncated in header"},
        {"not a header", StreamBytes().Byte(1).bytes, "not a serialization header"},
        {"future version", StreamBytes().Byte(0).Int32(1).Int32(-1).Int32(2).Int32(0).bytes,
         "unsupported format version"},
        {"no message end", WithLibrary().IntClass(1, 0).bytes, "truncated in record"},
        {"unknown record type", WithLibrary().Byte(42).bytes, "unexpected record type 42"},
        {"method call record", WithLibrary().Byte(21).bytes, "unexpected record type 21"},
        {"reference at the top", WithLibrary().Reference(1).bytes, "unexpected record type 9"},
        {"class without member types", WithLibrary().Byte(3).bytes, "without member types"},
        {"huge string length",
         StreamBytes().Header().Byte(6).Int32(1).Bytes({0xff, 0xff, 0xff, 0xff, 0x07}).bytes,
         "truncated in string"},
        {"string length over 5 bytes",
         StreamBytes().Header().Byte(6).Int32(1).Bytes({0xff, 0xff, 0xff, 0xff, 0x7f}).bytes, "bad length"},
        {"huge member count", WithLibrary().Byte(5).Int32(1).String("C").Int32(0x7fffffff).bytes,
         "truncated in member list"},
        {"negative member count", WithLibrary().Byte(5).Int32(1).String("C").Int32(-1).bytes,
         "negative member count"},
        {"huge primitive array", StreamBytes().Header().Byte(15).Int32(1).Int32(0x7fffffff).Byte(8).bytes,
         "truncated in array items"},
        {"huge object array",
         StreamBytes().Header().Byte(16).Int32(1).Int32(0x7fffffff).Byte(14).Int32(0x7fffffff).End().bytes,
         "more than 1000000 array items"},
        {"millions of nulls in five bytes",
         StreamBytes().Header().Byte(16).Int32(1).Int32(2'000'000).Byte(14).Int32(2'000'000).End().bytes,
         "more than 1000000 array items"},
        {"empty run of nulls", StreamBytes().Header().Byte(16).Int32(1).Int32(2).Byte(14).Int32(0).bytes,
         "empty run of nulls"},
        {"empty short run of nulls", StreamBytes().Header().Byte(16).Int32(1).Int32(2).Byte(13).Byte(0).bytes,
         "empty run of nulls"},
        {"huge rectangular array",
         StreamBytes()
             .Header()
             .Byte(7)
             .Int32(1)
             .Byte(2)
             .Int32(2)
             .Int32(0x7fffffff)
             .Int32(0x7fffffff)
             .Byte(0)
             .Byte(8)
             .bytes,
         "more than 1000000 array items"},
        {"array rank 0", StreamBytes().Header().Byte(7).Int32(1).Byte(0).Int32(0).bytes,
         "rank 0 out of range"},
        {"null run past the array",
         StreamBytes().Header().Byte(16).Int32(1).Int32(2).Byte(13).Byte(3).End().bytes,
         "past the end of an array"},
        {"null run as a member", WithLibrary().ObjectClass(1).Byte(13).Byte(2).End().bytes,
         "outside an array"},
        {"unknown primitive type", StreamBytes().Header().Byte(15).Int32(1).Int32(1).Byte(5).bytes,
         "unsupported primitive type 5"},
        {"unknown member type", WithLibrary().Byte(5).Int32(1).String("C").Int32(1).String("x").Byte(9).bytes,
         "unknown member type 9"},
        {"unknown library", StreamBytes().Header().IntClass(1, 0).End().bytes, "unknown library id 2"},
        {"duplicate library", WithLibrary().Library(2, "Other").bytes, "duplicate library id 2"},
        {"duplicate object id",
         StreamBytes().Header().Byte(6).Int32(1).String("a").Byte(6).Int32(1).String("b").End().bytes,
         "duplicate object id 1"},
        {"unknown metadata", WithLibrary().Byte(1).Int32(1).Int32(7).bytes, "unknown class metadata id 7"},
        {"missing referenced object", WithLibrary().ObjectClass(1).Reference(9).End().bytes,
         "reference to missing object 9"},
        {"missing root", StreamBytes().Header(4).Byte(6).Int32(1).String("").End().bytes,
         "root object 4 is missing"},
        {"bytes after the end", StreamBytes().Header().Byte(6).Int32(1).String("").End().Byte(0).bytes,
         "1 bytes after the message end"},
        {"invalid UTF-8 char",
         StreamBytes().Header().Byte(15).Int32(1).Int32(1).Byte(3).Byte(0xc0).End().bytes, "invalid UTF-8"},
        {"surrogate encoded in UTF-8",
         StreamBytes().Header().Byte(15).Int32(1).Int32(1).Byte(3).Bytes({0xed, 0xa0, 0x80}).End().bytes,
         "invalid UTF-8"},
        {"pair past a char array",
         StreamBytes()
             .Header()
             .Byte(15)
             .Int32(1)
             .Int32(1)
             .Byte(3)
             .Bytes({0xf0, 0x9f, 0x98, 0x80})
             .End()
             .bytes,
         "surrogate pair runs past"},
        {"lower bounds", StreamBytes().Header().Byte(7).Int32(1).Byte(3).Int32(1).Int32(1).Int32(5).bytes,
         "lower bounds"},
        {"nesting too deep", DeeplyNested(80), "nested deeper than 64"},
    };
    for (const Rejected& test : cases) {
        auto document = Read(test.bytes);
        // Stops here on a stream that reads, since there is then no error to ask for its message.
        ASSERT_FALSE(document) << test.what;
        EXPECT_NE(document.error().message.find(test.reason), std::string::npos)
            << test.what << ": " << document.error().message;
    }
}

// The bound is inclusive: 50 objects pass and the 51st is refused.
TEST(NrbfReader, LimitsTheNumberOfObjects) {
    EXPECT_TRUE(Read(ManyObjects(50), {.max_depth = 64, .max_objects = 50}));
    auto document = Read(ManyObjects(51), {.max_depth = 64, .max_objects = 50});
    ASSERT_FALSE(document);
    EXPECT_NE(document.error().message.find("more than 50 objects"), std::string::npos);
}

TEST(NrbfReader, ArraysMayHoldManyNullsWithinTheItemBudget) {
    // A .NET list made with a large capacity keeps its spare slots as one run of nulls.
    auto spare = [](std::int32_t count) {
        // The run takes five bytes whatever its count, so the stream stays at 32 bytes and its
        // size says nothing about the memory the items need.
        return StreamBytes().Header().Byte(16).Int32(1).Int32(count).Byte(14).Int32(count).End().bytes;
    };
    EXPECT_TRUE(Read(spare(500'000)));
    // Each null counts as an item, and this budget too is inclusive: 1,000 of 1,000 pass, 1,001 do
    // not.
    EXPECT_TRUE(Read(spare(1'000), {.max_array_items = 1'000}));
    EXPECT_FALSE(Read(spare(1'001), {.max_array_items = 1'000}));
}

TEST(NrbfReader, AcceptsNestingUpToTheLimit) {
    // 63 nested objects under the root make a chain of 64, the number the default limit names.
    EXPECT_TRUE(Read(DeeplyNested(63)));
}

}  // namespace
}  // namespace quorp::nrbf
