/*
 * Parses a serialized .NET object stream into a Document, or fails with a message that gives the
 * byte position. Run reads the header, then top-level records up to the message end, then checks
 * that references have targets. Records nest, since a member or array item may hold a whole
 * record, so ReadObjectRecord and ReadValue reach each other with growing depth. The methods share
 * one cursor and one stored error: false means Fault has noted the reason, and callers just pass
 * it up. Counts from the stream are checked against the remaining bytes or the limits before
 * memory is reserved.
 */
#include "game/save/nrbf/reader.h"

#include <string>
#include <unordered_map>

#include "core/utf8.h"
#include "game/save/nrbf/record_types.h"

namespace quorp::nrbf {
namespace {

// .NET allows no more dimensions than this in an array. It also bounds the vector of lengths that
// ReadBinaryArray makes.
constexpr std::int32_t kMaxRank = 32;

// An instance serves for one stream: cursor, budgets and tables are not reset, and Run moves the
// document out at the end.
class StreamReader {
  public:
    StreamReader(std::span<const std::uint8_t> bytes, const ReadLimits& limits)
        : bytes_(bytes), limits_(limits) {}

    Result<Document> Run() {
        // The steps stop at the first failure. References are checked last because a record may
        // refer to an object that comes later in the stream.
        if (!ReadHeader() || !ReadRecords() || !CheckReferences()) {
            return Fail("nrbf: byte " + std::to_string(error_at_) + ": " + error_);
        }
        return std::move(document_);
    }

  private:
    // Returns false so that callers can write `return Fault(...)`. The position noted is that of
    // the cursor at this moment: the start of a field that is cut short, but just past a type code
    // that was read and then refused.
    bool Fault(std::string message) {
        error_ = std::move(message);
        error_at_ = position_;
        return false;
    }
    // Relies on position_ never passing the end. The subtraction is unsigned and would wrap to a
    // huge number, which Need would then accept.
    std::size_t Remaining() const { return bytes_.size() - position_; }
    // Takes `count` items from the stream's budget of array items.
    bool Items(std::uint64_t count) {
        // Comparing with what is left, instead of adding first, cannot overflow, and array_items_
        // never exceeds the limit, so the difference does not wrap. With a limit of 100 and 90
        // taken, 10 more pass and 11 fail.
        if (count > limits_.max_array_items - array_items_) {
            return Fault("more than " + std::to_string(limits_.max_array_items) + " array items");
        }
        array_items_ += count;
        return true;
    }
    // Consumes nothing. It has to come before any direct access to bytes_, which is not
    // bounds-checked.
    bool Need(std::size_t count, const char* what) {
        if (count <= Remaining()) return true;
        return Fault(std::string("truncated in ") + what);
    }
    bool Byte(std::uint8_t& out, const char* what) {
        if (!Need(1, what)) return false;
        out = bytes_[position_++];
        return true;
    }
    bool Raw(std::uint64_t& out, int size, const char* what) {
        if (!Need(size, what)) return false;
        out = 0;
        // The lowest byte comes first: 2C 01 00 00 gives 0x2C + (0x01 << 8) = 300.
        for (int i = 0; i < size; ++i) out |= std::uint64_t{bytes_[position_ + i]} << (8 * i);
        position_ += size;
        return true;
    }
    bool Int32(std::int32_t& out, const char* what) {
        std::uint64_t bits;
        if (!Raw(bits, 4, what)) return false;
        // Going through the unsigned 32-bit type keeps the bit pattern, so FF FF FF FF becomes -1.
        out = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
        return true;
    }
    // Refusing negative values here lets callers convert counts to unsigned types; a -1 would
    // otherwise turn into an enormous size.
    bool Count(std::int32_t& out, const char* what) {
        if (!Int32(out, what)) return false;
        if (out < 0) return Fault(std::string("negative ") + what + " " + std::to_string(out));
        return true;
    }
    bool LengthPrefixed(std::string& out, const char* what) {
        std::uint32_t length = 0;
        // Each byte carries seven bits of the length, lowest group first, and its high bit says
        // that another follows: AC 02 gives 0x2C + (2 << 7) = 300.
        for (int shift = 0;; shift += 7) {
            std::uint8_t part;
            if (!Byte(part, what)) return false;
            // The fifth byte may add only bits 28 to 30. Anything above 7 would overflow a 31-bit
            // length or ask for a sixth byte, so the loop ends here at the latest.
            if (shift == 28 && part > 0x07) return Fault(std::string("bad length of ") + what);
            length |= std::uint32_t{part & 0x7fu} << shift;
            if (!(part & 0x80)) break;
        }
        if (!Need(length, what)) return false;
        out.assign(reinterpret_cast<const char*>(bytes_.data() + position_), length);
        position_ += length;
        return true;
    }

