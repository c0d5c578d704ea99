/*
 * Judges a save file in stages, each building on the one before: read the bytes, decode them, then
 * check version and content. LoadSaveFile stops after decoding, so it also returns records the
 * game would refuse, while CheckSaveFile runs every stage and keeps only the verdict. From
 * decoding onwards, each error is prefixed with the path.
 */
#include "save/save_file_check.h"

#include "platform/files.h"
#include "save/data_game_codec.h"

namespace quorp {

Result<SaveBytes> ReadSaveBytes(const std::string& path) {
    return ReadRegularFile(path, kMaxSaveBytes);
}

Result<DataGame> DecodeSaveBytes(const std::string& path, const SaveBytes& bytes) {
    // An empty optional means the file was over the limit, which counts as bad content and not as
    // a read error.
    if (!bytes)
        return Fail(path + ": more than the " + std::to_string(kMaxSaveBytes) + " bytes a save may have");
    auto record = DecodeDataGame(*bytes);
    if (!record) return Fail(path + ": " + record.error().message);
    return record;
}

Result<DataGame> UsableSave(const std::string& path, const SaveBytes& bytes, std::int32_t game_version) {
    auto record = DecodeSaveBytes(path, bytes);
    if (!record) return record.error();
    // Compared before the content, so a save of another version is reported as such and not by
    // whatever its content fails on.
    if (record->GameVersion != game_version) {
        return Fail(path + ": GameVersion is " + std::to_string(record->GameVersion) + ", the game expects " +
                    std::to_string(game_version));
    }
    if (auto valid = ValidateDataGame(*record); !valid) return Fail(path + ": " + valid.error().message);
    return record;
}

Result<DataGame> LoadSaveFile(const std::string& path) {
    auto bytes = ReadSaveBytes(path);
    if (!bytes) return bytes.error();
    return DecodeSaveBytes(path, *bytes);
}

Status CheckSaveFile(const std::string& path, std::int32_t game_version) {
    auto bytes = ReadSaveBytes(path);
    if (!bytes) return bytes.error();
    auto record = UsableSave(path, *bytes, game_version);
    if (!record) return record.error();
    return Ok{};
}

}  // namespace quorp
