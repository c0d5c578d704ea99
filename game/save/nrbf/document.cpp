/*
 * Lookups over the object graph, and the facts about primitive types that reading and writing a
 * stream both need: their .NET names, their sizes and which codes are accepted. The name and size
 * switches cover the same codes that IsKnownPrimitive lets through, so a new type has to be added
 * to all three.
 */
#include "game/save/nrbf/document.h"

namespace quorp::nrbf {

int ClassLayout::IndexOf(std::string_view member_name) const {
    for (std::size_t i = 0; i < member_names.size(); ++i) {
        if (member_names[i] == member_name) return static_cast<int>(i);
    }
    return -1;
}

const Object* Document::Find(std::int32_t id) const {
    // The pointer leads into the map, whose entries stay put when others are added; it holds until
    // this entry is erased or the document goes away.
    const auto found = objects.find(id);
    return found == objects.end() ? nullptr : &found->second;
}

const char* PrimitiveTypeName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
            return "System.Boolean";
        case PrimitiveType::Byte:
            return "System.Byte";
        case PrimitiveType::Char:
            return "System.Char";
        case PrimitiveType::Double:
            return "System.Double";
        case PrimitiveType::Int16:
            return "System.Int16";
        case PrimitiveType::Int32:
            return "System.Int32";
        case PrimitiveType::Int64:
            return "System.Int64";
        case PrimitiveType::SByte:
            return "System.SByte";
        case PrimitiveType::Single:
            return "System.Single";
        case PrimitiveType::TimeSpan:
            return "System.TimeSpan";
        case PrimitiveType::DateTime:
            return "System.DateTime";
        case PrimitiveType::UInt16:
            return "System.UInt16";
        case PrimitiveType::UInt32:
            return "System.UInt32";
        case PrimitiveType::UInt64:
            return "System.UInt64";
    }
    // Reached only by a value cast from a code that IsKnownPrimitive refuses.
    return "?";
}

int PrimitiveSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Char:
            // Callers have to branch on Char before multiplying or reading by size: a 0 taken
            // literally would consume no bytes.
            return 0;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Double:
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
    }
    return 0;
}

// Meant to be asked before a byte is cast to PrimitiveType: 3 and 6 pass, 0, 4, 5 and 17 do not.
bool IsKnownPrimitive(std::uint8_t code) {
    // 4 is unused and 5 (Decimal, written as a string) is not supported; 17 and 18 (Null,
    // String) only appear in method-call records.
    return (code >= 1 && code <= 3) || (code >= 6 && code <= 16);
}

std::string GenericListTypeName(const std::string& item_type_name) {
    // The result can serve as the item type again, which is how the name of a list of lists is
    // made.
    return "System.Collections.Generic.List`1[[" + item_type_name + ", " + kCoreLibrary + "]]";
}

}  // namespace quorp::nrbf
