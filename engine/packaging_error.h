#pragma once
// A broken package (a layout, a table): the game cannot run on it.
#include <stdexcept>

namespace quorp {

class PackagingError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace quorp
