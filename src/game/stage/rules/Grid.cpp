/*
 * Works out cells by plain arithmetic on their numbers, seven to a row. The last cell of a row and
 * the first of the next have consecutive numbers, so a step to the side needs a check of the row
 * or column besides the sum.
 */
#include "game/stage/rules/Grid.h"

#include <array>

namespace dunmarrow {

using namespace GameConstant;

std::optional<int> Grid::neighbour(int cell, blockDirection direction) const {
    const auto onlyIf = [](bool exists, int next) { return exists ? std::optional(next) : std::nullopt; };
    switch (direction) {
        case BLOCK_DIRECTION_UP: return onlyIf(rowOf(cell) < rows - 1, cell + columns);
        case BLOCK_DIRECTION_DOWN: return onlyIf(rowOf(cell) > 0, cell - columns);
        case BLOCK_DIRECTION_LEFT: return onlyIf(columnOf(cell) > 0, cell - 1);
        // Without the check, cell 6 at the right edge would lead to 7, the left end of the next
        // row.
        case BLOCK_DIRECTION_RIGHT: return onlyIf(columnOf(cell) < columns - 1, cell + 1);
        default: return std::nullopt;
    }
}

std::vector<int> Grid::neighbours(int cell) const {
    std::vector<int> cells;
    for (const auto direction :
         {BLOCK_DIRECTION_UP, BLOCK_DIRECTION_DOWN, BLOCK_DIRECTION_LEFT, BLOCK_DIRECTION_RIGHT}) {
        if (const auto next = neighbour(cell, direction)) cells.push_back(*next);
    }
    return cells;
}

bool Grid::fits(MonsterSizeType size, int anchor) const {
    const FootprintSize extent = footprintSize(size);
    // A footprint three columns wide fits from column 4 (4 + 3 = 7) but not from column 5.
    return contains(anchor) && columnOf(anchor) + extent.columns <= columns && rowOf(anchor) + extent.rows <= rows;
}

FootprintSize footprintSize(MonsterSizeType size) {
    // Indexed by the value of the size, so the rows must keep the order of the enum.
    constexpr std::array<FootprintSize, MONSTER_SIZE_TYPE_TOTAL> extents{{
        {1, 2},  // small
        {2, 1},  // small, horizontal
        {2, 2},  // medium
        {1, 3},  // small boss, vertical
        {3, 1},  // small boss, horizontal
        {2, 3},  // medium boss, vertical
        {3, 2},  // medium boss, horizontal
        {3, 3},  // boss
    }};
    return size >= 0 && size < MONSTER_SIZE_TYPE_TOTAL ? extents[size] : FootprintSize{0, 0};
}

// Does not look at the edges, which is left to fits. The medium size on anchor 8 covers 8, 9, 15
// and 16.
std::vector<int> footprintCells(MonsterSizeType size, int anchor) {
    const FootprintSize extent = footprintSize(size);
    std::vector<int> cells;
    for (int row = 0; row < extent.rows; ++row) {
        for (int column = 0; column < extent.columns; ++column) {
            cells.push_back(anchor + row * Grid::columns + column);
        }
    }
    return cells;
}

PanelPathDirection stepDirection(int from, int to) {
    if (to == from + Grid::columns) return MOVE_TOP;
    if (to == from - Grid::columns) return MOVE_DOWN;
    // Rules out a step from 6 to 7, which differ by one but lie in different rows.
    if (Grid::rowOf(to) != Grid::rowOf(from)) return PANEL_PATH_DIRECTION_INVALID;
    if (to == from + 1) return MOVE_RIGHT;
    if (to == from - 1) return MOVE_LEFT;
    return PANEL_PATH_DIRECTION_INVALID;
}

}  // namespace dunmarrow