    // One UTF-8 sequence as one or two UTF-16 code units.
    bool Utf8Char(std::uint32_t& first, std::uint32_t& second, const char* what) {
        if (!Need(1, what)) return false;
        const std::string_view rest(reinterpret_cast<const char*>(bytes_.data() + position_), Remaining());
        const quorp::Utf8Char c = DecodeUtf8Char(rest);
        // The cursor moves before the faults are reported, so the position in the message lies
        // after the bytes the decoder took.
        position_ += c.read;
        if (c.fault == quorp::Utf8Char::Fault::CutShort) return Fault(std::string("truncated in ") + what);
        if (!c.ok()) return Fault(std::string("invalid UTF-8 in ") + what);
        std::u16string units;
        AppendUtf16(units, c.codePoint);
        first = units[0];
        // 0 stands for "no second unit", which is unambiguous because the second half of a
        // surrogate pair is never 0. U+1F600 gives D83D and DE00.
        second = units.size() > 1 ? units[1] : 0;
        return true;
    }

    bool PrimitiveCode(PrimitiveType& out, const char* what) {
        std::uint8_t code;
        if (!Byte(code, what)) return false;
        // Checked before the cast, so that PrimitiveSize and PrimitiveTypeName are given only
        // types they know.
        if (!IsKnownPrimitive(code)) return Fault("unsupported primitive type " + std::to_string(code));
        out = static_cast<PrimitiveType>(code);
        return true;
    }

    bool PrimitiveValue(PrimitiveType type, std::uint64_t& out) {
        // Char has no fixed size, so it cannot go through Raw as the other types do.
        if (type == PrimitiveType::Char) {
            std::uint32_t first, second;
            if (!Utf8Char(first, second, "char")) return false;
            // A single char holds one UTF-16 unit, so a four-byte sequence is refused here, while
            // a char array keeps it as two items.
            if (second) return Fault("char outside the basic plane");
            out = first;
            return true;
        }
        if (!Raw(out, PrimitiveSize(type), PrimitiveTypeName(type))) return false;
        out = Normalized(type, out);
        return true;
    }
    // Raw bits as Primitive keeps them: booleans 0 or 1, signed integers sign-extended.
    static std::uint64_t Normalized(PrimitiveType type, std::uint64_t bits) {
        // An Int16 stored as FE FF arrives as 65534 and leaves as the 64-bit pattern of -2.
        // Unsigned types, floats and dates keep their bits as read.
        switch (type) {
            case PrimitiveType::Boolean:
                return bits != 0;
            case PrimitiveType::SByte:
                return static_cast<std::uint64_t>(std::int64_t{static_cast<std::int8_t>(bits)});
            case PrimitiveType::Int16:
                return static_cast<std::uint64_t>(std::int64_t{static_cast<std::int16_t>(bits)});
            case PrimitiveType::Int32:
                return static_cast<std::uint64_t>(std::int64_t{static_cast<std::int32_t>(bits)});
            default:
                return bits;
        }
    }
    // Values of a fixed-size type whose bytes are known to be there, in one pass; Int32, the type
    // of the level grid, in a loop of its own.
    void FixedValues(PrimitiveType type, std::vector<std::uint64_t>& values) {
        const int size = PrimitiveSize(type);
        const std::uint8_t* at = bytes_.data() + position_;
        // `values` arrives already sized, and its size says how many items to read. The cursor
        // jumps over the whole block at once while `at` walks through it.
        position_ += values.size() * size;
        if (type == PrimitiveType::Int32) {
            for (auto& value : values) {
                const std::uint32_t bits = std::uint32_t{at[0]} | std::uint32_t{at[1]} << 8 |
                                           std::uint32_t{at[2]} << 16 | std::uint32_t{at[3]} << 24;
                value = static_cast<std::uint64_t>(std::int64_t{static_cast<std::int32_t>(bits)});
                at += 4;
            }
            return;
        }
        for (auto& value : values) {
            std::uint64_t bits = 0;
            for (int i = 0; i < size; ++i) bits |= std::uint64_t{at[i]} << (8 * i);
            value = Normalized(type, bits);
            at += size;
        }
    }

