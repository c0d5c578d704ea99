#include "game/pack/letter_check.h"

#include <string>

#include "core/picture_header.h"
#include "game/pack/letter_pictures.h"
#include "game/pack/picture_file.h"

namespace quorp {
namespace {

// The file the game would load for a letter picture, or the .png it should be when neither is there.
std::filesystem::path LetterPicturePath(const std::filesystem::path& folder, const std::string& name) {
    const std::filesystem::path png = folder / (name + ".png");
    const std::filesystem::path jpg = folder / (name + ".jpg");
    std::error_code ignored;
    if (!std::filesystem::exists(png, ignored) && std::filesystem::exists(jpg, ignored)) return jpg;
    return png;
}

}  // namespace

std::vector<PackProblem> CheckLetterPictures(const std::filesystem::path& assets) {
    std::vector<PackProblem> problems;
    const std::filesystem::path folder = assets / letters::kLettersFolder;
    for (const letters::LetterPicture& picture : letters::LetterPictures()) {
        const std::filesystem::path path = LetterPicturePath(folder, picture.name);
        const std::string file = path.lexically_relative(assets).generic_string();
        Result<std::vector<std::uint8_t>> head = ReadPictureFileHead(path, "letter picture");
        if (!head) {
            problems.push_back({file, 0, "", head.error().message});
        } else if (Result<PictureHeader> header = ReadPictureFrameHeader(*head); !header) {
            problems.push_back({file, 0, "", header.error().message});
        }
    }
    return problems;
}

}  // namespace quorp
