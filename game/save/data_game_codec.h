#pragma once
// DataGame to and from the bytes of the save file. The writer names the class "LoadSav+DataGame" in
// kGameLibrary and writes the lists as .NET's List`1 does (_items with spare capacity, _size,
// _version). The reader finds members by name and type, whatever the library and class are
// called.
//
// Two paths give the same results: the direct one lays the stream down from a table and reads a
// stream laid out exactly that way (data_game_direct.h); the general one goes through an
// nrbf::Document and reads any layout the MS-NRBF reader accepts. Encode and Decode take the
// direct path and fall back to the general one for other layouts.
#include <cstdint>
#include <span>
#include <vector>

#include "core/result.h"
#include "game/save/data_game.h"
#include "game/save/data_game_layout.h"
#include "game/save/nrbf/document.h"

namespace quorp {

nrbf::Document DataGameToDocument(const DataGame& record);
// Fails on a row holding half of a surrogate pair, which has no UTF-8 form.
Result<std::vector<std::uint8_t>> EncodeDataGame(const DataGame& record);
Result<std::vector<std::uint8_t>> EncodeDataGameThroughDocument(const DataGame& record);

// `item_budget` caps the list entries copied out, so lists shared between many entries cannot
// blow a small file up into a huge record.
Result<DataGame> DataGameFromDocument(const nrbf::Document& document, std::size_t item_budget);
// Fails with a reason for a stream that is not readable or not a DataGame; the content itself is
// checked by ValidateDataGame.
Result<DataGame> DecodeDataGame(std::span<const std::uint8_t> bytes);
Result<DataGame> DecodeDataGameThroughDocument(std::span<const std::uint8_t> bytes);

}  // namespace quorp
