/*
 * Works out which cells a finger would visit to bring the drawn route to a goal, then plays those
 * visits as steps. The search starts from the route's end and, where that fails, gives up one cell
 * at a time; the cells given up head the list, so that they are stepped back over first.
 */
#include <algorithm>

#include "game/stage/board/Block.h"
#include "game/stage/board/Panel.h"
#include "game/stage/rules/DijkstraPathFind.h"

namespace dunmarrow {

std::vector<Block*> Panel::autoPathFindHandlde(int from, int to, std::vector<int> route,
                                               std::vector<int> removed) const {
    if (route.empty() || blocks_[to]->isRoadBlock()) return {};

    const auto retryFromOneCellBack = [&] {
        removed.push_back(route.back());
        route.pop_back();
        return route.empty() ? std::vector<Block*>{} : autoPathFindHandlde(route.back(), to, route, removed);
    };
    if (blocks_[route.back()]->isMonsterBlock()) return retryFromOneCellBack();

    const std::vector<Block*> drawn = transferVectorIntToVectorBlock(route);
    const std::vector<Block*> path = DijkstraPathFind().goalPathFind(blocks_, drawn, from, to);
    std::vector<Block*> visits = transferVectorIntToVectorBlock(removed);
    // Adds the drawn cells from the end back to index place, that one included: with five cells
    // and place 2, those at 4, 3 and 2.
    const auto backUpTo = [&](auto place) { visits.insert(visits.end(), drawn.rbegin(), drawn.rend() - place); };

    if (path.empty()) {
        const auto goal = std::ranges::find(route, to);
        if (goal == route.end()) return retryFromOneCellBack();
        backUpTo(goal - route.begin());
    } else if (DijkstraPathFind::findTwoBlockListContainSameCount(drawn, path) < 2) {
        visits.insert(visits.end(), path.begin(), path.end());
    } else {
        // The path runs into the drawn route: back up to where they first meet, and go on from where they last part.
        backUpTo(DijkstraPathFind::findTwoBlockListWithSameBlock(drawn, path));
        // In the reversed path the first shared cell is the last shared one, so its index counts
        // the cells after it: six cells, the last shared at index 2, leave 3 fresh ones.
        const int freshCells = DijkstraPathFind::findTwoBlockListWithSameBlock({path.rbegin(), path.rend()}, drawn);
        visits.insert(visits.end(), path.end() - freshCells, path.end());
    }
    return visits;
}

void Panel::autoPathFindGoalHandle(const std::vector<Block*>& cells) {
    for (Block* block : cells) {
        fingerCell_ = block->getTag();
        // A cell that is neither a step back nor a permitted step is skipped, and the list goes
        // on.
        if (isStepBack(fingerCell_)) {
            stepBack();
        } else if (hasStepTo(fingerCell_)) {
            stepForward(block);
        }
    }
}

}  // namespace dunmarrow
