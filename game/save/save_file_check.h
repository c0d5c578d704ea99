#pragma once
// What the game makes of a save file. Reading the file and judging its bytes are two steps, because
// the game treats their failures differently: a file it cannot read is left alone, a file it cannot
// decode is moved aside. A record that decodes is loaded, whatever its version: values out of
// range are brought into range and each change is reported.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"
#include "game/save/data_game.h"
#include "game/save/data_game_mend.h"

namespace quorp {

// A save is about 11 KB; anything far larger is not one, and is not read into memory.
inline constexpr std::uint64_t kMaxSaveBytes = 1 << 20;

using SaveBytes = std::optional<std::vector<std::uint8_t>>;

// The record the game plays from a save, and what it changed on the way.
struct LoadedSave {
    DataGame record;
    std::vector<std::string> changes;
};

// The bytes of a save file: an error when the file itself cannot be read (no permission, an I/O
// error, not a regular file), nothing when it holds more than kMaxSaveBytes.
Result<SaveBytes> ReadSaveBytes(const std::string& path);
// The record of read bytes, whatever its version and content.
Result<DataGame> DecodeSaveBytes(const std::string& path, const SaveBytes& bytes);
// The record as the game would load it under `rules`; an error only when the bytes do not decode.
Result<LoadedSave> JudgeSave(const std::string& path, const SaveBytes& bytes, const SaveRules& rules);
// The record as the game writes it: of `game_version` and with valid content, needing no change.
Result<DataGame> UsableSave(const std::string& path, const SaveBytes& bytes, std::int32_t game_version);

// The steps together, for the inspection tool.
Result<DataGame> LoadSaveFile(const std::string& path);
Result<LoadedSave> JudgeSaveFile(const std::string& path, const SaveRules& rules);

}  // namespace quorp
