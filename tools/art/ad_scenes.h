#pragma once
// The scenes of the other games' posters, each drawn into the poster's scene panel `area` (the
// caller clips to it), with what spills over the panel's edges drawn on top.
#include "tools/art/ad_kit.h"

namespace quorp::art {

// Saves the drawing state and clips to the scene panel's rounded card; the scene restores it.
inline void ClipToScenePanel(cairo_t* cr, const Rect& area) {
    cairo_save(cr);
    RoundedRectPath(cr, area, 40);
    cairo_clip(cr);
}

// A letter grid with a line of letters found and ringed.
Status PaintWordsScene(const Canvas& canvas, const ArtTools& tools, const Rect& area);
// A picture cut into jigsaw pieces, one of them lifted out of its place.
Status PaintJigsawScene(const Canvas& canvas, const ArtTools& tools, const Rect& area);
// A colouring page, coloured on one side of a brush stroke and still in outline on the other.
Status PaintColouringScene(const Canvas& canvas, const ArtTools& tools, const Rect& area);

}  // namespace quorp::art
