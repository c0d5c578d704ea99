#include "save/save_file_check.h"

#include "platform/files.h"
#include "save/data_game_codec.h"

namespace quorp {

Result<DataGame> LoadSaveFile(const std::string& path) {
    auto bytes = ReadWholeFile(path, kMaxSaveBytes);
    if (!bytes) return bytes.error();
    auto record = DecodeDataGame(*bytes);
    if (!record) return Fail(path + ": " + record.error().message);
    return record;
}

Result<DataGame> LoadUsableSave(const std::string& path, std::int32_t game_version) {
    auto record = LoadSaveFile(path);
    if (!record) return record.error();
    if (record->GameVersion != game_version) {
        return Fail(path + ": GameVersion is " + std::to_string(record->GameVersion) + ", the game expects " +
                    std::to_string(game_version));
    }
    if (auto valid = ValidateDataGame(*record); !valid) return Fail(path + ": " + valid.error().message);
    return record;
}

Status CheckSaveFile(const std::string& path, std::int32_t game_version) {
    auto record = LoadUsableSave(path, game_version);
    if (!record) return record.error();
    return Ok{};
}

}  // namespace quorp