    bool Register() {
        // Libraries count towards this limit as well as objects.
        if (++registered_ > limits_.max_objects)
            return Fault("more than " + std::to_string(limits_.max_objects) + " objects");
        return true;
    }
    bool AddObject(std::int32_t id, Object object) {
        if (!Register()) return false;
        // References resolve by id alone, so a second object with the same id would make them
        // ambiguous.
        if (!document_.objects.emplace(id, std::move(object)).second)
            return Fault("duplicate object id " + std::to_string(id));
        return true;
    }

    bool ReadHeader() {
        std::uint8_t type;
        std::int32_t header_id, major, minor;
        if (!Byte(type, "header")) return false;
        if (type != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
            return Fault("not a serialization header");
        // The root id goes straight into the document; the header id is read only to get past it.
        if (!Int32(document_.root, "header") || !Int32(header_id, "header") || !Int32(major, "header") ||
            !Int32(minor, "header")) {
            return false;
        }
        if (major != 1 || minor != 0)
            return Fault("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
        return true;
    }

    bool ReadRecords() {
        for (;;) {
            std::uint8_t type;
            if (!Byte(type, "record")) return false;
            // The message end is the one regular way out of the loop. A stream that merely stops
            // fails in Byte above.
            if (type == static_cast<std::uint8_t>(RecordType::MessageEnd)) break;
            std::int32_t id;
            if (!ReadObjectRecord(type, 0, id)) return false;
        }
        if (Remaining() != 0) return Fault(std::to_string(Remaining()) + " bytes after the message end");
        // This can be checked only now, since the root need not be the first object in the stream.
        if (!document_.Find(document_.root))
            return Fault("root object " + std::to_string(document_.root) + " is missing");
        return true;
    }

    bool ReadLibrary() {
        std::int32_t id;
        std::string name;
        if (!Int32(id, "library") || !LengthPrefixed(name, "library name") || !Register()) return false;
        // Libraries have a table of their own, so their ids are compared with each other and not
        // with object ids.
        if (!libraries_.emplace(id, std::move(name)).second)
            return Fault("duplicate library id " + std::to_string(id));
        return true;
    }

    // A record that defines an object (libraries in front of it are read too); `id` is its id.
    bool ReadObjectRecord(std::uint8_t type, int depth, std::int32_t& id) {
        // Nested records are read by recursion, so this limit bounds the use of the call stack. A
        // record at exactly max_depth is still read.
        if (depth > limits_.max_depth)
            return Fault("records nested deeper than " + std::to_string(limits_.max_depth));
        // A library record defines no object, so it is stored and the type of the record behind it
        // is taken instead. Several may follow one another.
        while (type == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
            if (!ReadLibrary() || !Byte(type, "record")) return false;
        }
        switch (static_cast<RecordType>(type)) {
            case RecordType::ClassWithId:
                return ReadClassWithId(depth, id);
            case RecordType::SystemClassWithMembersAndTypes:
                return ReadClassWithTypes(false, depth, id);
            case RecordType::ClassWithMembersAndTypes:
                return ReadClassWithTypes(true, depth, id);
            case RecordType::BinaryObjectString: {
                String string;
                return Int32(id, "string") && LengthPrefixed(string.utf8, "string") &&
                       AddObject(id, std::move(string));
            }
            case RecordType::BinaryArray:
                return ReadBinaryArray(depth, id);
            case RecordType::ArraySinglePrimitive:
                return ReadArraySinglePrimitive(id);
            case RecordType::ArraySingleObject:
                return ReadArraySingle(BinaryType::Object, depth, id);
            case RecordType::ArraySingleString:
                return ReadArraySingle(BinaryType::String, depth, id);
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
                // Without member types there is no telling how many bytes each value takes, so
                // reading cannot go on.
                return Fault("class record without member types");
            default:
                return Fault("unexpected record type " + std::to_string(type));
        }
    }

    bool ReadTypeInfo(TypeInfo& type) {
        // Expects type.binary to be set already and reads only what follows the code for that
        // kind. Strings, objects and their arrays have nothing more.
        switch (type.binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                return PrimitiveCode(type.primitive, "member type");
            case BinaryType::SystemClass:
                return LengthPrefixed(type.class_name, "class name");
            case BinaryType::Class: {
                std::int32_t library_id;
                if (!LengthPrefixed(type.class_name, "class name") || !Int32(library_id, "library id"))
                    return false;
                const auto found = libraries_.find(library_id);
                // A library has to be defined earlier in the stream than the first type that names
                // it.
                if (found == libraries_.end())
                    return Fault("unknown library id " + std::to_string(library_id));
                type.library = found->second;
                return true;
            }
            default:
                return true;
        }
    }

    bool BinaryTypeCode(BinaryType& out) {
        std::uint8_t code;
        if (!Byte(code, "member type")) return false;
        // PrimitiveArray has the highest code, 7, so this check makes the cast below valid.
        if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
            return Fault("unknown member type " + std::to_string(code));
        out = static_cast<BinaryType>(code);
        return true;
    }

    bool ReadClassWithTypes(bool with_library, int depth, std::int32_t& id) {
        auto layout = std::make_shared<ClassLayout>();
        std::int32_t count;
        if (!Int32(id, "class record") || !LengthPrefixed(layout->name, "class name") ||
            !Count(count, "member count")) {
            return false;
        }
        // Each member needs at least a name length byte and a type byte.
        if (!Need(std::size_t(count) * 2, "member list")) return false;
        layout->member_names.resize(count);
        layout->member_types.resize(count);
        for (auto& name : layout->member_names) {
            if (!LengthPrefixed(name, "member name")) return false;
        }
        // The stream lists the type codes of all members first and their extra details afterwards.
        // Merging the two loops would misread a class with more than one member.
        for (auto& type : layout->member_types) {
            if (!BinaryTypeCode(type.binary)) return false;
        }
        for (auto& type : layout->member_types) {
            if (!ReadTypeInfo(type)) return false;
        }
        if (with_library) {
            std::int32_t library_id;
            if (!Int32(library_id, "library id")) return false;
            const auto found = libraries_.find(library_id);
            if (found == libraries_.end()) return Fault("unknown library id " + std::to_string(library_id));
            layout->library = found->second;
        }
        // The layout is stored before the values are read, because a record nested among them may
        // already reuse it through ClassWithId.
        if (!layouts_.emplace(id, layout).second) return Fault("duplicate object id " + std::to_string(id));
        return ReadClassValues(id, std::move(layout), depth);
    }

    bool ReadClassWithId(int depth, std::int32_t& id) {
        std::int32_t metadata_id;
        if (!Int32(id, "class record") || !Int32(metadata_id, "class record")) return false;
        // The metadata id is the id of the object whose record spelled the class out. Both objects
        // then share one layout.
        const auto found = layouts_.find(metadata_id);
        if (found == layouts_.end()) return Fault("unknown class metadata id " + std::to_string(metadata_id));
        return ReadClassValues(id, found->second, depth);
    }

    bool ReadClassValues(std::int32_t id, std::shared_ptr<const ClassLayout> layout, int depth) {
        ClassObject instance;
        // Every member value takes at least one byte.
        if (!Need(layout->member_types.size(), "member values")) return false;
        instance.values.resize(layout->member_types.size());
        for (std::size_t i = 0; i < instance.values.size(); ++i) {
            const TypeInfo& type = layout->member_types[i];
            // A member declared as a primitive is stored as bare bytes; any other value begins
            // with a record type byte.
            if (type.binary == BinaryType::Primitive) {
                Primitive primitive{type.primitive, 0};
                if (!PrimitiveValue(type.primitive, primitive.bits)) return false;
                instance.values[i] = primitive;
            } else {
                std::int32_t nulls = 0;
                // With no `run` to fill, ReadValue refuses a run of nulls: one member takes
                // exactly one value.
                if (!ReadValue(depth, instance.values[i], nullptr, nulls)) return false;
            }
        }
        // Given away only after the loop, which reads the member types through it.
        instance.layout = std::move(layout);
        return AddObject(id, std::move(instance));
    }

    // A value record where an object may stand. Runs of nulls are allowed only where `run` is
    // given (array items); their length goes there.
    bool ReadValue(int depth, Value& out, std::int32_t* run, std::int32_t& nulls) {
        std::uint8_t type;
        if (!Byte(type, "value")) return false;
        switch (static_cast<RecordType>(type)) {
            case RecordType::MemberReference: {
                std::int32_t id;
                if (!Int32(id, "reference")) return false;
                // The target is not looked up, since it may come later; CheckReferences does that
                // at the end.
                out = Reference{id};
                return true;
            }
            case RecordType::ObjectNull:
                out = Null{};
                return true;
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                if (!run) return Fault("run of nulls outside an array");
                // The short form keeps its count in one byte, the other in four.
                if (type == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256)) {
                    std::uint8_t count;
                    if (!Byte(count, "null run")) return false;
                    nulls = count;
                } else if (!Count(nulls, "null run")) {
                    return false;
                }
                // An empty run would leave `run` at 0, which ReadObjectItems takes to mean a
                // single value, and a null would be added that the stream does not hold.
                if (nulls == 0) return Fault("empty run of nulls");
                *run = nulls;
                out = Null{};
                return true;
            }
            case RecordType::MemberPrimitiveTyped: {
                Primitive primitive;
                // The value brings its own type code, because the declared type of the slot does
                // not tell which primitive it holds.
                if (!PrimitiveCode(primitive.type, "boxed primitive") ||
                    !PrimitiveValue(primitive.type, primitive.bits)) {
                    return false;
                }
                out = primitive;
                return true;
            }
            default: {
                std::int32_t id;
                // Anything else has to be a record defined on the spot. The object goes into the
                // table and the slot gets a reference to it, as if it had been written elsewhere.
                // This is the one place where depth grows.
                if (!ReadObjectRecord(type, depth + 1, id)) return false;
                out = Reference{id};
                return true;
            }
        }
    }

