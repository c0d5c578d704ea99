#include "game/save/nrbf/writer.h"

#include <cstring>
#include <deque>
#include <unordered_map>

#include "core/utf8.h"
#include "game/save/nrbf/record_types.h"

namespace quorp::nrbf {
namespace {

void AppendAdditionalInfo(std::vector<std::uint8_t>& out, const TypeInfo& type, const LibraryIds& libraries) {
    switch (type.binary) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            out.push_back(static_cast<std::uint8_t>(type.primitive));
            break;
        case BinaryType::SystemClass:
            AppendLengthPrefixed(out, type.class_name);
            break;
        case BinaryType::Class:
            AppendLengthPrefixed(out, type.class_name);
            AppendInt32(out, libraries.at(type.library));
            break;
        default:
            break;
    }
}

class StreamWriter {
  public:
    explicit StreamWriter(const Document& document) : document_(document) {}

    Result<std::vector<std::uint8_t>> Run() {
        if (!document_.Find(document_.root))
            return Fail("nrbf: root object " + Id(document_.root) + " is missing");
        Record(RecordType::SerializedStreamHeader);
        Int32(1);   // root id
        Int32(-1);  // header id
        Int32(1);   // major version
        Int32(0);   // minor version
        Assign(document_.root);
        pending_.push_back(document_.root);
        while (!pending_.empty() && error_.empty()) {
            const std::int32_t id = pending_.front();
            pending_.pop_front();
            WriteObject(id, *document_.Find(id));
        }
        if (!error_.empty()) return Fail("nrbf: " + error_);
        Record(RecordType::MessageEnd);
        return std::move(out_);
    }

  private:
    static std::string Id(std::int32_t id) { return std::to_string(id); }

