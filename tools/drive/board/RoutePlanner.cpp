/*
 * Scores each cell of the board, then grows routes from the hero's cell one cell at a time and
 * keeps the most promising of each length. Planner's constructor copies the board into cells_ and
 * measures the distances to monsters, which search and consider both need. The search may run
 * repeatedly with a different haste, while best_ keeps the top score over all runs. Neighbour
 * numbers index cells_ directly, so the block list has to be in cell order.
 */
#include "drive/board/RoutePlanner.h"

#include <algorithm>
#include <deque>
#include <limits>

#include "game/stage/board/Block.h"
#include "game/stage/figures/Hero.h"
#include "game/stage/figures/Monster.h"
#include "game/stage/rules/PanelManager.h"
#include "game/state/GameManager.h"

namespace dunmarrow::drive {
namespace {

using namespace GameConstant;

constexpr std::size_t beamWidth = 24;
// Marks a cell that no monster has been linked to. It has to stay above any real distance, and in
// consider it costs a route 5 * 98 = 490 points.
constexpr int farAway = 99;
constexpr int recruitWorth = 60;

int itemWorth(BuffType item) {
    switch (item) {
        case BUFF_TYPE_COFFIN_RANDOM_FELLOW: return recruitWorth;
        case BUFF_TYPE_HEART: return 50;
        case BUFF_TYPE_ATTACK:
        case BUFF_TYPE_SHOE:
        case BUFF_TYPE_TREASURE_KEY:
        case BUFF_TYPE_RANDOM_POT: return 30;
        case DEBUFF_TYPE_ATTACK:
        case DEBUFF_TYPE_SHOE: return -30;
        case BUFF_TYPE_TRAP_SMALL:
        case BUFF_TYPE_TRAP_BIG:
        case BUFF_TYPE_MOVE_END: return -80;
        case BUFF_TYPE_HERO_TRAP: return -150;
        default: return isCoinGain(item) ? 15 : isCoinLoss(item) ? -15 : 0;
    }
}

/// A monster that survives strikes back at once, so a blow that cannot kill waits until it would strike anyway.
int attackWorth(const Monster& monster) {
    if (GameManager::getInstance()->getSumAllTotalDamage() >= monster.getMonsterHP()) return 1000;
    return monster.getAttkCD() <= 1 ? 400 : 0;
}

/// A beam search over the routes of each length.
class Planner {
public:
    Planner() {
        const PanelManager* board = PanelManager::getInstance();
        for (const Block* block : board->getBlockList()) {
            const Monster* monster = board->findMonsterInBlock(block);
            // A monster decides the worth alone, whatever else its cell holds.
            const int worth = monster                 ? attackWorth(*monster)
                              : block->isBonusBlock() ? recruitWorth
                                                      : itemWorth(block->getBuffType());
            // The point taken off makes every cell cost something, so a detour over plain cells
            // loses to the direct way.
            cells_.push_back({.neighbours = board->grid().neighbours(block->getTag()),
                              .worth = worth - 1,
                              .steps = block->getBuffType() == BUFF_TYPE_MOVE_STEP_DOWN ? 2 : 1,
                              .blocked = block->isBlockBlocked(),
                              .toMonster = monster ? 0 : farAway});
        }
        measureDistances();
    }

    /// The haste is what a route gives up for each cell that still lies between it and a monster.
    void search(const std::vector<int>& start, int steps, int haste) {
        // The hero's own cell adds no worth, as the route starts from 0.
        std::vector<Route> beam{{start, steps, 0}};
        while (!beam.empty()) {
            beam = extend(beam);
            // extend has already offered each of these routes to consider, so cutting the beam
            // drops only continuations, not results. Haste shifts the order: worth 30 at distance
            // 4 against worth 10 at distance 1 is 18 to 7 with haste 3, but -50 to -10 with haste
            // 20.
            std::ranges::stable_sort(beam, std::greater(),
                                     [&](const Route& route) { return route.worth - haste * distanceLeft(route); });
            if (beam.size() > beamWidth) beam.resize(beamWidth);
        }
    }

    // Stays empty when no step could be made from the start.
    const std::vector<int>& best() const { return best_; }

private:
    struct Cell {
        std::vector<int> neighbours;
        int worth;
        int steps;
        bool blocked;
        int toMonster;
    };

    struct Route {
        std::vector<int> cells;
        int stepsLeft;
        int worth;
    };

    // A breadth-first walk from all monsters at once, so the first distance a cell gets is its
    // shortest. The pointers in the queue stay valid because cells_ no longer grows.
    void measureDistances() {
        std::deque<const Cell*> open;
        for (const Cell& cell : cells_) {
            if (cell.toMonster == 0) open.push_back(&cell);
        }
        for (; !open.empty(); open.pop_front()) {
            for (const int next : open.front()->neighbours) {
                // A distance other than farAway also means that the cell has been visited.
                if (cells_[next].blocked || cells_[next].toMonster != farAway) continue;
                cells_[next].toMonster = open.front()->toMonster + 1;
                open.push_back(&cells_[next]);
            }
        }
    }

    int distanceLeft(const Route& route) const { return cells_[route.cells.back()].toMonster; }

    /// Every route that is one cell longer and could go on.
    std::vector<Route> extend(const std::vector<Route>& routes) {
        std::vector<Route> longer;
        for (const Route& route : routes) {
            for (const int next : cells_[route.cells.back()].neighbours) {
                const Cell& cell = cells_[next];
                if (cell.blocked || std::ranges::count(route.cells, next) > 0) continue;

                Route step{route.cells, route.stepsLeft - cell.steps, route.worth + cell.worth};
                step.cells.push_back(next);
                consider(step);
                // A route ends when its steps are used up or when it reaches a monster, whose
                // distance is 0.
                if (step.stepsLeft > 0 && cell.toMonster > 0) longer.push_back(std::move(step));
            }
        }
        return longer;
    }

    // A killing blow ends at distance 0 and so scores 1000 - 1 - 5 = 994 before gifts on the way.
    // Stopping three cells short of a monster costs 10.
    void consider(const Route& route) {
        // Best of all is to stop right beside a monster that is not worth a blow yet.
        const int worth = route.worth - 5 * std::abs(distanceLeft(route) - 1);
        // On a tie the earlier find stays, so a later search replaces the route only with a better
        // one.
        if (worth <= bestWorth_) return;
        bestWorth_ = worth;
        best_ = route.cells;
    }

    std::vector<Cell> cells_;
    std::vector<int> best_;
    int bestWorth_ = std::numeric_limits<int>::min();
};

}  // namespace

std::vector<int> planRoute() {
    const int start = PanelManager::getInstance()->getMyHero()->getLocation();
    Planner planner;
    // Low haste leaves room for gifts, high haste drives the beam towards a monster. All three
    // share one best route.
    for (const int haste : {3, 20, 500}) {
        planner.search({start}, GameManager::getInstance()->getFinalRouteMaxStep(), haste);
    }
    return planner.best();
}

}  // namespace dunmarrow::drive
