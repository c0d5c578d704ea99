/*
 * Tests how a raw name becomes a level's answer. CleanAnswer strips an article, punctuation, outer
 * spaces and capitals, and returns either one word or an error that says why there is none. Two
 * tables drive it, one pairing names with the exact answer and one pairing names with a part of
 * the error. CheckAnswer is tested apart, on UTF-16 words, for the length limit and for characters
 * that have a letter picture in the language.
 */
#include "game/pack/answer_cleaning.h"

#include <gtest/gtest.h>

namespace quorp {
namespace {

constexpr int kFr = 0, kEn = 1, kDe = 2, kEs = 3, kIt = 4, kPt = 5;

struct Usable {
    const char* name;
    int Lang;
    const char* answer;
};

TEST(CleanAnswer, DropsArticlesPunctuationAndCase) {
    const Usable cases[] = {
        {"Une grenouille.", kFr, "grenouille"},
        {"La Tour", kFr, "tour"},
        {"L'araignée !", kFr, "araignée"},
        {"l\u2019étoile", kFr, "étoile"},
        {"Les «Œufs»", kFr, "œufs"},
        {"A frog.", kEn, "frog"},
        {"An Owl", kEn, "owl"},
        {"the Moon", kEn, "moon"},
        {"Ein Frosch.", kDe, "frosch"},
        {"Eine Amsel.", kDe, "amsel"},
        {"Der Löwe", kDe, "löwe"},
        {"Das Schiff", kDe, "schiff"},
        {"Die Straße", kDe, "straße"},
        {"Una rana.", kEs, "rana"},
        {"El león", kEs, "león"},
        {"¡Los ojos!", kEs, "ojos"},
        {"Las uvas", kEs, "uvas"},
        {"Un ratón", kEs, "ratón"},
        {"Il gatto", kIt, "gatto"},
        {"Lo zaino", kIt, "zaino"},
        {"Gli occhi", kIt, "occhi"},
        {"Un'ape", kIt, "ape"},
        {"Uno scoiattolo", kIt, "scoiattolo"},
        {"I denti", kIt, "denti"},
        {"Um sapo.", kPt, "sapo"},
        {"Uma maçã", kPt, "maçã"},
        {"O pão", kPt, "pão"},
        {"As mãos", kPt, "mãos"},
        {"Os olhos", kPt, "olhos"},
        {"A casa", kPt, "casa"},
        {"  koala  ", kEn, "koala"},
        {"chat", kFr, "chat"},
        {"A die.", kEn, "die"},  // one article goes, even when the word is an article elsewhere
        {"Die", kEn, "die"},     // an article with nothing after it is the word itself
    };
    // The assertion on ok() comes before the comparison because the result holds a string to
    // dereference only on success.
    for (const Usable& c : cases) {
        Result<std::string> answer = CleanAnswer(c.name, c.Lang);
        ASSERT_TRUE(answer.ok()) << c.name << ": " << answer.error().message;
        EXPECT_EQ(*answer, c.answer) << c.name;
    }
}

struct Unusable {
    const char* name;
    int Lang;
    const char* reason;  // a part of the message
};

TEST(CleanAnswer, RefusesWhatCannotBeAnAnswer) {
    // An article goes whatever the language: "Ein Löwe" in English and "Un león" in French fail on
    // the accented letter, not for having several words. The length is counted after that: "Une
    // grenouilles" leaves 11 characters, one too many, while "grenouille" with 10 passes in the
    // table above.
    const Unusable cases[] = {
        {"Un pavo real", kEs, "several words"},
        {"arc-en-ciel", kFr, "several words"},
        {"aujourd'hui", kFr, "several words"},
        {"Une paonne (la femelle du paon)", kFr, "several words"},
        {"Tux, das Linux-Maskottchen!", kDe, "several words"},
        {"...", kFr, "no word left"},
        {"", kEn, "no word left"},
        {"Une grenouilles", kFr, "has 11 characters"},
        {"strawberries", kEn, "has 12 characters"},
        {"Ein Löwe", kEn, "'ö' has no letter picture in en"},
        {"Un león", kFr, "'ó' has no letter picture in fr"},
        {"pão", kEs, "'ã' has no letter picture in es"},
        {"Noël", kFr, "'ë' has no letter picture in fr"},
        {"5", kEn, "'5' has no letter picture in en"},
        {"Łódź", kPt, "has no letter picture in pt"},
    };
    for (const Unusable& c : cases) {
        Result<std::string> answer = CleanAnswer(c.name, c.Lang);
        ASSERT_FALSE(answer.ok()) << c.name << " gave " << *answer;
        EXPECT_NE(answer.error().message.find(c.reason), std::string::npos)
            << c.name << ": " << answer.error().message;
    }
}

// The limit is inclusive: ten characters pass and eleven fail, and so does an empty word. The rest
// depends on the language's pictures, which is why "10" passes in French and "2" does not.
TEST(CheckAnswer, AcceptsTenCharactersAndDrawableSpecials) {
    EXPECT_TRUE(CheckAnswer(u"abcdefghij", kEn).ok());
    EXPECT_FALSE(CheckAnswer(u"abcdefghijk", kEn).ok());
    EXPECT_FALSE(CheckAnswer(u"", kEn).ok());
    EXPECT_TRUE(CheckAnswer(u"10", kFr).ok());  // digits zero and one have French pictures
    EXPECT_FALSE(CheckAnswer(u"2", kFr).ok());
    EXPECT_TRUE(CheckAnswer(u"X", kDe).ok());  // uppercase X has a picture everywhere
}

}  // namespace
}  // namespace quorp
