#include "game/pack/answer_cleaning.h"

#include <algorithm>
#include <array>
#include <vector>

#include "game/model/special_characters.h"
#include "game/pack/pack_layout.h"

namespace quorp {
namespace {

// Articles of French, English, German, Spanish, Italian and Portuguese. A name in one language may
// well start with a word that is an article in another one ("a" in Portuguese), so all are tried.
constexpr std::array<std::u16string_view, 31> kArticles = {
    u"le",  u"la",  u"les",  u"un", u"une", u"des", u"the", u"a",    u"an",   u"der", u"die",
    u"das", u"ein", u"eine", u"el", u"los", u"las", u"una", u"unos", u"unas", u"il",  u"lo",
    u"i",   u"gli", u"uno",  u"o",  u"os",  u"as",  u"um",  u"uma",  u"umas",
};
// Elided articles glued to their noun: l'araignée, un'ape.
constexpr std::array<std::u16string_view, 2> kElidedArticles = {u"l'", u"un'"};

// Punctuation that is simply dropped; anything else that is no letter stays and fails the check.
constexpr std::u16string_view kDroppedPunctuation =
    u".,;:!?\"()[]{}\u00AB\u00BB\u201C\u201D\u201E\u00A1\u00BF\u2026*";
// Marks that join words: what they join is several words, not one.
constexpr std::u16string_view kWordJoiners = u"'-/\u2010\u2011\u2013\u2014";

char16_t LowerCase(char16_t c) {
    if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 32);
    if (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7) return static_cast<char16_t>(c + 32);
    if (c == 0x0152) return 0x0153;  // Œ
    return c;
}

bool IsSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == 0x00A0;
}

std::vector<std::u16string> SplitWords(std::u16string_view text) {
    std::vector<std::u16string> words;
    std::u16string word;
    for (char16_t c : text) {
        if (IsSpace(c)) {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

// An article alone is the word itself ("Die" is a die in English).
void DropLeadingArticle(std::vector<std::u16string>& words) {
    if (words.empty()) return;
    std::u16string& first = words.front();
    if (words.size() > 1 && std::find(kArticles.begin(), kArticles.end(), first) != kArticles.end()) {
        words.erase(words.begin());
        return;
    }
    for (std::u16string_view elided : kElidedArticles) {
        if (first.size() > elided.size() && first.starts_with(elided)) {
            first.erase(0, elided.size());
            return;
        }
    }
}

}  // namespace

Result<std::string> CleanAnswer(std::string_view name, int Lang) {
    std::u16string text;
    for (char16_t c : ToUtf16(name)) {
        if (c == 0x2019 || c == 0x2018 || c == 0x02BC) c = u'\'';
        if (kDroppedPunctuation.find(c) != std::u16string_view::npos) c = u' ';
        text += LowerCase(c);
    }
    std::vector<std::u16string> words = SplitWords(text);
    DropLeadingArticle(words);
    std::u16string rest;
    for (const std::u16string& word : words) rest += word + u' ';
    for (char16_t& c : rest) {
        if (kWordJoiners.find(c) != std::u16string_view::npos) c = u' ';
    }
    words = SplitWords(rest);
    if (words.empty()) return Fail("no word left in \"" + std::string(name) + "\"");
    if (words.size() > 1) return Fail("several words in \"" + std::string(name) + "\"");
    if (Status usable = CheckAnswer(words.front(), Lang); !usable) return usable.error();
    return ToUtf8(words.front());
}

std::u16string LowerCased(std::u16string_view text) {
    std::u16string lower(text);
    for (char16_t& c : lower) c = LowerCase(c);
    return lower;
}

Status CheckAnswer(std::u16string_view answer, int Lang) {
    if (answer.empty()) return Fail("the answer is empty");
    if (answer.size() > static_cast<std::size_t>(kMaxAnswerLength)) {
        return Fail("\"" + ToUtf8(answer) + "\" has " + std::to_string(answer.size()) +
                    " characters, at most " + std::to_string(kMaxAnswerLength) + " fit");
    }
    for (char16_t c : answer) {
        if (!IsDrawable(Lang, c)) {
            return Fail("\"" + ToUtf8(answer) + "\": '" + ToUtf8(std::u16string(1, c)) +
                        "' has no letter picture in " + ReturnLangString(Lang));
        }
    }
    return Ok{};
}

}  // namespace quorp
