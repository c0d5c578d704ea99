/*
 * Converts the save record to and from the NRBF object graph that .NET's BinaryFormatter uses. For
 * writing, DataGameToDocument lets DocumentBuilder number the arrays and lists and puts the record
 * in front as object 1. For reading, MemberReader finds members by name, follows their references
 * and copies them out, keeping the first fault. EncodeDataGame uses the direct encoder, while
 * DecodeDataGame tries the direct decoder and falls back to the graph. The graph reader checks
 * shapes and types, not whether the values suit the game.
 */
#include "game/save/data_game_codec.h"

#include <bit>
#include <cmath>
#include <optional>

#include "game/save/data_game_direct.h"
#include "game/save/data_game_layout.h"
#include "game/save/data_game_stream.h"
#include "game/save/nrbf/reader.h"
#include "game/save/nrbf/writer.h"

namespace quorp {
namespace {

using namespace nrbf;

// Int32 merely fills the primitive field, which has no meaning for a class type;
// MemberReader::Find ignores it there too.
TypeInfo SystemClassInfo(const std::string& name) {
    return {BinaryType::SystemClass, PrimitiveType::Int32, name, {}};
}
// Sign-extended to 64 bits, so -1 is stored as all ones and MemberReader::Signed gives -1 back.
Primitive Int32Value(std::int32_t value) {
    return {PrimitiveType::Int32, static_cast<std::uint64_t>(std::int64_t{value})};
}
Primitive BoolValue(bool value) {
    return {PrimitiveType::Boolean, value ? 1u : 0u};
}

using save_stream::ListCapacity;

// Collects objects and hands out their ids. A child must be added before its parent, since the
// parent stores the Reference that Add returns.
class DocumentBuilder {
  public:
    Reference Add(Object object) {
        const std::int32_t id = next_id_++;
        document.objects.emplace(id, std::move(object));
        return Reference{id};
    }

    // Copies the shape of .NET's List`1: an object that points to a backing array and holds its
    // own size. One row takes four objects, in this order: the row's items, the row's list, the
    // outer array, the outer list.
    template <class Lists>
    Reference ListOfLists(const ListTypes& types, const Lists& lists) {
        ObjectArray array{SystemClassInfo(types.inner_name), {ListCapacity(lists.size())}, {}};
        for (const auto& list : lists) {
            PrimitiveArray items{types.item, {ListCapacity(list.size())}, {}};
            // Characters are unsigned and get zeros in the upper bits, while negative integers
            // keep their sign.
            for (auto item : list) items.values.push_back(static_cast<std::uint64_t>(std::int64_t{item}));
            // The backing array is padded with zeros up to its capacity; the real length goes into
            // the list object. ListCapacity must not be below the size, or this would cut items
            // off.
            items.values.resize(items.lengths[0]);
            array.items.push_back(List(types.inner, Add(std::move(items)), list.size()));
        }
        // Unused slots of an array of objects hold null references, not zeros.
        array.items.resize(array.lengths[0], Null{});
        return List(types.outer, Add(std::move(array)), lists.size());
    }

    Document document;

  private:
    Reference List(const std::shared_ptr<const ClassLayout>& layout, Reference items, std::size_t size) {
        const auto count = static_cast<std::int32_t>(size);
        // The values follow List`1's fields _items, _size and _version; the version equals the
        // count, as after one Add per item.
        return Add(ClassObject{layout, {items, Int32Value(count), Int32Value(count)}});
    }

    std::int32_t next_id_ = 2;  // 1 is the record itself
};

// Reads the members of one record; the first failure is kept and later reads are skipped.
class MemberReader {
  public:
    // `budget` is how many list items may be copied in total, shared by all calls of Lists on this
    // reader. The document and record are held by reference and must outlive it.
    MemberReader(const Document& document, const ClassObject& record, std::size_t budget)
        : document_(document), record_(record), budget_(budget) {}

    const std::string& error() const { return error_; }

    // On a fault `out` keeps its old value, here and in the other readers, so the caller must look
    // at error() before using the record.
    void Int32(const char* name, std::int32_t& out) {
        if (const Primitive* value = PrimitiveMember(name, PrimitiveType::Int32)) out = Signed(*value);
    }
    void Bool(const char* name, bool& out) {
        if (const Primitive* value = PrimitiveMember(name, PrimitiveType::Boolean)) out = value->bits != 0;
    }
    void Float(const char* name, float& out) {
        if (const Primitive* value = PrimitiveMember(name, PrimitiveType::Single)) {
            // The float's bit pattern sits in the low 32 bits; a numeric conversion would give
            // another value.
            out = std::bit_cast<float>(static_cast<std::uint32_t>(value->bits));
        }
    }
    void Date(const char* name, DateTime& out) {
        const Primitive* value = PrimitiveMember(name, PrimitiveType::DateTime);
        if (!value) return;
        // Not every 64-bit pattern is a date, so the conversion can fail and its reason is passed
        // on.
        auto date = DateTime::FromRaw(value->bits);
        if (!date) return Fault(std::string(name) + ": " + date.error().message);
        out = *date;
    }

