/*
 * Goes through the names LetterPictures gives, picks the .png or .jpg file of each and reads its
 * head, then the size header in it. A picture adds at most one problem, since the header is parsed
 * only when the head could be read. Problems come out in name order, as the list is sorted.
 */
#include "game/pack/letter_check.h"

#include <string>

#include "core/picture_header.h"
#include "game/pack/letter_pictures.h"
#include "game/pack/picture_file.h"

namespace quorp {

std::vector<PackProblem> CheckLetterPictures(const std::filesystem::path& assets) {
    std::vector<PackProblem> problems;
    const OpenFolder folder((assets / letters::kLettersFolder).string());
    const std::string relativeFolder = std::filesystem::path(letters::kLettersFolder).generic_string();
    for (const letters::LetterPicture& picture : letters::LetterPictures()) {
        // The .png the game loads, else the .jpg, or the .png it should be when neither is there.
        std::string name = picture.name + ".png";
        struct stat status;
        // The .jpg is taken only when the .png lookup fails and the .jpg one succeeds; with
        // neither, name stays .png and the read below reports that file.
        if (folder.Stat(name, status) != 0 && folder.Stat(picture.name + ".jpg", status) == 0)
            name = picture.name + ".jpg";
        const std::string file = relativeFolder + "/" + name;
        Result<std::vector<std::uint8_t>> head = ReadPictureFileHead(folder, name, "letter picture");
        if (!head) {
            problems.push_back({file, 0, "", head.error().message});
        } else if (Result<PictureHeader> header = ReadPictureFrameHeader(*head); !header) {
            problems.push_back({file, 0, "", header.error().message});
        }
    }
    return problems;
}

}  // namespace quorp
