/*
 * Walks the stamp folder for description files, sorts them, and makes a candidate of each one that
 * has a picture beside it. The names read from the description serve twice: the raw English one
 * goes into the credit line, and each is cleaned into an answer for its language. Only a missing
 * folder fails the whole read; a stamp without a picture is passed over.
 */
#include "tools/pack/tuxpaint_stamps.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include "game/pack/answer_cleaning.h"

namespace quorp {
namespace {

constexpr const char* kCredit =
    "Tux Paint stamp, GPL-2.0-or-later, Bill Kendrick and the Tux Paint contributors";

// The names of a stamp by language index, from its description file.
std::array<std::string, kLanguageCount> ReadNames(const std::filesystem::path& description) {
    std::array<std::string, kLanguageCount> names;
    std::ifstream in(description, std::ios::binary);
    std::string line;
    bool first_line = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // For "fr.utf8=Une grenouille." the marker is at 2, the code is "fr" and the name starts
        // at 8, past the six characters of ".utf8=".
        const std::size_t marker = line.find(".utf8=");
        if (marker == std::string::npos) {
            // Index 1 is English. It is taken from the first line alone, and the loop below skips
            // that index so no translation line can replace it.
            if (first_line && !line.empty()) names[1] = line;  // the untranslated English text
        } else {
            const std::string code = line.substr(0, marker);
            for (int Lang = 0; Lang < kLanguageCount; ++Lang) {
                if (Lang != 1 && code == ReturnLangString(Lang)) names[Lang] = line.substr(marker + 6);
            }
        }
        first_line = false;
    }
    return names;
}

// Looks for a file of the same name and folder as the description, differing only in its
// extension.
std::optional<std::filesystem::path> StampPicture(const std::filesystem::path& description) {
    for (const char* extension : {".svg", ".png"}) {  // the drawing scales better than the bitmap
        std::filesystem::path picture = description;
        picture.replace_extension(extension);
        if (std::filesystem::is_regular_file(picture)) return picture;
    }
    return std::nullopt;
}

}  // namespace

Result<std::vector<PictureCandidate>> ReadTuxPaintStamps(const std::filesystem::path& stamps) {
    std::error_code error;
    if (!std::filesystem::is_directory(stamps, error)) {
        return Fail("Tux Paint stamps not found at " + stamps.string() + " (scripts/setup installs them)");
    }
    std::vector<std::filesystem::path> descriptions;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(stamps)) {
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            descriptions.push_back(entry.path());
    }
    // Directory iteration has no set order; sorting keeps the candidates in the same order on
    // every machine.
    std::sort(descriptions.begin(), descriptions.end());

    std::vector<PictureCandidate> candidates;
    for (const std::filesystem::path& description : descriptions) {
        std::optional<std::filesystem::path> picture = StampPicture(description);
        if (!picture) continue;
        const std::array<std::string, kLanguageCount> names = ReadNames(description);
        PictureCandidate candidate;
        // The id is the path below the stamp folder without its extension: animals/frog.txt gives
        // "tuxpaint/animals/frog".
        std::filesystem::path relative = description.lexically_relative(stamps);
        relative.replace_extension();
        candidate.id = "tuxpaint/" + relative.generic_string();
        candidate.file = *picture;
        candidate.credit = relative.generic_string() + " (" + names[1] + "): " + kCredit;
        for (int Lang = 0; Lang < kLanguageCount; ++Lang) {
            // A name that does not clean leaves this language's answer unset; the candidate is
            // still added.
            if (Result<std::string> answer = CleanAnswer(names[Lang], Lang))
                candidate.answers[Lang] = *answer;
        }
        candidates.push_back(std::move(candidate));
    }
    return candidates;
}

}  // namespace quorp
