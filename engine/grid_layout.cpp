#include "engine/grid_layout.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace quorp {

namespace {

// How many cells of `cell` (with `spacing` between them) fit in `length`, from 1 to `count`. The
// quotient is clamped while still a float: tiny, zero or negative cells give any value, NaN too.
int CellsThatFit(float length, float cell, float spacing, int count) {
    const float fit = std::floor((length + spacing) / (cell + spacing));
    if (!(fit >= 1)) return 1;
    return fit >= static_cast<float>(count) ? count : static_cast<int>(fit);
}

// The factor that brings `need` down to `room`; never grows, and never goes below zero.
float ShrinkToFit(float room, float need) {
    if (!(need > room)) return 1;
    return room > 0 ? room / need : 0;
}

// 0 for left/upper, 0.5 for centre/middle, 1 for right/lower.
Vec2 AlignmentFraction(ChildAlignment alignment) {
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

}  // namespace

void ApplyGridLayout(Element& element) {
    if (!element.grid) return;
    const GridLayout& grid = *element.grid;
    std::vector<Element*> cells;
    for (const auto& child : element.children()) {
        if (child->activeSelf() && !child->ignoreLayout) cells.push_back(child.get());
    }
    if (cells.empty()) return;
    const int count = static_cast<int>(std::min<std::size_t>(cells.size(), INT_MAX));

    int columns = 0;
    int rows = 0;
    switch (grid.expandAxis) {
        case Axis::Horizontal:
            columns = CellsThatFit(element.size.x, grid.cellSize.x, grid.spacing.x, count);
            rows = (count + columns - 1) / columns;
            break;
        case Axis::Vertical:
            rows = CellsThatFit(element.size.y, grid.cellSize.y, grid.spacing.y, count);
            columns = (count + rows - 1) / rows;
            break;
        case Axis::Both:
            columns = count;
            rows = 1;
            break;
    }
    Vec2 cellSize = grid.cellSize;
    Vec2 spacing = grid.spacing;
    if (grid.expandAxis == Axis::Both) {
        const float rowWidth = columns * cellSize.x + (columns - 1) * spacing.x;
        const float shrink =
            std::min(ShrinkToFit(element.size.x, rowWidth), ShrinkToFit(element.size.y, cellSize.y));
        cellSize = cellSize * shrink;
        spacing = spacing * shrink;
    }
    const Vec2 block{columns * cellSize.x + (columns - 1) * spacing.x,
                     rows * cellSize.y + (rows - 1) * spacing.y};

    // In the element's own units, from its pivot: the block's upper-left corner.
    const Vec2 fraction = AlignmentFraction(grid.childAlignment);
    const float left = -element.pivot.x * element.size.x + (element.size.x - block.x) * fraction.x;
    const float top = (1 - element.pivot.y) * element.size.y - (element.size.y - block.y) * fraction.y;

    for (int i = 0; i < count; ++i) {
        const bool byRows = grid.expandAxis != Axis::Vertical;
        const int column = byRows ? i % columns : i / rows;
        const int row = byRows ? i / columns : i % rows;
        Element& child = *cells[static_cast<std::size_t>(i)];
        child.size = cellSize;
        const Vec2 cellMin{left + column * (cellSize.x + spacing.x),
                           top - row * (cellSize.y + spacing.y) - cellSize.y};
        const Vec2 pivotInParent{cellMin.x + child.pivot.x * cellSize.x,
                                 cellMin.y + child.pivot.y * cellSize.y};
        const Vec2 anchorPoint{(child.anchor.x - element.pivot.x) * element.size.x,
                               (child.anchor.y - element.pivot.y) * element.size.y};
        child.localPosition = pivotInParent - anchorPoint;
    }
}

void ApplyGridLayouts(Element& root) {
    ApplyGridLayout(root);
    for (const auto& child : root.children()) ApplyGridLayouts(*child);
}

}  // namespace quorp
