#pragma once

#include <vector>

#include "game/stage/rules/Grid.h"

namespace dunmarrow {

class Block;

/// What it costs a path to enter a cell.
enum blockDistanceBuffer : int {
    DISTANCE_START = 0,
    DISTANCE_GIFT = 1,
    DISTANCE_EMPTY = 50,
    DISTANCE_HARM = 70,
    DISTANCE_STOP = 80,
    DISTANCE_CLOSED = 99,  ///< Cannot be entered at all.
};

/// One cell as the search sees it.
struct DijkstraVertex {
    /// A path that costs this much is as good as none.
    static constexpr int outOfReach = 999;

    blockDistanceBuffer distanceBuffer = DISTANCE_CLOSED;
    int shortestDistanceFromStartBlock = outOfReach;
    int previousVertex = Grid::noCell;
    bool visited = false;
};

/// Finds the cheapest way across the board, which leads over gifts and around harm.
class DijkstraPathFind {
public:
    using Blocks = std::vector<Block*>;

    /// The cells from start to goal, both included; empty when there is no way or the two are one.
    /// `board` holds every cell, in order. The route drawn so far has no say.
    Blocks goalPathFind(const Blocks& board, const Blocks& route, int start, int goal);

    /// The position in `a` of its first cell that is also in `b`, or -1.
    static int findTwoBlockListWithSameBlock(const Blocks& a, const Blocks& b);
    /// The pairs of equal cells, one from each list.
    static int findTwoBlockListContainSameCount(const Blocks& a, const Blocks& b);
    static blockDistanceBuffer checkItemBuffer(GameConstant::BuffType item);

private:
    void transferBlockToVertex(const Blocks& board, int start, int goal);
    /// The nearest cell that is not visited yet, the lowest of equals; Grid::noCell when none is in reach.
    int getShortestDistanceVertex() const;
    void visit(int cell);
    Blocks findGoalPath(const Blocks& board, int goal) const;

    Grid grid_;
    std::vector<DijkstraVertex> vertices_;  ///< By cell.
};

}  // namespace dunmarrow
