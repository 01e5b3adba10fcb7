/*
 * Searches the board by Dijkstra's algorithm, where a step costs what the entered cell holds.
 * goalPathFind rebuilds the state for each search: transferBlockToVertex makes one vertex per
 * cell, lists the open ones as unvisited and links them. The nearest vertex is then visited, time
 * after time, until the goal is reached or nothing more can be, and findGoalPath follows the
 * previous cells back from the goal. Both lists hold pointers into vertices_, which must not
 * change its size during a search.
 */
#include "game/stage/rules/DijkstraPathFind.h"

#include <algorithm>

#include "game/stage/board/Block.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

blockDistanceBuffer costOf(const Block& block, bool isGoal) {
    switch (block.getBlockEventType()) {
        case BLOCK_EVENT_TYPE_NORMAL: return DISTANCE_EMPTY;
        case BLOCK_EVENT_TYPE_BUFF: return DijkstraPathFind::checkItemBuffer(block.getBuffType());
        case BLOCK_EVENT_TYPE_BUNNY_BONUS_FELLOW:
        case BLOCK_EVENT_TYPE_KING_BONUS: return DISTANCE_GIFT;
        // A monster can end a path but never be crossed.
        case BLOCK_EVENT_TYPE_MONSTER: return isGoal ? DISTANCE_STOP : DISTANCE_CLOSED;
        default: return DISTANCE_CLOSED;
    }
}

// Cells are compared by their number, so two Block objects with the same tag count as equal.
int countIn(const DijkstraPathFind::Blocks& blocks, const Block* wanted) {
    return static_cast<int>(
        std::ranges::count_if(blocks, [=](const Block* block) { return block->getTag() == wanted->getTag(); }));
}

DijkstraVertex* findCell(const std::vector<DijkstraVertex*>& vertices, int cell) {
    const auto found = std::ranges::find(vertices, cell, &DijkstraVertex::getCurrentVertex);
    return found == vertices.end() ? nullptr : *found;
}

}  // namespace

void DijkstraVertex::setup() {
    cell_ = previous_ = Grid::noCell;
    distance_ = outOfReach;
}

blockDistanceBuffer DijkstraPathFind::checkItemBuffer(BuffType item) {
    switch (item) {
        case DEBUFF_TYPE_MONEY_SMALL:
        case DEBUFF_TYPE_MONEY_MEDIUM:
        case DEBUFF_TYPE_MONEY_BIG:
        case DEBUFF_TYPE_ATTACK:
        case DEBUFF_TYPE_SHOE:
        case BUFF_TYPE_TRAP_BIG:
        case BUFF_TYPE_HERO_TRAP:
        case BUFF_TYPE_MOVE_STEP_DOWN:
        case BUFF_TYPE_TRAP_SMALL:
        case BUFF_TYPE_TOTAL: return DISTANCE_HARM;
        case BUFF_TYPE_MOVE_END: return DISTANCE_STOP;
        // A type that is not listed above counts as a gift and draws the path towards it, so a new
        // harmful type needs its own case.
        default: return DISTANCE_GIFT;
    }
}

DijkstraPathFind::Blocks DijkstraPathFind::goalPathFind(const Blocks& board, const Blocks&, int start, int goal) {
    grid_.rows = static_cast<int>(board.size()) / Grid::columns;
    if (start == goal || !grid_.contains(start) || !grid_.contains(goal)) return {};

    transferBlockToVertex(board, start, goal);
    // A closed goal is never in the unvisited list, so the loop does not start and the path comes
    // out empty.
    while (getUnVisitedVertex(goal)) {
        DijkstraVertex* nearest = getShortestDistanceVertex();
        if (!nearest) break;
        visit(nearest);
    }
    return transferVertexToBlock(board, findGoalPath(goal));
}

void DijkstraPathFind::transferBlockToVertex(const Blocks& board, int start, int goal) {
    vertices_.assign(board.size(), {});
    visited_.clear();
    unvisited_.clear();
    for (const Block* block : board) {
        const int cell = block->getTag();
        DijkstraVertex& vertex = vertices_[cell];
        vertex.setCurrentVertex(cell);
        // The start is free whatever lies on it, so it is open even where its own block would be
        // closed.
        vertex.setDistanceBuffer(cell == start ? DISTANCE_START : costOf(*block, cell == goal));
        if (vertex.getDistanceBuffer() != DISTANCE_CLOSED) unvisited_.push_back(&vertex);
    }
    vertices_[start].setShortestDistanceFromStartBlock(0);
    // A second pass, because links are made only to cells in the unvisited list, which is complete
    // only now.
    for (DijkstraVertex* vertex : unvisited_)
        linkNeighbours(*vertex);
}