    template <class T, std::size_t N>
    void Array(const char* name, PrimitiveType type, std::array<T, N>& out) {
        // Find checks the type that the class declares; the object behind the reference is checked
        // separately below, as the two can disagree.
        const Value* value = Find(name, BinaryType::PrimitiveArray, type);
        if (!value) return;
        const auto* array = document_.FindAs<PrimitiveArray>(*value);
        if (!array || array->type != type || array->lengths.size() != 1) {
            return Fault(std::string(name) + " is not an array of " + PrimitiveTypeName(type));
        }
        if (array->values.size() != N) {
            return Fault(std::string(name) + " holds " + std::to_string(array->values.size()) +
                         " entries instead of " + std::to_string(N));
        }
        // The conversion to T turns 0 into false and any other value into true for the Boolean
        // array.
        for (std::size_t i = 0; i < N; ++i) out[i] = static_cast<T>(Signed({type, array->values[i]}));
    }

    void Grid(const char* name,
              std::array<std::array<std::int32_t, DataGame::kLevelIdColumns>, DataGame::kModes>& out) {
        // A two-dimensional array is declared as a system class, not as a primitive array, so its
        // element type has to be checked on the object itself.
        const Value* value = Find(name, BinaryType::SystemClass, PrimitiveType::Int32);
        if (!value) return;
        const auto* array = document_.FindAs<PrimitiveArray>(*value);
        if (!array || array->type != PrimitiveType::Int32 ||
            array->lengths != std::vector<std::int32_t>{DataGame::kModes, DataGame::kLevelIdColumns}) {
            return Fault(std::string(name) + " is not a 4 by 450 grid of Int32");
        }
        // Rows lie one after the other: value 450 is the first id of mode 1. The walk relies on
        // `values` holding as many entries as the lengths multiply to, 4 x 450 = 1800.
        const std::uint64_t* bits = array->values.data();
        for (auto& row : out) {
            for (std::int32_t& id : row) id = static_cast<std::int32_t>(*bits++);
        }
    }

    // A List`1 of List`1 of a primitive type.
    template <class Inner>
    void Lists(const char* name, PrimitiveType type, std::vector<Inner>& out) {
        const Value* value = Find(name, BinaryType::SystemClass, type);
        if (!value) return;
        const auto outer = ListItems<ObjectArray>({name, std::nullopt}, *value);
        if (!outer) return;
        out.clear();
        // Only the first `size` slots count; those after them are padding, which may be null and
        // is not looked at.
        for (std::size_t i = 0; i < outer->size && error_.empty(); ++i) {
            const ListName entry{name, i};
            const auto inner = ListItems<PrimitiveArray>(entry, outer->items->items[i]);
            if (!inner) return;
            if (inner->items->type != type)
                return Fault(entry.Text() + " is not a list of " + PrimitiveTypeName(type));
            // Several entries can refer to one stored array, so copies could outgrow the file many
            // times over. With a budget of 1000, two lists of 400 leave 200 and a third is
            // refused. A file without such sharing stays within its byte count, as each stored
            // item takes at least one byte.
            if (inner->size > budget_) return Fault(std::string(name) + ": lists larger than the file");
            budget_ -= inner->size;
            Inner list;
            list.reserve(inner->size);
            for (std::size_t k = 0; k < inner->size; ++k) {
                list.push_back(
                    static_cast<typename Inner::value_type>(Signed({type, inner->items->values[k]})));
            }
            out.push_back(std::move(list));
        }
    }

  private:
    template <class Items>
    struct ListView {
        const Items* items;
        std::size_t size;
    };

    // A member's name, or the name of an entry of it ("RepTab[2]"), spelled out only for a fault.
    struct ListName {
        const char* member;
        std::optional<std::size_t> entry;
        std::string Text() const {
            return entry ? std::string(member) + "[" + std::to_string(*entry) + "]" : std::string(member);
        }
    };

