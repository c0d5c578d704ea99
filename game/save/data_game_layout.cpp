/*
 * Builds the class descriptions that the save stream carries for its record and for the two kinds
 * of nested lists in it. Names are composed from the inside out, from item type to inner list to
 * outer list, and the record's description reuses the outer names, so the two cannot drift apart.
 * The results are function-local statics, built on first use and shared by reference afterwards.
 */
#include "game/save/data_game_layout.h"

namespace quorp {
namespace {

using namespace nrbf;

TypeInfo PrimitiveInfo(PrimitiveType type) {
    return {BinaryType::Primitive, type, {}, {}};
}
TypeInfo PrimitiveArrayInfo(PrimitiveType type) {
    return {BinaryType::PrimitiveArray, type, {}, {}};
}
// The primitive slot has no meaning for a class, but TypeInfo's equality still compares it, so it
// has to stay at TypeInfo's default.
TypeInfo SystemClassInfo(const std::string& name) {
    return {BinaryType::SystemClass, PrimitiveType::Int32, name, {}};
}

// The layouts of List`1 of an item type (`items` is the type of its _items array).
std::shared_ptr<const ClassLayout> ListLayout(const std::string& name, TypeInfo items) {
    return std::make_shared<const ClassLayout>(ClassLayout{
        "",
        name,
        {"_items", "_size", "_version"},
        {std::move(items), PrimitiveInfo(PrimitiveType::Int32), PrimitiveInfo(PrimitiveType::Int32)}});
}

}  // namespace

// Members are initialised in the order the struct declares them, so inner_name has to stay ahead
// of outer_name and both ahead of the layouts. The outer list's _items is an array of inner lists,
// hence the inner name with "[]" appended.
ListTypes::ListTypes(PrimitiveType item_type)
    : inner_name(GenericListTypeName(PrimitiveTypeName(item_type))),
      outer_name(GenericListTypeName(inner_name)),
      inner(ListLayout(inner_name, PrimitiveArrayInfo(item_type))),
      outer(ListLayout(outer_name, SystemClassInfo(inner_name + "[]"))),
      item(item_type) {}

const ListTypes& CharLists() {
    static const ListTypes types(PrimitiveType::Char);
    return types;
}
const ListTypes& IntLists() {
    static const ListTypes types(PrimitiveType::Int32);
    return types;
}

const ClassLayout& DataGameMembers() {
    // Names and types pair up by position: the eighth name, LevelIds, takes the eighth type, the
    // grid. A member moved in one list has to move in the other.
    static const ClassLayout layout{
        kGameLibrary,
        kDataGameClassName,
        {"GameVersion", "GlobalStars",  "TotalLevelDone", "RepTab",     "ClavTab",
         "PlaceRepTab", "PlaceClavTab", "LevelIds",       "AdNumber",   "DisplayAds",
         "OptionMusic", "OptionSound",  "OptionVibs",     "OptionAnim", "LastRateDate",
         "FirstRate",   "rated",        "GPDRStatue",     "TutoStep",   "ActualZoom"},
        {PrimitiveInfo(PrimitiveType::Int32),        PrimitiveInfo(PrimitiveType::Int32),
         PrimitiveArrayInfo(PrimitiveType::Int32),   SystemClassInfo(CharLists().outer_name),
         SystemClassInfo(CharLists().outer_name),    SystemClassInfo(IntLists().outer_name),
         SystemClassInfo(IntLists().outer_name),     SystemClassInfo(kIntGridName),
         PrimitiveInfo(PrimitiveType::Int32),        PrimitiveInfo(PrimitiveType::Boolean),
         PrimitiveInfo(PrimitiveType::Boolean),      PrimitiveInfo(PrimitiveType::Boolean),
         PrimitiveInfo(PrimitiveType::Boolean),      PrimitiveInfo(PrimitiveType::Boolean),
         PrimitiveInfo(PrimitiveType::DateTime),     PrimitiveInfo(PrimitiveType::Boolean),
         PrimitiveInfo(PrimitiveType::Boolean),      PrimitiveInfo(PrimitiveType::Boolean),
         PrimitiveArrayInfo(PrimitiveType::Boolean), PrimitiveInfo(PrimitiveType::Single)}};
    return layout;
}

}  // namespace quorp
