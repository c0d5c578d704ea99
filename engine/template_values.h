#pragma once
// Attribute values of screen layouts: each parser reads the whole text or fails, so a typo in a
// layout is an error rather than a silent zero.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/element.h"
#include "engine/geometry.h"

namespace quorp {

// Words separated by spaces, tabs or newlines.
std::vector<std::string> SplitWords(std::string_view text);

std::optional<float> ParseFloatValue(std::string_view text);
std::optional<int> ParseIntValue(std::string_view text);
std::optional<bool> ParseBoolValue(std::string_view text);  // true | false
std::optional<Vec2> ParseVec2Value(std::string_view text);  // "x y"
std::optional<Vec3> ParseVec3Value(std::string_view text);  // "x y z"
// "#rrggbb", "#rrggbbaa" or four floats "r g b a" from 0 to 1.
std::optional<Color> ParseColorValue(std::string_view text);
// One border for all four sides ("48") or four: left, bottom, right, top; whole pixels, not negative.
std::optional<SliceBorder> ParseSliceValue(std::string_view text);
std::optional<FontFace> ParseFontValue(std::string_view text);                  // text | display
std::optional<TextAlign> ParseTextAlignValue(std::string_view text);            // left | center | right
std::optional<Axis> ParseAxisValue(std::string_view text);                      // horizontal | vertical
std::optional<ChildAlignment> ParseChildAlignmentValue(std::string_view text);  // upper-left .. lower-right
// screens | dialogs | effects | ads | toasts (see layers.h), or an integer.
std::optional<int> ParseLayerValue(std::string_view text);

}  // namespace quorp