    bool ReadPrimitiveValues(PrimitiveType type, std::uint64_t count, std::vector<std::uint64_t>& values) {
        const int size = PrimitiveSize(type);
        // A char takes at least one byte.
        if (!Need(count * std::uint64_t(size ? size : 1), "array items") || !Items(count)) return false;
        // Reached only when the bytes left and the item budget both cover the count, so a huge
        // length with little data behind it reserves nothing.
        values.resize(count);
        if (type != PrimitiveType::Char) {
            FixedValues(type, values);
            return true;
        }
        for (std::size_t i = 0; i < count; ++i) {
            std::uint32_t first, second;
            if (!Utf8Char(first, second, "char array")) return false;
            values[i] = first;
            if (second) {
                // The length counts UTF-16 units, so a pair fills two items: "a" and U+1F600 fill
                // an array of 3. A pair that starts in the last item has no place for its second
                // half.
                if (++i == count) return Fault("surrogate pair runs past the end of a char array");
                values[i] = second;
            }
        }
        return true;
    }

    bool ReadArraySinglePrimitive(std::int32_t& id) {
        PrimitiveArray array;
        std::int32_t length;
        if (!Int32(id, "array") || !Count(length, "array length") ||
            !PrimitiveCode(array.type, "array item type")) {
            return false;
        }
        array.lengths = {length};
        return ReadPrimitiveValues(array.type, length, array.values) && AddObject(id, std::move(array));
    }

