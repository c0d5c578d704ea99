#pragma once
// The keys that the driver's `type TEXT` presses: every UTF-8 character is a character key;
// {backspace}, {escape} and {enter} are those keys and {{ is a literal "{".
#include <string_view>
#include <vector>

#include "core/result.h"
#include "engine/component.h"

namespace quorp {

Result<std::vector<KeyPress>> ParseTypedText(std::string_view text);

}  // namespace quorp
