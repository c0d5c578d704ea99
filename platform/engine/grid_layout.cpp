/*
 * Places the active children of an element that has a grid in cells of equal size.
 * ApplyGridLayouts walks the tree parent first, so a nested grid works from the size its parent's
 * grid has just given it. The line count along the expand axis comes from the element's size and
 * the other count from the number of children; the resulting block is then aligned within the
 * element.
 */
#include "platform/engine/grid_layout.h"

#include <algorithm>
#include <cmath>

namespace quorp {

namespace {

// How many cells of `cell` (with `spacing` between them) fit in `length`; at least one.
int CellsThatFit(float length, float cell, float spacing) {
    const float step = cell + spacing;
    // With a spacing as negative as the cell is long, the division below would be by zero or give
    // a negative count.
    if (step <= 0) return 1;
    // The last cell has no spacing after it, so one spacing is added to the length: 320 with cells
    // of 100 and spacing 10 gives 330 / 110 = 3.
    return std::max(1, static_cast<int>(std::floor((length + spacing) / step)));
}

// 0 for left/upper, 0.5 for centre/middle, 1 for right/lower.
Vec2 AlignmentFraction(ChildAlignment alignment) {
    const int index = static_cast<int>(alignment);
    // Needs the enumerators in reading order, three to a row: index 5 gives 5 % 3 = 2, so 1
    // across, and 5 / 3 = 1, so 0.5 down.
    return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

}  // namespace

void ApplyGridLayout(Element& element) {
    if (!element.grid) return;
    const GridLayout& grid = *element.grid;
    std::vector<Element*> cells;
    for (const auto& child : element.children()) {
        if (child->activeSelf()) cells.push_back(child.get());
    }
    // A count of zero would make columns or rows zero, and the rounding division below divides by
    // it.
    if (cells.empty()) return;
    const int count = static_cast<int>(cells.size());

    int columns = 0;
    int rows = 0;
    if (grid.expandAxis == Axis::Horizontal) {
        columns = std::min(count, CellsThatFit(element.size.x, grid.cellSize.x, grid.spacing.x));
        // Rounds up, so a part-filled line gets its own row: 7 children in 3 columns take (7 + 2)
        // / 3 = 3 rows.
        rows = (count + columns - 1) / columns;
    } else {
        rows = std::min(count, CellsThatFit(element.size.y, grid.cellSize.y, grid.spacing.y));
        columns = (count + rows - 1) / rows;
    }
    const Vec2 block{columns * grid.cellSize.x + (columns - 1) * grid.spacing.x,
                     rows * grid.cellSize.y + (rows - 1) * grid.spacing.y};

    // In the element's own units, from its pivot: the block's upper-left corner.
    const Vec2 fraction = AlignmentFraction(grid.childAlignment);
    const float left = -element.pivot.x * element.size.x + (element.size.x - block.x) * fraction.x;
    // Y grows upwards here, so the alignment gap is subtracted from the top edge and later rows
    // get smaller y values.
    const float top = (1 - element.pivot.y) * element.size.y - (element.size.y - block.y) * fraction.y;

    for (int i = 0; i < count; ++i) {
        const int column = grid.expandAxis == Axis::Horizontal ? i % columns : i / rows;
        const int row = grid.expandAxis == Axis::Horizontal ? i / columns : i % rows;
        Element& child = *cells[static_cast<std::size_t>(i)];
        child.size = grid.cellSize;
        const Vec2 cellMin{left + column * (grid.cellSize.x + grid.spacing.x),
                           top - row * (grid.cellSize.y + grid.spacing.y) - grid.cellSize.y};
        const Vec2 pivotInParent{cellMin.x + child.pivot.x * grid.cellSize.x,
                                 cellMin.y + child.pivot.y * grid.cellSize.y};
        // localPosition counts from the child's anchor point in the parent, so that point is taken
        // off the pivot's position.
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
