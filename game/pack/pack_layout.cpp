/*
 * Builds the names under which a level's answer, picture, thumbnail and texts are looked up; the
 * picture path alone consults the disk.
 */
#include "game/pack/pack_layout.h"

#include "game/model/special_characters.h"

namespace quorp {

std::string LevelAnswerKey(int mode, int index) {
    return "lvl" + std::to_string(mode) + std::to_string(index);
}

// Answer keys count from 0 but picture files from 1: index 3 of mode 0 has the key lvl03 and the
// picture lvl4.jpg.
std::string LevelPictureName(int index) {
    return "lvl" + std::to_string(index + 1) + ".jpg";
}

std::string ThumbnailName(int index) {
    return "thumb" + std::to_string(index + 1) + ".jpg";
}

std::string TextTableFile(int Lang) {
    return "text/" + ReturnLangString(Lang) + ".xml";
}

std::filesystem::path LevelPicturePath(const std::filesystem::path& pack, int mode, int index) {
    const std::string name = LevelPictureName(index);
    std::filesystem::path in_mode = pack / kModeFolders.at(mode) / name;
    // With an error code, exists() answers false for an unreadable folder instead of throwing.
    std::error_code ignored;
    if (std::filesystem::exists(in_mode, ignored)) return in_mode;
    std::filesystem::path at_top = pack / name;
    if (std::filesystem::exists(at_top, ignored)) return at_top;
    return in_mode;
}

}  // namespace quorp