    // The _items and _size of a List`1 object, checked against each other.
    template <class Items>
    std::optional<ListView<Items>> ListItems(const ListName& name, const Value& value) {
        // The fields are found by name, so their order in the file does not matter. A missing
        // field and one of the wrong kind both end as a null pointer and give the same fault.
        const auto* list = document_.FindAs<ClassObject>(value);
        // The comma operator records the fault first and then returns nullopt; the same form is
        // used in the returns below and in Find.
        if (!list) return Fault(name.Text() + " is not a list"), std::nullopt;
        const int items_at = list->layout->IndexOf("_items");
        const int size_at = list->layout->IndexOf("_size");
        const Items* items = items_at < 0 ? nullptr : document_.FindAs<Items>(list->values[items_at]);
        const auto* size = size_at < 0 ? nullptr : std::get_if<Primitive>(&list->values[size_at]);
        if (!items || !size || size->type != PrimitiveType::Int32) {
            return Fault(name.Text() + " is not a list of the expected kind"), std::nullopt;
        }
        const std::int64_t count = Signed(*size);
        const std::size_t capacity = Capacity(*items);
        // The sign is tested before the cast, which would make a negative count huge. A size of 3
        // for a capacity of 4 is fine; 5 is not, since the callers index the items up to the size.
        if (count < 0 || std::size_t(count) > capacity || items->lengths.size() != 1) {
            return Fault(name.Text() + " has a size of " + std::to_string(count) + " for " +
                         std::to_string(capacity) + " items"),
                   std::nullopt;
        }
        return ListView<Items>{items, std::size_t(count)};
    }
    static std::size_t Capacity(const ObjectArray& array) { return array.items.size(); }
    static std::size_t Capacity(const PrimitiveArray& array) { return array.values.size(); }
    static std::int64_t Signed(const Primitive& value) { return static_cast<std::int64_t>(value.bits); }

    void Fault(std::string message) {
        // Later faults are dropped, so the message names the first member that failed in reading
        // order.
        if (error_.empty()) error_ = std::move(message);
    }

    const Value* Find(const char* name, BinaryType binary, PrimitiveType primitive) {
        // After a fault each further read ends here, which lets DataGameFromDocument call the
        // readers in a row without testing each one.
        if (!error_.empty()) return nullptr;
        const int at = record_.layout->IndexOf(name);
        if (at < 0) return Fault(std::string("member ") + name + " is missing"), nullptr;
        const TypeInfo& type = record_.layout->member_types[at];
        // For lists and grids the declared type names no element type, so comparing it would
        // refuse good files.
        const bool primitive_matters =
            binary == BinaryType::Primitive || binary == BinaryType::PrimitiveArray;
        if (type.binary != binary || (primitive_matters && type.primitive != primitive)) {
            return Fault(std::string("member ") + name + " has the wrong type"), nullptr;
        }
        // `values` runs parallel to the layout's member_types, so one index serves both.
        return &record_.values[at];
    }
    const Primitive* PrimitiveMember(const char* name, PrimitiveType type) {
        const Value* value = Find(name, BinaryType::Primitive, type);
        // std::get throws on another alternative: this relies on a member declared primitive
        // holding a Primitive.
        return value ? &std::get<Primitive>(*value) : nullptr;
    }

