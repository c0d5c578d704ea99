#include "tools/pack/difficulty.h"

#include <algorithm>
#include <cmath>

namespace quorp {
namespace {

// The median, not the sum: one language with a long compound (German) should not make a word hard
// that is short everywhere else.
// Rarity is the number of decades the spoken count lies below a very common noun (10^6): counts of
// picture words span about five decades while their lengths span about seven letters, so at 1.5
// letters per decade both move the score by a like amount across the word list, and a word ten
// times rarer counts as hard as one a letter and a half longer.
constexpr double kCommonLog = 6.0;
constexpr double kLettersPerDecade = 1.5;
// A plainer first view is harder to read: from a busy view (a third one colour) to one at the fair
// limit counts like two letters more.
constexpr double kLettersPerShare = 4.0;
constexpr std::size_t kFirstLevels = 10;

}  // namespace

double MedianAnswerLength(const PictureCandidate& picture) {
    std::array<std::size_t, kLanguageCount> lengths{};
    for (int Lang = 0; Lang < kLanguageCount; ++Lang) lengths[Lang] = ToUtf16(picture.answers[Lang]).size();
    std::sort(lengths.begin(), lengths.end());
    return (lengths[kLanguageCount / 2 - 1] + lengths[kLanguageCount / 2]) / 2.0;
}

double DifficultyScore(const PictureCandidate& picture) {
    const double rarity =
        std::max(0.0, kCommonLog - std::log10(static_cast<double>(picture.frequency) + 1.0));
    return MedianAnswerLength(picture) + kLettersPerDecade * rarity +
           kLettersPerShare * picture.first_view_share;
}

double FirstLevelsDifficulty(const std::vector<PictureCandidate>& levels) {
    std::vector<double> scores;
    for (std::size_t i = 0; i < std::min(levels.size(), kFirstLevels); ++i)
        scores.push_back(DifficultyScore(levels[i]));
    if (scores.empty()) return 0;
    std::sort(scores.begin(), scores.end());
    const std::size_t middle = scores.size() / 2;
    return scores.size() % 2 ? scores[middle] : (scores[middle - 1] + scores[middle]) / 2;
}

}  // namespace quorp
