#include "tools/pack/mode_assignment.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

namespace quorp {
namespace {

// Total length of the six answers: how hard the word is to spell, roughly.
std::size_t Difficulty(const PictureCandidate& candidate) {
    std::size_t total = 0;
    for (const std::string& answer : candidate.answers) total += ToUtf16(answer).size();
    return total;
}

// FNV-1a: a fixed, platform-independent mix used to interleave the sources within a mode.
std::uint64_t StableHash(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

constexpr int kSpecialEvery = 5;  // one picture in five, across all lengths, goes to the special mode
constexpr int kEasyPercent = 40, kMediumPercent = 30;  // of the others; hard takes the rest

}  // namespace

std::array<std::vector<PictureCandidate>, kModeCount> AssignModes(std::vector<PictureCandidate> candidates) {
    std::sort(candidates.begin(), candidates.end(), [](const PictureCandidate& a, const PictureCandidate& b) {
        const std::size_t da = Difficulty(a), db = Difficulty(b);
        return da != db ? da < db : a.id < b.id;
    });
    const std::size_t others = candidates.size() - candidates.size() / kSpecialEvery;
    const std::size_t easy_end = others * kEasyPercent / 100;
    const std::size_t medium_end = easy_end + others * kMediumPercent / 100;

    std::array<std::vector<PictureCandidate>, kModeCount> modes;
    std::array<std::array<std::set<std::string>, kLanguageCount>, kModeCount> used_answers;
    std::size_t ordinary = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        int mode = 3;
        if (i % kSpecialEvery != kSpecialEvery / 2) {
            mode = ordinary < easy_end ? 0 : ordinary < medium_end ? 1 : 2;
            ++ordinary;
        }
        PictureCandidate& candidate = candidates[i];
        bool repeats = false;
        for (int Lang = 0; Lang < kLanguageCount; ++Lang) {
            repeats = repeats || used_answers[mode][Lang].contains(candidate.answers[Lang]);
        }
        if (repeats) continue;  // a second picture of a word this mode already has
        for (int Lang = 0; Lang < kLanguageCount; ++Lang)
            used_answers[mode][Lang].insert(candidate.answers[Lang]);
        modes[mode].push_back(std::move(candidate));
    }
    for (std::vector<PictureCandidate>& levels : modes) {
        std::sort(levels.begin(), levels.end(), [](const PictureCandidate& a, const PictureCandidate& b) {
            const std::uint64_t ha = StableHash(a.id), hb = StableHash(b.id);
            return ha != hb ? ha < hb : a.id < b.id;
        });
    }
    return modes;
}

}  // namespace quorp
