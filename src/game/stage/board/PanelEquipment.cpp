/*
 * Plays two equipment effects as chains of timed steps. The counter-trap re-enters
 * playMonsterTrapHandle with the next step until continueMonster takes over. The sword queues its
 * targets in swordTargets_, and equipSwordEffect and equipSwordEffectFinish then schedule or call
 * one another until the queue is empty, whereupon the turn ends or a new one starts.
 */
#include "game/stage/board/Block.h"
#include "game/stage/board/Panel.h"
#include "game/stage/figures/Hero.h"
#include "game/stage/figures/Monster.h"
#include "game/state/GameManager.h"

namespace dunmarrow {

using namespace GameConstant;

// ---- The counter-trap, which springs on a monster that is about to hit

void Panel::playMonsterTrapHandle(Monster* monster, int step) {
    const auto then = [this, monster](CounterTrapStep next, float wait) {
        later(wait, [this, monster, next] { playMonsterTrapHandle(monster, next); });
    };

    switch (step) {
        case COUNTER_TRAP_SET: return then(COUNTER_TRAP_SPRING, hero_->playHeroJumpSetTrap());

        case COUNTER_TRAP_SPRING: springCounterTrap(monster); return then(COUNTER_TRAP_HIT, 0.4f);

        case COUNTER_TRAP_HIT:
            hitMonster(monster, static_cast<int>(100 * game_->getEquipValue(MONSTER_LOCK_PASTOR)));
            if (monster->isDead()) return continueMonster(monster, MONSTER_BATTLE_KILLED, 0.5f);
            return continueMonster(monster, MONSTER_BATTLE_RESET_COUNT_DOWN, hitParty(monster));
    }
}

void Panel::springCounterTrap(Monster* monster) {
    std::vector<Vec2> spikes;
    for (const int cell : monster->getMyBlockList()) {
        // The delay reads the count before this cell is added, so a monster on three cells
        // flinches at 0, 0.03 and 0.06 seconds.
        later(0.03f * static_cast<float>(spikes.size()), [monster] { monster->playHurt(); });
        spikes.push_back(convertToWorldSpace(blocks_[cell]->getBoundingBox().middle()));
    }
    notify(onTrap_, spikes);
}

// ---- The sword, which strikes every monster that has just appeared

void Panel::equipSwordEffectStart() {
    swordTargets_.clear();
    for (Monster* monster : monsters_) {
        if (monster->isDead()) continue;
        // resetAllFellowOrder gives the party consecutive depths, so a party of 4 with the hero at
        // 50 puts the monster at 46, behind them all.
        monster->setLocalZOrder(hero_->getLocalZOrder() - static_cast<int>(characters_.size()));
        swordTargets_.push_back(monster);
    }
    // Without targets the finish still runs, as it carries the turn on.
    later(swordTargets_.empty() ? 0 : hero_->playTriggerEquip(SWORD), [this] { equipSwordEffectFinish(); });
}

void Panel::equipSwordEffect(Monster* monster, bool last) {
    float seconds = monster->playHurtEquipSword();
    hitMonster(monster, static_cast<int>(game_->getEquipValue(SWORD)));
    if (monster->isDead()) {
        const float dying = slayMonster(monster);
        // Earlier deaths overlap with the next blow; the last one must play out before the turn
        // moves on.
        if (last) seconds += dying;
    }
    // A restart takes the whole stroke back until its last blow has landed.
    if (last) rememberBoard(monsterDied_ ? endingPhase() : TurnPhase::HandingBack);

    swordTargets_.pop_front();
    later(seconds, [this] { equipSwordEffectFinish(); });
}

void Panel::equipSwordEffectFinish() {
    if (!swordTargets_.empty()) return equipSwordEffect(swordTargets_.front(), swordTargets_.size() == 1);
    if (monsterDied_) return turnEndHandle(TURN_END_BEGIN);

    resetImg();
    newTurnHandle();
}

}  // namespace dunmarrow
