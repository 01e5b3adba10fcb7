#include <algorithm>
#include <tuple>

#include "game/stage/board/Block.h"
#include "game/stage/board/BoardDepth.h"
#include "game/stage/board/Panel.h"
#include "game/stage/figures/Fellow.h"
#include "game/stage/figures/Hero.h"
#include "game/stage/figures/Monster.h"
#include "game/stage/rules/PanelManager.h"
#include "game/state/GameManager.h"
#include "game/state/SaveLoadManager.h"

namespace dunmarrow {

using namespace GameConstant;

// ---- Who is in the party

void Panel::setupFellow() {
    const auto enlist = [this](CharacterType type, int count) {
        for (; count > 0; --count) {
            panels_->createFellow(hero_->getLocation(), type, false, true);
        }
    };
    const auto classes = each(CHARACTER_TYPE_WARRIOR, CHARACTER_TYPE_TOTAL);
    for (const CharacterType type : classes) {
        enlist(type, saves_->loadDataFellow(type));
    }
    if (game_->getStageNum() != firstSpecialStage) return;

    constexpr int guestsPerClass = 3;
    for (const CharacterType type : classes) {
        enlist(type, guestsPerClass);
    }
}

void Panel::createFellow(Fellow* fellow, bool* joins, bool animate) {
    boardLayer_->addChild(fellow, depth::newFellow);
    fellow->playBornAnimate(animate ? 0.3f : 0);

    const auto place = joins && *joins ? 0 : std::ssize(fellows_);
    fellows_.insert(fellows_.begin() + place, fellow);
    characters_.insert(characters_.begin() + place + 1, fellow);
}

void Panel::fellowDeadHandle() {
    const auto isDead = [](const Character* member) { return member->isDead(); };
    std::erase_if(fellows_, isDead);
    std::erase_if(characters_, isDead);
    panels_->refreshFellowList(fellows_);
    panels_->refreshCharacterList(characters_);
}

int Panel::getPreviousFellow(int index) const {
    for (int previous = index - 1; previous > 0; --previous) {
        if (!fellows_[previous]->isDead()) return previous;
    }
    return 0;
}

// ---- Walking in line

void Panel::handleFellow(float wait, bool pause) {
    if (!pause) return moveLineUp(0, hero_->getLocation(), wait);

    for (std::size_t i = 1; i < fellows_.size(); ++i) {
        fellows_[i]->pauseMove();
    }
}

float Panel::handleFellowDeadWhenRoute() {
    const auto& fallen = panels_->getFallenFellows();
    // One who had not yet left the start leaves no gap.
    if (fallen.empty() || fallen.front().cell == route_.front()) return 0;

    const PanelManager::FallenFellow gap = fallen.front();
    panels_->clearFallenFellows();
    if (gap.place >= std::ssize(fellows_)) return 0;

    moveLineUp(gap.place, gap.cell, 0);
    return getMoveSpeed();
}

/// The fellow at `first` steps onto the cell, and each one behind onto the cell that the one in front has left.
void Panel::moveLineUp(int first, int cell, float wait) {
    for (int i = first; i < std::ssize(fellows_); ++i) {
        Fellow* fellow = fellows_[i];
        if (i == first) fellow->lastFellowPassed();

        const int target = std::exchange(cell, fellow->getLocation());
        if (target == fellow->getLocation() || !fellow->canMove()) continue;

        fellow->changeDirection(stepDirection(fellow->getLocation(), target));
        hanldeFellowMoveZorder(characters_[i], fellow);
        fellow->run(sequence(call([this, fellow, target] { setNewLocation(fellow, target); }), delay(wait),
                             moveTo(getMoveSpeed(), blocks_[target]->getBlockPos())));
    }
}

void Panel::releaseWaitingFellows() {
    for (std::size_t i = 1; i < fellows_.size(); ++i) {
        if (fellows_[i]->getLocation() == fellows_[i - 1]->getLocation()) fellows_[i]->lastFellowPassed();
    }
}

void Panel::setNewDirection(PanelPathDirection direction) {
    hero_->changeDirection(direction);
}

void Panel::setNewLocation(Character* character, int cell) {
    character->setLocation(cell);
    if (character != hero_) return;
    if (Monster* monster = findMonsterWithBlock(blocks_[cell])) monster->handleMonsterZOrder(hero_);
}

// ---- Gathering after the turn

void Panel::resetImg() {
    for (Character* member : characters_) {
        // A hero who was struck stays down until the board takes the next route: his standing up says it is time.
        if (member != hero_ || !monsterAttacked_) member->resetImg();
    }
    // Not only under the party: a fellow may have been crushed since it cast its shadow.
    for (Block* block : blocks_) {
        block->hideBlockShadow();
    }
}

float Panel::playJumpToHero(float wait) {
    constexpr float jumpSeconds = 0.5f;
    constexpr std::size_t smallParty = 10;
    if (fellows_.empty()) return wait;
    resetImg();

    // A small party jumps one by one, a large one all at once.
    const float stagger = fellows_.size() <= smallParty ? 0.1f : 0;
    float seconds = 0;
    for (int i = 0; i < std::ssize(fellows_); ++i) {
        Fellow* fellow = fellows_[i];
        if (fellow->getLocation() == hero_->getLocation()) continue;

        setNewLocation(fellow, hero_->getLocation());
        const float takeOff = stagger * static_cast<float>(i);
        fellow->run(sequence(delay(wait + takeOff), call([this, i] { resetTargetFellowOrder(i); }),
                             jumpTo(jumpSeconds, heroBlock()->getBlockPos(), 60, 1)));
        seconds = takeOff + stagger + jumpSeconds;
    }
    return wait + seconds;
}

// ---- Who is drawn over whom

namespace {

/// Of two figures in a column, the lower one is in front.
void orderAgainst(Node* follower, const Node* leader, PanelPathDirection leadersWay) {
    if (leadersWay == MOVE_TOP) follower->setLocalZOrder(leader->getLocalZOrder() + 1);
    if (leadersWay == MOVE_DOWN) follower->setLocalZOrder(leader->getLocalZOrder() - 1);
}

}  // namespace

void Panel::handleHeroZorder() {
    if (fellows_.empty()) return;
    const int followersZ = fellows_.front()->getLocalZOrder();
    if (hero_->getLastDirection() == MOVE_TOP) hero_->setLocalZOrder(followersZ - 1);
    if (hero_->getLastDirection() == MOVE_DOWN) hero_->setLocalZOrder(followersZ + 1);
}

void Panel::hanldeFellowMoveZorder(const Character* front, Fellow* fellow) {
    const PanelPathDirection way = fellow->getLastDirection();
    if (way == MOVE_LEFT || way == MOVE_RIGHT) orderAgainst(fellow, front, front->getLastDirection());
    resetAllFellowOrder();
}

/// Lower rows stand in front, and the hero in front of his row. The others of a row keep their order.
void Panel::resetAllFellowOrder() {
    std::vector<Character*> frontToBack = characters_;
    std::ranges::stable_sort(frontToBack, {}, [this](const Character* member) {
        return std::tuple(Grid::rowOf(member->getLocation()), member != hero_, -member->getLocalZOrder());
    });
    for (int z = depth::figure; Character * member : frontToBack) {
        member->setLocalZOrder(z--);
    }
}

void Panel::resetTargetFellowOrder(int index) {
    fellows_[index]->setLocalZOrder(hero_->getLocalZOrder() - (index + 1));
}

}  // namespace dunmarrow
