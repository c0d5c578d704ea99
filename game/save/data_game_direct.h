#pragma once
// The direct path of the save record: the stream laid down straight from a DataGame (the fixed
// parts from the table of data_game_stream.h, the level grid as one block) and read straight back
// when it is laid out exactly that way, with no nrbf::Document in between.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/result.h"
#include "game/save/data_game.h"

namespace quorp {

// The same bytes, and the same failures, as writing DataGameToDocument with nrbf::Write.
Result<std::vector<std::uint8_t>> EncodeDataGameDirect(const DataGame& record);

// The record of a stream laid out exactly as EncodeDataGameDirect lays it out (the list sizes,
// capacities, values and _version aside), read as the general reader would read it; nothing for
// any other stream, readable or not, which is then the general reader's to judge.
std::optional<DataGame> DecodeDataGameDirect(std::span<const std::uint8_t> bytes);

}  // namespace quorp
