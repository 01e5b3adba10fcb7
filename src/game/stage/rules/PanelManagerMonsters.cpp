/*
 * Chooses where monsters stand and keeps the marks on the board's cells in step with them. A
 * monster carries an anchor cell and the list of cells it covers. anchorMonster changes both and
 * clears the old marks, but the new cells are marked only by setMonsterLocation, which
 * refreshMonster and bossClearPanel call. Rebirth starts in bornHandle and runs until the list or
 * the spawn count is used up.
 */
#include <algorithm>

#include "game/stage/board/Block.h"
#include "game/stage/figures/Fellow.h"
#include "game/stage/figures/Hero.h"
#include "game/stage/figures/Monster.h"
#include "game/stage/rules/MonsterManager.h"
#include "game/stage/rules/PanelManager.h"
#include "game/stage/tutorial/TutorialData.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"

namespace dunmarrow {

using namespace GameConstant;

// ---- Choosing a place

/// Every anchor on which the monster would cover neither the hero nor another monster. Items and road blocks are no
/// obstacle: it tramples them.
std::vector<int> PanelManager::freeAnchors(const Monster& monster, bool avoidFellows) const {
    const auto isTaken = [&](int cell) {
        // The monster itself is passed along to be left out of the search, so a new footprint may
        // overlap its present one.
        const Monster* occupant = findMonsterInBlock(blocks_[cell], &monster);
        return occupant || cell == hero_->getLocation() || (avoidFellows && getFellowOnTopOfBlock(cell));
    };

    const Grid board = grid();
    const MonsterSizeType size = monster.getMonsterSizeType();
    std::vector<int> anchors;
    for (int anchor = 0; anchor < board.cellCount(); ++anchor) {
        // fits has to be asked first: isTaken indexes blocks_ directly, and a footprint that
        // sticks out over the edge must not reach it.
        if (board.fits(size, anchor) && std::ranges::none_of(footprintCells(size, anchor), isTaken)) {
            anchors.push_back(anchor);
        }
    }
    return anchors;
}

// A monster that is alive, not newly born and clear of the hero keeps its place unless it escapes.
// Otherwise it gets a random free anchor. If there is none, it stays where it is, so the returned
// cell is not proof of a move.
int PanelManager::getAvailableMonsterBlock(bool escape, Monster* monster) {
    const bool settled = !monster->isFirstBorn() && !monster->isDead() && !monster->covers(hero_->getLocation());
    if (settled && !escape) return monster->getLocation();

    std::vector<int> anchors = freeAnchors(*monster, !escape);
    if (escape) {
        // An escape has to lead somewhere else, so the present anchor is struck out. Cells with
        // fellows are allowed from the start.
        std::erase(anchors, monster->getLocation());
    } else if (anchors.empty()) {
        // Cells with fellows are a second choice here, used only when every anchor without them is
        // taken.
        anchors = freeAnchors(*monster, false);
    }
    if (!anchors.empty()) anchorMonster(monster, randomPick(anchors));
    return monster->getLocation();
}

int PanelManager::monsterEscapeToNewBlock(Monster* monster) {
    // In the tutorial it runs to where the next step expects it.
    const std::size_t nextStep = run_->getTutorial() + 1;
    // The last tutorial step has no successor, so there the monster escapes to a random anchor as
    // in a normal game. Any later step must list at least one monster, because front() needs one.
    if (run_->checkInTutorial() && nextStep < totalTutorial.size()) {
        anchorMonster(monster, totalTutorial[nextStep].monsters.front().location);
        return monster->getLocation();
    }
    return getAvailableMonsterBlock(true, monster);
}

// Moves the figure at once as well, whereas monsterEscapeToNewBlock changes only the location and
// the cell list.
int PanelManager::monsterRebornToNewBlock(Monster* monster) {
    const int anchor = getAvailableMonsterBlock(false, monster);
    standOnAnchor(monster);
    return anchor;
}

void PanelManager::anchorMonster(Monster* monster, int anchor) {
    // Must come before the new list is set, since unmarkFootprint walks the old one.
    unmarkFootprint(monster);
    monster->setLocation(anchor);
    monster->setMyBlockList(footprintCells(monster->getMonsterSizeType(), anchor));
}

void PanelManager::standOnAnchor(Monster* monster) {
    monster->setPosition(getMonsterPosition(monster));
    monster->updateLabelPoistion();
}

// ---- Marking the cells

void PanelManager::setMonsterLocation(const Monster* monster) {
    for (const int cell : monster->getMyBlockList()) {
        blocks_[cell]->setBlockType(BLOCK_EVENT_TYPE_MONSTER, monster->getMonsterSizeType());
    }
}

/// Spares the cells that the hero or another monster has taken over.
void PanelManager::unmarkFootprint(const Monster* monster) {
    for (const int cell : monster->getMyBlockList()) {
        if (blocks_[cell]->isMonsterBlock() && !findMonsterInBlock(blocks_[cell], monster)) refreshBlock(cell);
    }
}

void PanelManager::bossClearPanel(const Monster* monster) {
    if (monster->isDead()) return;
    // The order matters: refreshBlock is also what takes monster marks off in unmarkFootprint, so
    // the marks are set again afterwards.
    for (const int cell : monster->getMyBlockList()) {
        refreshBlock(cell);
    }
    setMonsterLocation(monster);
}

void PanelManager::refreshMonster(const std::vector<Monster*>& monsters) {
    // Works on the old list, so it has to run before the assignment. A dead monster that is absent
    // from the new list would otherwise leave its cells marked.
    clearDeadMonsters();
    monsters_.assign(monsters.begin(), monsters.end());
    for (const Monster* monster : monsters_) {
        if (!monster->isDead()) setMonsterLocation(monster);
    }
}

void PanelManager::clearDeadMonsters() {
    for (Monster* monster : monsters_) {
        if (!monster->isDead()) continue;
        unmarkFootprint(monster);
        // Dropped only after the unmarking, which needs the list.
        monster->removeMyBlockList();
    }
}

// ---- Rebirth

bool PanelManager::bornHandle(const std::vector<Monster*>& monsters) {
    monsters_.assign(monsters.begin(), monsters.end());
    MonsterManager* spawns = game_->getMonsterManager();
    const bool newFloor = !spawns->checkHaveSpawnCount();
    // The refill comes first because rebornMonster stops at once when no spawns are left. The
    // result tells the caller that the previous count had been used up.
    if (newFloor) spawns->resetMonsterSpawn();
    rebornMonster();
    return newFloor;
}

void PanelManager::rebornMonster() {
    clearDeadMonsters();
    MonsterManager* spawns = game_->getMonsterManager();
    for (Monster* monster : monsters_) {
        // Asked again for each monster, as the count may run out part-way; the rest of the list is
        // then left as it is.
        if (!spawns->checkHaveSpawnCount()) break;
        monster->reborn();
        monster->setVisible(false);
        monsterRebornToNewBlock(monster);
        spawns->deductMonsterSpawn();
    }
}

}  // namespace dunmarrow
