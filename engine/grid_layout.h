#pragma once
// Grid layouts: places the active children of every element with a GridLayout in its cells. The
// engine runs it every frame before contacts and rendering; Instantiate runs it on a new instance.
#include "engine/element.h"

namespace quorp {

// Lays out `element` itself when it has a grid.
void ApplyGridLayout(Element& element);
// Lays out every grid in the subtree, parents before children.
void ApplyGridLayouts(Element& root);

}  // namespace quorp
