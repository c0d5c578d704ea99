#pragma once
// A colouring-book page from a drawing: white where the drawing is, with lines where its colours
// change and along its edge.
#include "tools/art/canvas.h"

namespace quorp::art {

// Turns the drawing on `canvas` into its outline in `line`. Integer arithmetic on the bytes, so the
// same drawing gives the same page.
void ToLineArt(const Canvas& canvas, const Rgba& line);

}  // namespace quorp::art
