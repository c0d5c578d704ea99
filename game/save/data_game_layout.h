#pragma once
// The classes of the save record as the stream names them: DataGame's members with their .NET
// types, and the List`1 classes of its lists of lists.
#include <memory>
#include <string>

#include "game/save/nrbf/document.h"

namespace quorp {

inline constexpr const char* kDataGameClassName = "LoadSav+DataGame";
inline constexpr const char* kGameLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr const char* kIntGridName = "System.Int32[,]";

// List`1 of List`1 of an item type: the two class names and layouts (_items, _size, _version).
struct ListTypes {
    std::string inner_name, outer_name;
    std::shared_ptr<const nrbf::ClassLayout> inner, outer;
    nrbf::PrimitiveType item;

    explicit ListTypes(nrbf::PrimitiveType item_type);
};
const ListTypes& CharLists();
const ListTypes& IntLists();

// The members of DataGame in file order, in kGameLibrary.
const nrbf::ClassLayout& DataGameMembers();

}  // namespace quorp
