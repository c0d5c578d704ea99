#pragma once
// A value of a piece of state that tests and tools read: a component's (its Describe table) or one of
// the app's objects beside the screens.
#include <map>
#include <string>
#include <variant>

namespace quorp {

using StateValue = std::variant<bool, int, float, std::string>;
// Field name -> value.
using StateFields = std::map<std::string, StateValue>;

}  // namespace quorp
