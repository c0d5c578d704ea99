/*
 * Checks the shuffle and the making of a keyboard from an answer, with random numbers from fixed
 * seeds. The expectations are properties that must hold for each seed tried, such as one full
 * cycle or no repeated filler, and not exact results.
 */
#include "game/model/letters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace quorp {
namespace {

// The same seed repeats the same draws, so a failing seed can be run again. Another standard
// library may draw differently from it.
class TestRandom : public Random {
  public:
    explicit TestRandom(unsigned seed) : engine_(seed) {}
    int Range(int minInclusive, int maxExclusive) override {
        // The distribution includes both its ends and needs them in order, so an empty range is
        // answered first. Range(0, 12) gives 0 to 11.
        if (maxExclusive <= minInclusive) return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
    }

  private:
    std::mt19937 engine_;
};

TEST(CyclicShuffle, MovesEveryEntry) {
    for (unsigned seed = 0; seed < 200; ++seed) {
        TestRandom random(seed);
        std::vector<int> entries{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        CyclicShuffle(entries, random);
        for (int i = 0; i < 12; ++i) EXPECT_NE(entries[static_cast<std::size_t>(i)], i) << "seed " << seed;
        // The result is one single cycle through all twelve positions.
        int at = 0, length = 0;
        // Follows the entries from position 0 until they lead back to it. Had 0 and 5 merely
        // changed places, the walk would end after 2 steps instead of 12.
        do {
            at = entries[static_cast<std::size_t>(at)];
            ++length;
        } while (at != 0);
        EXPECT_EQ(length, 12);
    }
}

TEST(CreateClav, KeepsTheAnswerAndAddsDistinctFillers) {
    const std::u16string answers[] = {u"\u00e9t\u00e9", u"chat", u"abcdefghij", u"Xx", u"a b", u"\u0153uf"};
    for (const std::u16string& answer : answers) {
        for (unsigned seed = 0; seed < 50; ++seed) {
            TestRandom random(seed);
            const std::u16string keys = CreateClav(answer, 12, random);
            ASSERT_EQ(keys.size(), 12u);
            std::u16string rest = keys;
            for (char16_t c : answer) {
                auto found = std::find(rest.begin(), rest.end(), c);
                ASSERT_NE(found, rest.end()) << "answer character missing";
                // Takes out one key for each character, so a letter used twice needs two keys. For
                // the first answer 12 - 3 leaves 9 fillers.
                rest.erase(found);
            }
            std::set<char16_t> fillers(rest.begin(), rest.end());
            EXPECT_EQ(fillers.size(), rest.size()) << "a filler is repeated";
            for (char16_t f : rest) {
                EXPECT_TRUE(f >= u'a' && f <= u'z');
                EXPECT_EQ(answer.find(f), std::u16string::npos) << "a filler is in the answer";
            }
        }
    }
}

// The accented letter and the plain one are different characters to the filler check.
TEST(CreateClav, EteMayOfferAPlainE) {
    // é does not exclude e: over many keyboards, e shows up as a filler.
    bool sawPlainE = false;
    for (unsigned seed = 0; seed < 100 && !sawPlainE; ++seed) {
        TestRandom random(seed);
        const std::u16string keys = CreateClav(u"\u00e9t\u00e9", 12, random);
        sawPlainE = keys.find(u'e') != std::u16string::npos;
        // The answer's single t must not come again as a filler.
        EXPECT_EQ(std::count(keys.begin(), keys.end(), u't'), 1);
    }
    EXPECT_TRUE(sawPlainE);
}

// Thirteen letters against 12 keys: all 13 are kept, so the size asked for is no upper limit. Both
// sides are sorted because the keys come in shuffled order.
TEST(CreateClav, LongAnswersGetNoFiller) {
    TestRandom random(3);
    const std::u16string answer = u"abcdefghijklm";
    std::u16string keys = CreateClav(answer, 12, random);
    std::u16string sortedKeys = keys, sortedAnswer = answer;
    std::sort(sortedKeys.begin(), sortedKeys.end());
    std::sort(sortedAnswer.begin(), sortedAnswer.end());
    EXPECT_EQ(sortedKeys, sortedAnswer);
}

}  // namespace
}  // namespace quorp
