#pragma once
// Fluent emoji in the flat style (npm fluentui-emoji, icons/flat/<name>.svg) drawn by librsvg.
#include <cairo.h>

#include <filesystem>
#include <string>

#include "core/result.h"
#include "tools/art/canvas.h"

namespace quorp::art {

class EmojiLibrary {
  public:
    // `node_modules` holds the fluentui-emoji package.
    explicit EmojiLibrary(const std::filesystem::path& node_modules);
    // Checks that the package is installed, naming the folder and scripts/setup otherwise.
    Status Check() const;
    // Draws the emoji `name` ("light-bulb") to fill `box`, turned by `degrees` clockwise about its centre.
    Status Draw(cairo_t* cr, const std::string& name, const Rect& box, double degrees = 0) const;

    // Where the drawing's ink lies when the emoji fills a 1 x 1 box turned by `degrees`, to centre
    // drawings that do not sit in the middle of their own box.
    Result<Rect> InkBox(const std::string& name, double degrees = 0) const;

  private:
    std::filesystem::path folder_;
};

}  // namespace quorp::art
