/*
 * Goes through the pictures once, preferred ones first, and remembers per language which picture
 * owns each word. A picture that meets an owned word in one language is dropped whole.
 */
#include "tools/pack/repeat_words.h"

#include <algorithm>
#include <unordered_map>

namespace quorp {

int DropRepeatedWords(std::vector<PictureCandidate>& pictures, std::ostream& report) {
    // The stable partition keeps the table order within both styles, and the kept pictures are
    // returned in this new order.
    std::stable_partition(pictures.begin(), pictures.end(), IsFluent);
    std::array<std::unordered_map<std::string, std::string>, kLanguageCount> owners;  // word -> id
    std::vector<PictureCandidate> kept;
    int dropped = 0;
    for (PictureCandidate& picture : pictures) {
        int shared = -1;
        for (int Lang = 0; Lang < kLanguageCount && shared < 0; ++Lang) {
            if (owners[Lang].contains(picture.answers[Lang])) shared = Lang;
        }
        if (shared >= 0) {
            report << "repeat: " << picture.id << " left out, \"" << picture.answers[shared] << "\" ("
                   << ReturnLangString(shared) << ") is the answer of "
                   << owners[shared][picture.answers[shared]] << "\n";
            ++dropped;
            continue;
        }
        // Words are claimed only by a kept picture, so a dropped one never blocks a later picture.
        for (int Lang = 0; Lang < kLanguageCount; ++Lang)
            owners[Lang].emplace(picture.answers[Lang], picture.id);
        kept.push_back(std::move(picture));
    }
    pictures = std::move(kept);
    return dropped;
}

}  // namespace quorp
