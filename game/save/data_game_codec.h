#pragma once
// DataGame to and from the bytes of the save file, through the MS-NRBF codec. The writer names the
// class "LoadSav+DataGame" in kGameLibrary and writes the lists as .NET's List`1 does (_items
// with spare capacity, _size, _version). The reader finds members by name and type, whatever the
// library and class are called.
#include <cstdint>
#include <span>
#include <vector>

#include "core/result.h"
#include "game/save/data_game.h"
#include "game/save/nrbf/document.h"

namespace quorp {

inline constexpr const char* kDataGameClassName = "LoadSav+DataGame";
inline constexpr const char* kGameLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

nrbf::Document DataGameToDocument(const DataGame& record);
Result<std::vector<std::uint8_t>> EncodeDataGame(const DataGame& record);

// `item_budget` caps the list entries copied out, so lists shared between many entries cannot
// blow a small file up into a huge record.
Result<DataGame> DataGameFromDocument(const nrbf::Document& document, std::size_t item_budget);
// Fails with a reason for a stream that is not readable or not a DataGame; the content itself is
// checked by ValidateDataGame.
Result<DataGame> DecodeDataGame(std::span<const std::uint8_t> bytes);

}  // namespace quorp
