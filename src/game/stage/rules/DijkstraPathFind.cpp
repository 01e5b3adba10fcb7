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
        case BLOCK_EVENT_TYPE_MONSTER: return isGoal ? DISTANCE_STOP : DISTANCE_CLOSED;
        default: return DISTANCE_CLOSED;
    }
}

int countIn(const DijkstraPathFind::Blocks& blocks, const Block* wanted) {
    return static_cast<int>(
        std::ranges::count_if(blocks, [=](const Block* block) { return block->getTag() == wanted->getTag(); }));
}

}  // namespace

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
        default: return DISTANCE_GIFT;
    }
}

DijkstraPathFind::Blocks DijkstraPathFind::goalPathFind(const Blocks& board, const Blocks&, int start, int goal) {
    grid_.rows = static_cast<int>(board.size()) / Grid::columns;
    if (start == goal || !grid_.contains(start) || !grid_.contains(goal)) return {};

    transferBlockToVertex(board, start, goal);
    for (int cell = start; cell != goal; cell = getShortestDistanceVertex()) {
        if (cell == Grid::noCell) return {};
        visit(cell);
    }
    return findGoalPath(board, goal);
}

void DijkstraPathFind::transferBlockToVertex(const Blocks& board, int start, int goal) {
    vertices_.clear();
    for (const Block* block : board)
        vertices_.push_back({costOf(*block, block->getTag() == goal)});
    vertices_[start] = {DISTANCE_START, 0};
}

int DijkstraPathFind::getShortestDistanceVertex() const {
    int nearest = Grid::noCell;
    int shortest = DijkstraVertex::outOfReach;
    for (int cell = 0; cell < grid_.cellCount(); ++cell) {
        const DijkstraVertex& vertex = vertices_[cell];
        if (vertex.visited || vertex.shortestDistanceFromStartBlock >= shortest) continue;
        nearest = cell;
        shortest = vertex.shortestDistanceFromStartBlock;
    }
    return nearest;
}

void DijkstraPathFind::visit(int cell) {
    vertices_[cell].visited = true;
    for (int neighbour : grid_.neighbours(cell)) {
        DijkstraVertex& next = vertices_[neighbour];
        const int distance = vertices_[cell].shortestDistanceFromStartBlock + next.distanceBuffer;
        if (next.distanceBuffer == DISTANCE_CLOSED || distance >= next.shortestDistanceFromStartBlock) continue;
        next.shortestDistanceFromStartBlock = distance;
        next.previousVertex = cell;
    }
}

DijkstraPathFind::Blocks DijkstraPathFind::findGoalPath(const Blocks& board, int goal) const {
    Blocks path;
    for (int cell = goal; cell != Grid::noCell; cell = vertices_[cell].previousVertex)
        path.push_back(board[cell]);
    std::ranges::reverse(path);
    return path;
}

int DijkstraPathFind::findTwoBlockListWithSameBlock(const Blocks& a, const Blocks& b) {
    const auto shared = std::ranges::find_if(a, [&](const Block* block) { return countIn(b, block) > 0; });
    return shared == a.end() ? -1 : static_cast<int>(shared - a.begin());
}

int DijkstraPathFind::findTwoBlockListContainSameCount(const Blocks& a, const Blocks& b) {
    int pairs = 0;
    for (const Block* block : a)
        pairs += countIn(b, block);
    return pairs;
}

}  // namespace dunmarrow
