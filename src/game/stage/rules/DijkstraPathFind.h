/// Finds the cheapest way across the board, which leads over gifts and around harm.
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
class DijkstraVertex {
public:
    /// A path that costs this much is as good as none.
    static constexpr int outOfReach = 999;

    /// Forgets the cell and the way to it.
    void setup();

    int getCurrentVertex() const { return cell_; }
    void setCurrentVertex(int cell) { cell_ = cell; }
    blockDistanceBuffer getDistanceBuffer() const { return cost_; }
    void setDistanceBuffer(blockDistanceBuffer cost) { cost_ = cost; }
    /// The neighbours that a path may go on to.
    const std::vector<DijkstraVertex*>& getBetweenVertex() const { return neighbours_; }
    void addBetweenVertext(DijkstraVertex* neighbour) { neighbours_.push_back(neighbour); }

    // The cheapest way here that is known so far: its cost, and the cell before this one.
    int getShortestDistanceFromStartBlock() const { return distance_; }
    void setShortestDistanceFromStartBlock(int distance) { distance_ = distance; }
    int getPreviousVertex() const { return previous_; }
    void setPreviousVertex(int cell) { previous_ = cell; }

private:
    int cell_ = Grid::noCell;
    blockDistanceBuffer cost_ = DISTANCE_CLOSED;
    std::vector<DijkstraVertex*> neighbours_;
    int distance_ = outOfReach;
    int previous_ = Grid::noCell;
};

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
    using Vertices = std::vector<DijkstraVertex*>;

    void transferBlockToVertex(const Blocks& board, int start, int goal);
    void linkNeighbours(DijkstraVertex& vertex);
    /// Grid::noCell beyond the edge.
    int getDirectionBlock(int cell, GameConstant::blockDirection direction) const;
    static Blocks transferVertexToBlock(const Blocks& board, const Vertices& vertices);

    // Null when the cell is not in that list.
    DijkstraVertex* getVisitedVertex(int cell) const;
    DijkstraVertex* getUnVisitedVertex(int cell) const;
    bool checkVertexVisited(const DijkstraVertex* vertex) const;

    /// The nearest unvisited cell, the lowest of equals; null when none is in reach.
    DijkstraVertex* getShortestDistanceVertex() const;
    void visit(DijkstraVertex* vertex);
    Vertices findGoalPath(int goal) const;

    Grid grid_;
    std::vector<DijkstraVertex> vertices_;  ///< By cell.
    // A closed cell is in neither.
    Vertices visited_;
    Vertices unvisited_;
};

}  // namespace dunmarrow