    void Byte(std::uint8_t value) { out_.push_back(value); }
    void Record(RecordType type) { Byte(static_cast<std::uint8_t>(type)); }
    void Int32(std::int32_t value) { Raw(static_cast<std::uint32_t>(value), 4); }
    void Raw(std::uint64_t bits, int size) {
        for (int i = 0; i < size; ++i) out_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    void LengthPrefixed(const std::string& text) { AppendLengthPrefixed(out_, text); }
    void Utf8(char32_t code_point) {
        std::string bytes;
        AppendUtf8(bytes, code_point);
        out_.insert(out_.end(), bytes.begin(), bytes.end());
    }

    void Fault(std::string message) {
        if (error_.empty()) error_ = std::move(message);
    }

    void PrimitiveValue(PrimitiveType type, std::uint64_t bits) {
        if (type == PrimitiveType::Char) {
            if (bits > 0xffff || IsSurrogate(static_cast<char32_t>(bits)))
                return Fault("char " + std::to_string(bits) + " is not one code unit");
            return Utf8(static_cast<char32_t>(bits));
        }
        Raw(bits, PrimitiveSize(type));
    }

    // Chars of an array are encoded together, so a surrogate pair becomes one 4-byte sequence.
    void CharValues(const std::vector<std::uint64_t>& units) {
        std::u16string text;
        for (std::uint64_t unit : units) {
            if (unit > 0xffff) return Fault("char " + std::to_string(unit) + " is not a code unit");
            text += static_cast<char16_t>(unit);
        }
        if (auto half = FindUnpairedSurrogate(text))
            return Fault("char array holds half of a surrogate pair at index " + std::to_string(*half));
        std::size_t length = 1;
        for (std::size_t i = 0; i < text.size(); i += length) Utf8(CodePointAt(text, i, length));
    }

    std::int32_t Assign(std::int32_t id) {
        const std::int32_t assigned = next_id_++;
        new_ids_[id] = assigned;
        return assigned;
    }

    std::int32_t LibraryId(const std::string& library) {
        const auto found = libraries_.find(library);
        if (found != libraries_.end()) return found->second;
        const std::int32_t id = next_id_++;
        libraries_.emplace(library, id);
        Record(RecordType::BinaryLibrary);
        Int32(id);
        LengthPrefixed(library);
        return id;
    }

    void AdditionalInfo(const TypeInfo& type) { AppendAdditionalInfo(out_, type, libraries_); }

    // A value where the type allows an object: a null, a primitive boxed as an object, or a
    // reference (a string the first time it is met is written here in full).
    void ValueRecord(const Value& value) {
        if (std::holds_alternative<Null>(value)) return Record(RecordType::ObjectNull);
        if (const auto* primitive = std::get_if<Primitive>(&value)) {
            Record(RecordType::MemberPrimitiveTyped);
            Byte(static_cast<std::uint8_t>(primitive->type));
            return PrimitiveValue(primitive->type, primitive->bits);
        }
        const std::int32_t id = std::get<Reference>(value).id;
        const Object* object = document_.Find(id);
        if (!object) return Fault("reference to missing object " + Id(id));
        if (const auto found = new_ids_.find(id); found != new_ids_.end()) {
            Record(RecordType::MemberReference);
            return Int32(found->second);
        }
        if (const auto* string = std::get_if<String>(object)) {
            Record(RecordType::BinaryObjectString);
            Int32(Assign(id));
            return LengthPrefixed(string->utf8);
        }
        const std::int32_t assigned = Assign(id);
        pending_.push_back(id);
        Record(RecordType::MemberReference);
        Int32(assigned);
    }

    void WriteObject(std::int32_t id, const Object& object) {
        const std::int32_t new_id = new_ids_.at(id);
        if (const auto* instance = std::get_if<ClassObject>(&object)) return WriteClass(new_id, *instance);
        if (const auto* array = std::get_if<PrimitiveArray>(&object))
            return WritePrimitiveArray(new_id, *array);
        if (const auto* array = std::get_if<ObjectArray>(&object)) return WriteObjectArray(new_id, *array);
        Record(RecordType::BinaryObjectString);
        Int32(new_id);
        LengthPrefixed(std::get<String>(object).utf8);
    }

    void WriteClass(std::int32_t new_id, const ClassObject& instance) {
        if (!instance.layout) return Fault("object " + Id(new_id) + " has no class");
        const ClassLayout& layout = *instance.layout;
        if (layout.member_names.size() != layout.member_types.size() ||
            layout.member_names.size() != instance.values.size()) {
            return Fault("object of class " + layout.name + " has members that do not match its class");
        }
        std::int32_t metadata_id = 0;
        for (const auto& [known, known_id] : layouts_) {
            if (known == instance.layout.get() || *known == layout) {
                metadata_id = known_id;
                break;
            }
        }
        if (metadata_id != 0) {
            Record(RecordType::ClassWithId);
            Int32(new_id);
            Int32(metadata_id);
        } else {
            const std::int32_t library_id = layout.library.empty() ? 0 : LibraryId(layout.library);
            for (const TypeInfo& type : layout.member_types) {
                if (type.binary == BinaryType::Class) LibraryId(type.library);
            }
            layouts_.emplace_back(instance.layout.get(), new_id);
            Record(library_id ? RecordType::ClassWithMembersAndTypes
                              : RecordType::SystemClassWithMembersAndTypes);
            Int32(new_id);
            AppendClassMembers(out_, layout, libraries_);
            if (library_id) Int32(library_id);
        }
        for (std::size_t i = 0; i < instance.values.size(); ++i) {
            const TypeInfo& type = layout.member_types[i];
            const Value& value = instance.values[i];
            if (type.binary != BinaryType::Primitive) {
                ValueRecord(value);
                continue;
            }
            const auto* primitive = std::get_if<Primitive>(&value);
            if (!primitive || primitive->type != type.primitive) {
                return Fault("member " + layout.name + "." + layout.member_names[i] + " needs a " +
                             PrimitiveTypeName(type.primitive));
            }
            PrimitiveValue(primitive->type, primitive->bits);
        }
    }

    bool CheckCount(std::int32_t new_id, const std::vector<std::int32_t>& lengths, std::size_t count) {
        std::size_t expected = 1;
        for (std::int32_t length : lengths) {
            if (length < 0) return Fault("array " + Id(new_id) + " has a negative length"), false;
            expected *= static_cast<std::size_t>(length);
        }
        if (lengths.empty() || expected != count) {
            return Fault("array " + Id(new_id) + " holds " + std::to_string(count) +
                         " items for its lengths"),
                   false;
        }
        return true;
    }

    void ArrayHeader(std::int32_t new_id, const std::vector<std::int32_t>& lengths, const TypeInfo& item) {
        Record(RecordType::BinaryArray);
        Int32(new_id);
        Byte(static_cast<std::uint8_t>(lengths.size() == 1 ? BinaryArrayType::Single
                                                           : BinaryArrayType::Rectangular));
        Int32(static_cast<std::int32_t>(lengths.size()));
        for (std::int32_t length : lengths) Int32(length);
        Byte(static_cast<std::uint8_t>(item.binary));
        AdditionalInfo(item);
    }

    void WritePrimitiveArray(std::int32_t new_id, const PrimitiveArray& array) {
        if (!CheckCount(new_id, array.lengths, array.values.size())) return;
        if (array.lengths.size() == 1) {
            Record(RecordType::ArraySinglePrimitive);
            Int32(new_id);
            Int32(array.lengths[0]);
            Byte(static_cast<std::uint8_t>(array.type));
        } else {
            ArrayHeader(new_id, array.lengths, TypeInfo{BinaryType::Primitive, array.type, {}, {}});
        }
        if (array.type == PrimitiveType::Char) return CharValues(array.values);
        const int size = PrimitiveSize(array.type);
        out_.reserve(out_.size() + array.values.size() * size);
        for (std::uint64_t bits : array.values) Raw(bits, size);
    }

    void WriteObjectArray(std::int32_t new_id, const ObjectArray& array) {
        if (!CheckCount(new_id, array.lengths, array.items.size())) return;
        const BinaryType item = array.item_type.binary;
        if (array.lengths.size() == 1 && (item == BinaryType::Object || item == BinaryType::String)) {
            Record(item == BinaryType::Object ? RecordType::ArraySingleObject
                                              : RecordType::ArraySingleString);
            Int32(new_id);
            Int32(array.lengths[0]);
        } else {
            if (item == BinaryType::Class) LibraryId(array.item_type.library);
            if (item == BinaryType::Primitive)
                return Fault("array " + Id(new_id) + " of primitives holds objects");
            ArrayHeader(new_id, array.lengths, array.item_type);
        }
        for (std::size_t i = 0; i < array.items.size();) {
            if (!std::holds_alternative<Null>(array.items[i])) {
                ValueRecord(array.items[i++]);
                continue;
            }
            std::size_t run = 1;
            while (i + run < array.items.size() && std::holds_alternative<Null>(array.items[i + run])) ++run;
            if (run == 1) {
                Record(RecordType::ObjectNull);
            } else if (run < 256) {
                Record(RecordType::ObjectNullMultiple256);
                Byte(static_cast<std::uint8_t>(run));
            } else {
                Record(RecordType::ObjectNullMultiple);
                Int32(static_cast<std::int32_t>(run));
            }
            i += run;
        }
    }

    const Document& document_;
    std::vector<std::uint8_t> out_;
    std::deque<std::int32_t> pending_;
    std::unordered_map<std::int32_t, std::int32_t> new_ids_;
    LibraryIds libraries_;
    std::vector<std::pair<const ClassLayout*, std::int32_t>> layouts_;
    std::int32_t next_id_ = 1;
    std::string error_;
};

}  // namespace

void AppendInt32(std::vector<std::uint8_t>& out, std::int32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
}

void AppendLengthPrefixed(std::vector<std::uint8_t>& out, std::string_view text) {
    std::uint32_t length = static_cast<std::uint32_t>(text.size());
    do {
        std::uint8_t part = length & 0x7f;
        length >>= 7;
        out.push_back(length ? part | 0x80 : part);
    } while (length);
    out.insert(out.end(), text.begin(), text.end());
}

void AppendClassMembers(std::vector<std::uint8_t>& out, const ClassLayout& layout,
                        const LibraryIds& libraries) {
    AppendLengthPrefixed(out, layout.name);
    AppendInt32(out, static_cast<std::int32_t>(layout.member_names.size()));
    for (const std::string& name : layout.member_names) AppendLengthPrefixed(out, name);
    for (const TypeInfo& type : layout.member_types) out.push_back(static_cast<std::uint8_t>(type.binary));
    for (const TypeInfo& type : layout.member_types) AppendAdditionalInfo(out, type, libraries);
}

Result<std::vector<std::uint8_t>> Write(const Document& document) {
    return StreamWriter(document).Run();
}

}  // namespace quorp::nrbf
