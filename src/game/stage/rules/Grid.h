/// The geometry of the board: its cells, the steps between them and the ground that a monster covers.
#pragma once

#include <optional>
#include <vector>

#include "game/state/GameConstant.h"

namespace dunmarrow {

/// The arithmetic of the board's cells, which are numbered row by row from the bottom left.
struct Grid {
    static constexpr int columns = 7;
    static constexpr float cellSize = 80;
    static constexpr int noCell = -1;

    int rows = 0;

    static constexpr int columnOf(int cell) { return cell % columns; }
    static constexpr int rowOf(int cell) { return cell / columns; }

    constexpr int cellCount() const { return rows * columns; }
    constexpr bool contains(int cell) const { return cell >= 0 && cell < cellCount(); }

    std::optional<int> neighbour(int cell, GameConstant::blockDirection direction) const;
    std::vector<int> neighbours(int cell) const;

    /// Whether a footprint with its bottom-left cell on the anchor lies wholly on the board.
    bool fits(GameConstant::MonsterSizeType size, int anchor) const;
};

/// A monster's extent, in cells.
struct FootprintSize {
    int columns;
    int rows;
};

/// 0 x 0 for a value that is no size.
FootprintSize footprintSize(GameConstant::MonsterSizeType size);
std::vector<int> footprintCells(GameConstant::MonsterSizeType size, int anchor);

/// The invalid direction unless the two cells share an edge.
GameConstant::PanelPathDirection stepDirection(int from, int to);

}  // namespace dunmarrow
