/*
 * Turns attribute text into typed values, giving nullopt for text that does not fit rather than a
 * partial result. Single numbers go through ParseNumber, which must use up the whole text;
 * vectors, four-number colors and slice borders are first cut by SplitWords, then checked word by
 * word; named choices are looked up in small fixed tables. No state is kept between calls.
 */
#include "engine/template_values.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/layers.h"

namespace quorp {

// Runs of separators count as one and those at the ends are dropped, so " a  b " gives "a" and
// "b"; blank text gives an empty list.
std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    constexpr std::string_view kSpaces = " \t\r\n";
    std::size_t at = text.find_first_not_of(kSpaces);
    while (at != std::string_view::npos) {
        std::size_t end = text.find_first_of(kSpaces, at);
        // For a word that ends the text, `end` is npos: the count is then huge and substr clamps
        // it to what is left.
        words.emplace_back(text.substr(at, end - at));
        at = end == std::string_view::npos ? end : text.find_first_not_of(kSpaces, end);
    }
    return words;
}

namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12px" reads 12 without an error;
    // comparing `stop` with the end is what rejects it. A leading space or plus sign fails too, as
    // does a number out of range for T.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Succeeds only with exactly `count` finite numbers, so callers may index the result up to count -
// 1 unchecked.
std::optional<std::vector<float>> ParseFloats(std::string_view text, std::size_t count) {
    std::vector<std::string> words = SplitWords(text);
    if (words.size() != count) return std::nullopt;
    std::vector<float> values;
    for (const std::string& word : words) {
        std::optional<float> value = ParseFloatValue(word);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

// `two` must hold at least two characters, which the length check in ParseColorValue ensures. Both
// must be hex digits: "80" gives 128 / 255, about 0.502, while "8g" stops early and fails.
std::optional<float> HexByte(std::string_view two) {
    auto value = std::uint8_t{};
    auto [stop, error] = std::from_chars(two.data(), two.data() + 2, value, 16);
    if (error != std::errc() || stop != two.data() + 2) return std::nullopt;
    return value / 255.0f;
}

// The match is exact, case and spaces included: "Left" does not find "left".
template <class T, std::size_t N>
std::optional<T> ParseWord(std::string_view text,
                           const std::array<std::pair<std::string_view, T>, N>& words) {
    for (const auto& [word, value] : words) {
        if (word == text) return value;
    }
    return std::nullopt;
}

}  // namespace

std::optional<float> ParseFloatValue(std::string_view text) {
    std::optional<float> value = ParseNumber<float>(text);
    // from_chars reads "inf" and "nan" as valid floats, so they have to be refused here.
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<int> ParseIntValue(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<bool> ParseBoolValue(std::string_view text) {
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

std::optional<Vec2> ParseVec2Value(std::string_view text) {
    auto values = ParseFloats(text, 2);
    if (!values) return std::nullopt;
    return Vec2{(*values)[0], (*values)[1]};
}

std::optional<Vec3> ParseVec3Value(std::string_view text) {
    auto values = ParseFloats(text, 3);
    if (!values) return std::nullopt;
    return Vec3{(*values)[0], (*values)[1], (*values)[2]};
}

std::optional<Color> ParseColorValue(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        std::string_view hex = text.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha keeps its 1 when only six digits are given: "#ff8000" gives 1, about 0.502, 0 and
        // 1.
        std::array<float, 4> channels{1, 1, 1, 1};
        for (std::size_t i = 0; i < hex.size() / 2; ++i) {
            std::optional<float> channel = HexByte(hex.substr(i * 2, 2));
            if (!channel) return std::nullopt;
            channels[i] = *channel;
        }
        return Color{channels[0], channels[1], channels[2], channels[3]};
    }
    auto values = ParseFloats(text, 4);
    if (!values) return std::nullopt;
    for (float channel : *values) {
        // NaN would pass both comparisons, but ParseFloatValue has already refused it.
        if (channel < 0 || channel > 1) return std::nullopt;
    }
    return Color{(*values)[0], (*values)[1], (*values)[2], (*values)[3]};
}

std::optional<SliceBorder> ParseSliceValue(std::string_view text) {
    std::vector<std::string> words = SplitWords(text);
    // The indexing at the end relies on there being exactly one or four sides.
    if (words.size() != 1 && words.size() != 4) return std::nullopt;
    std::vector<int> sides;
    for (const std::string& word : words) {
        std::optional<int> side = ParseIntValue(word);
        if (!side || *side < 0) return std::nullopt;
        sides.push_back(*side);
    }
    if (sides.size() == 1) return SliceBorder{sides[0], sides[0], sides[0], sides[0]};
    return SliceBorder{sides[0], sides[1], sides[2], sides[3]};
}

std::optional<FontFace> ParseFontValue(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, FontFace>, 2> kWords{{
        {"text", FontFace::Text},
        {"display", FontFace::Display},
    }};
    return ParseWord(text, kWords);
}

std::optional<TextAlign> ParseTextAlignValue(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, TextAlign>, 3> kWords{{
        {"left", TextAlign::Left},
        {"center", TextAlign::Center},
        {"right", TextAlign::Right},
    }};
    return ParseWord(text, kWords);
}

std::optional<Axis> ParseAxisValue(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, Axis>, 3> kWords{{
        {"horizontal", Axis::Horizontal},
        {"vertical", Axis::Vertical},
        {"both", Axis::Both},
    }};
    return ParseWord(text, kWords);
}

std::optional<ChildAlignment> ParseChildAlignmentValue(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, ChildAlignment>, 9> kWords{{
        {"upper-left", ChildAlignment::UpperLeft},
        {"upper-center", ChildAlignment::UpperCenter},
        {"upper-right", ChildAlignment::UpperRight},
        {"middle-left", ChildAlignment::MiddleLeft},
        {"middle-center", ChildAlignment::MiddleCenter},
        {"middle-right", ChildAlignment::MiddleRight},
        {"lower-left", ChildAlignment::LowerLeft},
        {"lower-center", ChildAlignment::LowerCenter},
        {"lower-right", ChildAlignment::LowerRight},
    }};
    return ParseWord(text, kWords);
}

std::optional<int> ParseLayerValue(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, int>, 5> kWords{{
        {"screens", kScreensLayer},
        {"dialogs", kDialogsLayer},
        {"effects", kEffectsLayer},
        {"ads", kAdsLayer},
        {"toasts", kToastsLayer},
    }};
    // Names are tried first; an unknown word then fails as an integer too, so a typo still gives
    // nullopt. An integer is taken as given, negative ones included.
    if (std::optional<int> named = ParseWord(text, kWords)) return named;
    return ParseIntValue(text);
}

}  // namespace quorp