    const Document& document_;
    const ClassObject& record_;
    std::size_t budget_;
    std::string error_;
};

}  // namespace

Document DataGameToDocument(const DataGame& r) {
    // Built on the first call and shared by the records written after it; it is const, so sharing
    // changes nothing.
    static const auto layout = std::make_shared<const ClassLayout>(DataGameMembers());
    DocumentBuilder builder;
    auto int_array = [&](auto begin, auto end, std::vector<std::int32_t> lengths) {
        PrimitiveArray array{PrimitiveType::Int32, std::move(lengths), {}};
        for (auto it = begin; it != end; ++it)
            array.values.push_back(static_cast<std::uint64_t>(std::int64_t{*it}));
        return builder.Add(std::move(array));
    };
    PrimitiveArray tuto{PrimitiveType::Boolean, {DataGame::kTutoSteps}, {}};
    for (bool step : r.TutoStep) tuto.values.push_back(step);
    std::vector<std::int32_t> grid;
    // Flattens the grid mode by mode, the order in which MemberReader::Grid reads it back.
    for (const auto& row : r.LevelIds) grid.insert(grid.end(), row.begin(), row.end());

    ClassObject record{layout, {}};
    // The values must stand in the order of DataGameMembers, as nothing here pairs them with
    // names. Braces are evaluated left to right, so ids follow that order too: TotalLevelDone gets
    // 2, and a RepTab of four rows gets 3 to 12.
    record.values = {Int32Value(r.GameVersion),
                     Int32Value(r.GlobalStars),
                     int_array(r.TotalLevelDone.begin(), r.TotalLevelDone.end(), {DataGame::kModes}),
                     builder.ListOfLists(CharLists(), r.RepTab),
                     builder.ListOfLists(CharLists(), r.ClavTab),
                     builder.ListOfLists(IntLists(), r.PlaceRepTab),
                     builder.ListOfLists(IntLists(), r.PlaceClavTab),
                     int_array(grid.begin(), grid.end(), {DataGame::kModes, DataGame::kLevelIdColumns}),
                     Int32Value(r.AdNumber),
                     BoolValue(r.DisplayAds),
                     BoolValue(r.OptionMusic),
                     BoolValue(r.OptionSound),
                     BoolValue(r.OptionVibs),
                     BoolValue(r.OptionAnim),
                     Primitive{PrimitiveType::DateTime, r.LastRateDate.ToRaw()},
                     BoolValue(r.FirstRate),
                     BoolValue(r.rated),
                     BoolValue(r.GPDRStatue),
                     builder.Add(std::move(tuto)),
                     Primitive{PrimitiveType::Single, std::bit_cast<std::uint32_t>(r.ActualZoom)}};
    builder.document.root = 1;
    // Id 1 is free because the builder starts counting at 2.
    builder.document.objects.emplace(1, std::move(record));
    // A member of a local object is not moved on return by itself; without the move the whole
    // graph would be copied.
    return std::move(builder.document);
}

Result<std::vector<std::uint8_t>> EncodeDataGameThroughDocument(const DataGame& record) {
    return Write(DataGameToDocument(record));
}

Result<std::vector<std::uint8_t>> EncodeDataGame(const DataGame& record) {
    return EncodeDataGameDirect(record);
}

Result<DataGame> DataGameFromDocument(const Document& document, std::size_t item_budget) {
    // get_if returns null for a null pointer as well as for another kind of object, so both cases
    // end in the same error.
    const auto* record = std::get_if<ClassObject>(document.Find(document.root));
    if (!record) return Fail("the root object is not a class record");
    DataGame out;
    MemberReader read(document, *record, item_budget);
    read.Int32("GameVersion", out.GameVersion);
    read.Int32("GlobalStars", out.GlobalStars);
    read.Array("TotalLevelDone", PrimitiveType::Int32, out.TotalLevelDone);
    // The four list members draw on one budget, so what RepTab uses is no longer there for those
    // after it.
    read.Lists("RepTab", PrimitiveType::Char, out.RepTab);
    read.Lists("ClavTab", PrimitiveType::Char, out.ClavTab);
    read.Lists("PlaceRepTab", PrimitiveType::Int32, out.PlaceRepTab);
    read.Lists("PlaceClavTab", PrimitiveType::Int32, out.PlaceClavTab);
    read.Grid("LevelIds", out.LevelIds);
    read.Int32("AdNumber", out.AdNumber);
    read.Bool("DisplayAds", out.DisplayAds);
    read.Bool("OptionMusic", out.OptionMusic);
    read.Bool("OptionSound", out.OptionSound);
    read.Bool("OptionVibs", out.OptionVibs);
    read.Bool("OptionAnim", out.OptionAnim);
    read.Date("LastRateDate", out.LastRateDate);
    read.Bool("FirstRate", out.FirstRate);
    read.Bool("rated", out.rated);
    read.Bool("GPDRStatue", out.GPDRStatue);
    read.Array("TutoStep", PrimitiveType::Boolean, out.TutoStep);
    read.Float("ActualZoom", out.ActualZoom);
    // The one place where faults surface; a partly filled `out` is dropped here.
    if (!read.error().empty()) return Fail(record->layout->name + ": " + read.error());
    return out;
}

Result<DataGame> DecodeDataGameThroughDocument(std::span<const std::uint8_t> bytes) {
    auto document = Read(bytes);
    if (!document) return document.error();
    // The file's size in bytes serves as the budget of list items.
    return DataGameFromDocument(*document, bytes.size());
}

Result<DataGame> DecodeDataGame(std::span<const std::uint8_t> bytes) {
    // An empty result from the direct decoder is no verdict on the file: the general reader then
    // decides, and it supplies the error message if it fails too.
    if (std::optional<DataGame> record = DecodeDataGameDirect(bytes)) return std::move(*record);
    return DecodeDataGameThroughDocument(bytes);
}

}  // namespace quorp
