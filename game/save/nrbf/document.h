#pragma once
// The object graph of an MS-NRBF stream (.NET's BinaryFormatter format): every object is kept in
// one table by object id, and members and array items refer to objects by id. Strings, classes
// and arrays are objects; primitive values are stored in place.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorp::nrbf {

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// How a member or array item is typed in the class metadata.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,  // a class of the core library, named by its full type name
    Class = 4,        // a class of another library
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

struct TypeInfo {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Int32;  // for Primitive and PrimitiveArray
    std::string class_name;                          // for SystemClass and Class
    std::string library;                             // for Class

    friend bool operator==(const TypeInfo&, const TypeInfo&) = default;
};

// A primitive value as its raw bits: integers and booleans zero-extended (signed ones sign
// extended), floats by their IEEE bits, a char as its UTF-16 code unit, a DateTime raw.
struct Primitive {
    PrimitiveType type = PrimitiveType::Int32;
    std::uint64_t bits = 0;

    friend bool operator==(const Primitive&, const Primitive&) = default;
};

struct Null {
    friend bool operator==(const Null&, const Null&) = default;
};
struct Reference {
    std::int32_t id = 0;
    friend bool operator==(const Reference&, const Reference&) = default;
};
using Value = std::variant<Null, Primitive, Reference>;

// The class name and member list of a class record. Objects of one class share it, as the
// stream shares it between a class record and the records that reuse its metadata.
struct ClassLayout {
    std::string library;  // empty for classes of the core library
    std::string name;     // full type name, nested classes as "Outer+Inner"
    std::vector<std::string> member_names;
    std::vector<TypeInfo> member_types;

    // Index of a member, or -1.
    int IndexOf(std::string_view member_name) const;
    friend bool operator==(const ClassLayout&, const ClassLayout&) = default;
};

struct ClassObject {
    std::shared_ptr<const ClassLayout> layout;
    std::vector<Value> values;  // one per member, in layout order
};

// Arrays of primitives of any rank; values in row-major order.
struct PrimitiveArray {
    PrimitiveType type = PrimitiveType::Int32;
    std::vector<std::int32_t> lengths;
    std::vector<std::uint64_t> values;
};

// Arrays whose items are objects, strings or nulls; values in row-major order.
struct ObjectArray {
    TypeInfo item_type;
    std::vector<std::int32_t> lengths;
    std::vector<Value> items;
};

struct String {
    std::string utf8;
};

using Object = std::variant<ClassObject, PrimitiveArray, ObjectArray, String>;

struct Document {
    std::int32_t root = 1;
    std::map<std::int32_t, Object> objects;

    const Object* Find(std::int32_t id) const;
    template <class T>
    const T* FindAs(const Value& value) const {
        const auto* reference = std::get_if<Reference>(&value);
        const Object* object = reference ? Find(reference->id) : nullptr;
        return object ? std::get_if<T>(object) : nullptr;
    }
};

// The core library as .NET names it in type names and assembly-qualified names.
inline constexpr const char* kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// "System.Int32" and friends: the .NET type name of a primitive.
const char* PrimitiveTypeName(PrimitiveType type);
// Size in the stream of a fixed-size primitive; 0 for Char, whose UTF-8 form is 1 to 4 bytes.
int PrimitiveSize(PrimitiveType type);
bool IsKnownPrimitive(std::uint8_t code);

// The name .NET writes for System.Collections.Generic.List`1 of an item type given by its full
// name: "System.Collections.Generic.List`1[[System.Char, mscorlib, ...]]".
std::string GenericListTypeName(const std::string& item_type_name);

}  // namespace quorp::nrbf
