/*
 * Turns a save's bytes into a record along two paths that share DecodeSaveBytes. JudgeSave is
 * lenient: it notes a version mismatch, has the values mended and lists what changed. UsableSave
 * is strict: it refuses a record of another version or with invalid content.
 */
#include "game/save/save_file_check.h"

#include "core/files.h"
#include "game/save/data_game_codec.h"

namespace quorp {

Result<SaveBytes> ReadSaveBytes(const std::string& path) {
    return ReadRegularFile(path, kMaxSaveBytes);
}

Result<DataGame> DecodeSaveBytes(const std::string& path, const SaveBytes& bytes) {
    // No value stands for a file over the limit, not for an empty one: a vector of zero bytes
    // passes this test and goes to the decoder.
    if (!bytes)
        return Fail(path + ": more than the " + std::to_string(kMaxSaveBytes) + " bytes a save may have");
    auto record = DecodeDataGame(*bytes);
    if (!record) return Fail(path + ": " + record.error().message);
    return record;
}

Result<LoadedSave> JudgeSave(const std::string& path, const SaveBytes& bytes, const SaveRules& rules) {
    auto record = DecodeSaveBytes(path, bytes);
    if (!record) return record.error();
    LoadedSave loaded{std::move(*record), {}};
    // Members are found by name, so a save of an older or newer game keeps what it shares.
    if (loaded.record.GameVersion != rules.gameVersion) {
        loaded.changes.push_back("GameVersion is " + std::to_string(loaded.record.GameVersion) +
                                 ", the game's is " + std::to_string(rules.gameVersion) +
                                 ": its members are read as this game's");
    }
    // Mending comes first, so FitDataGameToGame works on the mended record; the list keeps that
    // order, after the version line if there is one.
    for (std::string& change : MendDataGame(loaded.record)) loaded.changes.push_back(std::move(change));
    for (std::string& change : FitDataGameToGame(loaded.record, rules))
        loaded.changes.push_back(std::move(change));
    return loaded;
}

Result<DataGame> UsableSave(const std::string& path, const SaveBytes& bytes, std::int32_t game_version) {
    auto record = DecodeSaveBytes(path, bytes);
    if (!record) return record.error();
    if (record->GameVersion != game_version) {
        return Fail(path + ": GameVersion is " + std::to_string(record->GameVersion) + ", the game expects " +
                    std::to_string(game_version));
    }
    // Checked after the version, so a save of another version is reported as such even when its
    // content is invalid too.
    if (auto valid = ValidateDataGame(*record); !valid) return Fail(path + ": " + valid.error().message);
    return record;
}

Result<DataGame> LoadSaveFile(const std::string& path) {
    auto bytes = ReadSaveBytes(path);
    if (!bytes) return bytes.error();
    return DecodeSaveBytes(path, *bytes);
}

Result<LoadedSave> JudgeSaveFile(const std::string& path, const SaveRules& rules) {
    auto bytes = ReadSaveBytes(path);
    if (!bytes) return bytes.error();
    return JudgeSave(path, *bytes, rules);
}

}  // namespace quorp
