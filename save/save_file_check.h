#pragma once
// Whether the game would load a save file: it is readable, holds a DataGame, carries the game's
// data version and valid content. The reason comes back as the error.
//
// Reading the file and judging its bytes are two steps, because the game treats their failures
// differently: a file it cannot read is left alone, a file whose content it cannot use is moved
// aside.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/result.h"
#include "save/data_game.h"

namespace quorp {

// A save is about 11 KB; anything far larger is not one, and is not read into memory.
inline constexpr std::uint64_t kMaxSaveBytes = 1 << 20;

using SaveBytes = std::optional<std::vector<std::uint8_t>>;

// The bytes of a save file: an error when the file itself cannot be read (no permission, an I/O
// error, not a regular file), nothing when it holds more than kMaxSaveBytes.
Result<SaveBytes> ReadSaveBytes(const std::string& path);
// The record of read bytes, whatever its version and content.
Result<DataGame> DecodeSaveBytes(const std::string& path, const SaveBytes& bytes);
// The record when the game would load it: of `game_version`, with valid content.
Result<DataGame> UsableSave(const std::string& path, const SaveBytes& bytes, std::int32_t game_version);

// The two steps together, for the inspection tool.
Result<DataGame> LoadSaveFile(const std::string& path);
Status CheckSaveFile(const std::string& path, std::int32_t game_version);

}  // namespace quorp