    bool ReadObjectItems(ObjectArray& array, std::uint64_t count, int depth) {
        // The bytes left are no measure here, since a run of nulls covers many items in a few
        // bytes. The item budget alone guards the reserve below.
        if (!Items(count)) return false;
        array.items.reserve(count);
        while (array.items.size() < count) {
            Value value;
            std::int32_t run = 0, nulls = 0;
            if (!ReadValue(depth, value, &run, nulls)) return false;
            if (run == 0) {
                array.items.push_back(value);
                continue;
            }
            // With 10 items of which 7 are filled, a run of 3 fits and a run of 4 is refused.
            if (std::uint64_t(run) > count - array.items.size())
                return Fault("run of nulls past the end of an array");
            // New items start as Null, the first alternative of Value, so growing the vector
            // writes the whole run.
            array.items.resize(array.items.size() + run);
        }
        return true;
    }

    bool ReadArraySingle(BinaryType item, int depth, std::int32_t& id) {
        ObjectArray array;
        // The record type itself implies the item type, so the stream holds no type code to read.
        array.item_type.binary = item;
        std::int32_t length;
        if (!Int32(id, "array") || !Count(length, "array length")) return false;
        array.lengths = {length};
        return ReadObjectItems(array, length, depth) && AddObject(id, std::move(array));
    }