void DijkstraPathFind::linkNeighbours(DijkstraVertex& vertex) {
    for (const blockDirection direction :
         {BLOCK_DIRECTION_UP, BLOCK_DIRECTION_DOWN, BLOCK_DIRECTION_LEFT, BLOCK_DIRECTION_RIGHT}) {
        // Beyond the edge this looks for noCell, which no vertex in the list has.
        DijkstraVertex* neighbour = getUnVisitedVertex(getDirectionBlock(vertex.getCurrentVertex(), direction));
        if (neighbour) vertex.addBetweenVertext(neighbour);
    }
}

int DijkstraPathFind::getDirectionBlock(int cell, blockDirection direction) const {
    return grid_.neighbour(cell, direction).value_or(Grid::noCell);
}

DijkstraPathFind::Blocks DijkstraPathFind::transferVertexToBlock(const Blocks& board, const Vertices& vertices) {
    Blocks blocks;
    for (const DijkstraVertex* vertex : vertices)
        blocks.push_back(board[vertex->getCurrentVertex()]);
    return blocks;
}

DijkstraVertex* DijkstraPathFind::getVisitedVertex(int cell) const {
    return findCell(visited_, cell);
}

DijkstraVertex* DijkstraPathFind::getUnVisitedVertex(int cell) const {
    return findCell(unvisited_, cell);
}

bool DijkstraPathFind::checkVertexVisited(const DijkstraVertex* vertex) const {
    return getVisitedVertex(vertex->getCurrentVertex()) != nullptr;
}

DijkstraVertex* DijkstraPathFind::getShortestDistanceVertex() const {
    const auto nearest = std::ranges::min_element(unvisited_, {}, &DijkstraVertex::getShortestDistanceFromStartBlock);
    if (nearest == unvisited_.end()) return nullptr;
    // When even the nearest cell is still out of reach, all the others are cut off from the start
    // too.
    return (*nearest)->getShortestDistanceFromStartBlock() < DijkstraVertex::outOfReach ? *nearest : nullptr;
}

void DijkstraPathFind::visit(DijkstraVertex* vertex) {
    for (DijkstraVertex* next : vertex->getBetweenVertex()) {
        // Say the start touches a gift (1) and an empty cell (50), and both touch a further empty
        // cell. The gift is visited first and sets that cell to 1 + 50 = 51; the empty one later
        // offers 50 + 50 = 100, which is no better and is skipped. Of two equal ways the first
        // found stays.
        const int distance = vertex->getShortestDistanceFromStartBlock() + next->getDistanceBuffer();
        if (checkVertexVisited(next) || distance >= next->getShortestDistanceFromStartBlock()) continue;
        next->setShortestDistanceFromStartBlock(distance);
        next->setPreviousVertex(vertex->getCurrentVertex());
    }
    visited_.push_back(vertex);
    std::erase(unvisited_, vertex);
}

DijkstraPathFind::Vertices DijkstraPathFind::findGoalPath(int goal) const {
    Vertices path;
    // The start has noCell as its previous cell, which ends the walk; an unvisited goal gives an
    // empty path at once.
    for (auto* vertex = getVisitedVertex(goal); vertex; vertex = getVisitedVertex(vertex->getPreviousVertex()))
        path.push_back(vertex);
    std::ranges::reverse(path);
    return path;
}

int DijkstraPathFind::findTwoBlockListWithSameBlock(const Blocks& a, const Blocks& b) {
    const auto shared = std::ranges::find_if(a, [&](const Block* block) { return countIn(b, block) > 0; });
    return shared == a.end() ? -1 : static_cast<int>(shared - a.begin());
}

int DijkstraPathFind::findTwoBlockListContainSameCount(const Blocks& a, const Blocks& b) {
    int pairs = 0;
    // Repeats multiply: a cell that is twice in one list and three times in the other adds six.
    for (const Block* block : a)
        pairs += countIn(b, block);
    return pairs;
}

}  // namespace dunmarrow