    bool ReadBinaryArray(int depth, std::int32_t& id) {
        std::uint8_t shape;
        std::int32_t rank;
        if (!Int32(id, "array") || !Byte(shape, "array shape") || !Count(rank, "array rank")) return false;
        if (shape > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset))
            return Fault("unknown array shape " + std::to_string(shape));
        if (rank < 1 || rank > kMaxRank) return Fault("array rank " + std::to_string(rank) + " out of range");
        std::vector<std::int32_t> lengths(rank);
        std::uint64_t count = 1;
        for (auto& length : lengths) {
            if (!Count(length, "array length")) return false;
            // Dividing the limit avoids an overflow in the product. With a limit of 1000, lengths
            // 20 and 60 fail because 20 is more than 1000 / 60 = 16. A length of 0 skips the
            // division and makes the count 0.
            if (length != 0 && count > limits_.max_array_items / std::uint64_t(length)) {
                return Fault("more than " + std::to_string(limits_.max_array_items) + " array items");
            }
            count *= std::uint64_t(length);
        }
        // The shapes from SingleOffset on store a lower bound for each dimension after the
        // lengths. These bytes have to be consumed even though only 0 is accepted.
        if (shape >= static_cast<std::uint8_t>(BinaryArrayType::SingleOffset)) {
            for (std::int32_t i = 0; i < rank; ++i) {
                std::int32_t bound;
                if (!Int32(bound, "lower bound")) return false;
                if (bound != 0) return Fault("arrays with lower bounds other than 0 are not supported");
            }
        }
        TypeInfo item;
        if (!BinaryTypeCode(item.binary) || !ReadTypeInfo(item)) return false;
        // Primitive items are stored as bare values and go into a PrimitiveArray; all other items
        // are value records and may define objects of their own.
        if (item.binary == BinaryType::Primitive) {
            // The lengths are moved away here, which is why the reading goes by `count` from now
            // on.
            PrimitiveArray array{item.primitive, std::move(lengths), {}};
            return ReadPrimitiveValues(item.primitive, count, array.values) &&
                   AddObject(id, std::move(array));
        }
        ObjectArray array{std::move(item), std::move(lengths), {}};
        return ReadObjectItems(array, count, depth) && AddObject(id, std::move(array));
    }

    bool Known(const Value& value) {
        const auto* reference = std::get_if<Reference>(&value);
        // Nulls and boxed primitives refer to nothing and pass.
        if (!reference || document_.Find(reference->id)) return true;
        return Fault("reference to missing object " + std::to_string(reference->id));
    }

    // Strings and primitive arrays hold no references and are skipped. Once this has passed, Find
    // succeeds for the references held in members and array items.
    bool CheckReferences() {
        for (const auto& [id, object] : document_.objects) {
            if (const auto* instance = std::get_if<ClassObject>(&object)) {
                for (const Value& value : instance->values) {
                    if (!Known(value)) return false;
                }
            } else if (const auto* array = std::get_if<ObjectArray>(&object)) {
                for (const Value& value : array->items) {
                    if (!Known(value)) return false;
                }
            }
        }
        return true;
    }

    // A view, not a copy: the caller's bytes have to stay in place while Run works.
    std::span<const std::uint8_t> bytes_;
    ReadLimits limits_;
    std::size_t position_ = 0;
    // A total over all arrays of the stream, not a count for each one.
    std::uint64_t array_items_ = 0;
    std::size_t registered_ = 0;
    Document document_;
    // Needed only while reading; layouts and types take copies of the names.
    std::unordered_map<std::int32_t, std::string> libraries_;
    // Keyed by the id of the object whose record carried the class description.
    std::unordered_map<std::int32_t, std::shared_ptr<const ClassLayout>> layouts_;
    std::string error_;
    std::size_t error_at_ = 0;
};

}  // namespace

Result<Document> Read(std::span<const std::uint8_t> bytes, const ReadLimits& limits) {
    // The document holds its own copies of strings and values, so the bytes are no longer needed
    // once this returns.
    return StreamReader(bytes, limits).Run();
}

}  // namespace quorp::nrbf
