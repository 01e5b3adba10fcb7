/*
 * Plays the fight as two chains of timed steps. The party's attack moves battleStatus_ from
 * BATTLE_BEGIN to BATTLE_END, and the landed blow hands the same monster to the second chain,
 * driven by the monster's own battle status: it is killed or strikes back. When a monster is
 * finished, the next in monsters_ starts from MONSTER_BATTLE_BEGIN, and after the last one the
 * turn ends. Where a step plays an animation, the seconds that it returns become the wait before
 * the next step.
 */
#include <algorithm>

#include "engine/graphics/DrawNode.h"
#include "framework/Game.h"
#include "framework/ui/Ui.h"
#include "game/stage/board/Block.h"
#include "game/stage/board/BoardDepth.h"
#include "game/stage/board/Panel.h"
#include "game/stage/figures/Hero.h"
#include "game/stage/figures/Monster.h"
#include "game/stage/rules/Chance.h"
#include "game/stage/rules/PanelManager.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"
#include "game/state/SaveLoadManager.h"

namespace dunmarrow {

using namespace GameConstant;

// ---- The party's attack

void Panel::processBattle(Monster* monster) {
    panels_->bossClearPanel(monster);
    switch (battleStatus_) {
        case BATTLE_BEGIN: battleStatus_ = BATTLE_ATTACK; return later(0, [this, monster] { processBattle(monster); });
        case BATTLE_ATTACK: return beginPartyAttack(monster);
        case BATTLE_END: return landPartyAttack(monster);
    }
}

void Panel::beginPartyAttack(Monster* monster) {
    game_->stopMoveSfx();
    setBlackBattleLayer(true);
    partyAttacked_ = true;
    run_->updateRouteToAttackingMonster();
    if (game_->getEquipValue(FIGHTING_SPIRIT) != 0) game_->setContinueAtkCount(game_->getContinueAtkCount() + 1);
    saves_->saveTotalAtkCount();

    const float seconds = monster->playBattle(characters_);
    monster->setAttkCD(0);
    battleStatus_ = BATTLE_END;
    later(seconds, [this, monster] { processBattle(monster); });
}

void Panel::landPartyAttack(Monster* monster) {
    const bool cheating = Game::getInstance()->isCheat() && game_->debugSwitches().hugeDamage;
    TrillionNumber damage = cheating ? TrillionNumber("100000000000000000") : game_->getSumAllTotalDamage();
    const bool critical = game_->checkCritcal();
    if (critical) damage *= game_->calCritcalDmg();

    hitMonster(monster, damage, critical);
    if (monster->isDead()) return continueMonster(monster, MONSTER_BATTLE_KILLED, 0.8f);

    monsterActionTextEffect();
    // A survivor goes straight to its move and attack, past the countdown check, so a struck
    // monster answers in the same turn whatever its countdown was.
    continueMonster(monster, MONSTER_BATTLE_ESCAPE, 2);
}

void Panel::hitMonster(Monster* monster, const TrillionNumber& damage, bool critical) {
    monster->damage(damage);
    notify(onDamage_, DamageData{monster, damage, worldPointOn(*monster, 0.9f), critical});
}

// ---- Each monster's part

void Panel::MonsterBattleHandle(Monster* monster) {
    monster->setMonsterBattleStatus(MONSTER_BATTLE_BEGIN);
    processBattleMonster(monster);
}

void Panel::continueMonster(Monster* monster, MonsterBattleStatus next, float wait) {
    // Set before the wait, because the delayed call carries only the monster and reads the step to
    // take from its status.
    monster->setMonsterBattleStatus(next);
    later(wait, [this, monster] { processBattleMonster(monster); });
}

void Panel::processBattleMonster(Monster* monster) {
    const auto then = [this, monster](MonsterBattleStatus next, float wait) { continueMonster(monster, next, wait); };

    panels_->bossClearPanel(monster);
    switch (monster->getMonsterBattleStatus()) {
        case MONSTER_BATTLE_BEGIN:
            if (game_->isGameOvered()) return turnEndHandle(TURN_END_BEGIN);
            return then(monster->isDead() ? MONSTER_BATTLE_FINISHED : MONSTER_BATTLE_CHECK_COUNT_DOWN, 0.3f);

        case MONSTER_BATTLE_CHECK_COUNT_DOWN:
            if (!monster->playIdle()) return then(MONSTER_BATTLE_FINISHED, 0.5f);
            monsterAttackTextEffect();
            // The banner runs for 0.3 + 0.2 + 0.5 + 0.5 = 1.5 seconds, so it is gone before the
            // monster moves at 1.7.
            return then(MONSTER_BATTLE_ESCAPE, 1.7f);

        case MONSTER_BATTLE_ESCAPE: return then(MONSTER_BATTLE_ATTACK, moveMonster(monster));

        case MONSTER_BATTLE_ATTACK: return then(MONSTER_BATTLE_HIT, monster->playAttk());

        case MONSTER_BATTLE_HIT:
            // With this equipment the trap's own steps take over, and hitParty is not called from
            // here.
            if (game_->getEquipValue(MONSTER_LOCK_PASTOR) != 0) return playMonsterTrapHandle(monster, COUNTER_TRAP_SET);
            return then(MONSTER_BATTLE_RESET_COUNT_DOWN, hitParty(monster));

        case MONSTER_BATTLE_RESET_COUNT_DOWN: monster->resetAttkCD(); return then(MONSTER_BATTLE_ATTACK_DONE, 0);

        // Set even when the damage was prevented, as hitParty leads to the same steps either way.
        // endingPhase and hadFight depend on it.
        case MONSTER_BATTLE_ATTACK_DONE: monsterAttacked_ = true; return then(MONSTER_BATTLE_FINISHED, 0.5f);

        case MONSTER_BATTLE_KILLED:
            playSound("monster_kill");
            // A monster that comes back skips slayMonster, so it neither drops anything nor sets
            // monsterDied_, and then it strikes back like a survivor.
            if (!monster->canRegenerate()) return then(MONSTER_BATTLE_FINISHED, slayMonster(monster));
            monster->regenerate();
            return then(MONSTER_BATTLE_REGENERATE, 0);

        case MONSTER_BATTLE_REGENERATE: return then(MONSTER_BATTLE_ESCAPE, monster->playRegenerate());

        case MONSTER_BATTLE_FINISHED: return finishMonster(monster);
    }
}

float Panel::moveMonster(Monster* monster) {
    constexpr float touchDown = 0.45f;
    // Behind the hero while it moves, then just above the battle shade once the move is over, so
    // that the shade does not cover it.
    monster->setLocalZOrder(hero_->getLocalZOrder() - 1);
    const float seconds = monster->playEscape(panels_->monsterEscapeToNewBlock(monster));
    later(touchDown, [this, monster] { panels_->bossClearPanel(monster); });
    later(seconds, [monster] { monster->setLocalZOrder(depth::battleShade + 1); });
    return seconds;
}

float Panel::hitParty(Monster* monster) {
    if (panels_->checkPreventDamage()) return hero_->playHeroJumpPreventDamage();

    run_->logChanges([&] { game_->deductHeart(monster->getAttkPower()); });
    later(0, [this, monster] { monsterKillFellow(monster); });
    shakePanel();
    // The hero comes first in characters_ and gets the highest value; each fellow is drawn one
    // below the member ahead of it.
    int z = depth::hurtParty;
    for (Character* member : characters_) {
        member->setLocalZOrder(z--);
        member->setDamaged();
    }
    return 0.5f;
}

void Panel::monsterKillFellow(Monster* monster) {
    panels_->monsterKillFellow(monster);
}

void Panel::finishMonster(Monster* monster) {
    if (monster == monsters_.back()) {
        rememberBoard(endingPhase());
        return turnEndHandle(TURN_END_BEGIN);
    }
    later(0.3f, [this, monster] {
        if (!isStageCleared()) routeFinishWithNoAttack();
        // The turn only moves forward through monsters_, so those listed ahead of the monster that
        // began get no part.
        MonsterBattleHandle(getNextMonster(monster));
    });
}

// ---- A monster's death

float Panel::slayMonster(Monster* monster) {
    monsterDied_ = true;
    const float dropping = triggerDeadBuff(monster);
    return dropping + monster->playDead();
}

float Panel::triggerDeadBuff(Monster* monster) {
    dropKinds_.clear();
    run_->logChanges([this] { grantDrops(); });
    if (dropKinds_.empty()) return 0;

    dropPosition_ = worldPointOn(*monster, 0.5f);
    dropRequested_ = true;
    // Half a second for each drop and 0.2 on top: coins and a heart take 1.2 seconds, to which
    // slayMonster adds the death animation.
    return static_cast<float>(dropKinds_.size()) * 0.5f + 0.2f;
}

void Panel::grantDrops() {
    constexpr long long coinsPerStage = 300;
    if (const float bounty = game_->getEquipValue(MONSTER_DEAD_BONUS); bounty != 0) {
        if (rollChance(50)) {
            // The value's fraction is cut off: at stage 4 a value of 2.5 pays 300 * 4 * 2 = 2400
            // coins.
            game_->addFixCoin(coinsPerStage * game_->getStageNum() * static_cast<int>(bounty));
            dropKinds_.push_back(BUFF_TYPE_MONEY_MEDIUM);
        } else {
            game_->addTotalAtkItem(game_->getEquipCount(MONSTER_DEAD_BONUS), true);
            dropKinds_.push_back(BUFF_TYPE_ATTACK);
        }
    }
    // Rolled apart from the bounty, so one kill can bring both. The value is a share of one: 0.25
    // makes 25 percent.
    if (rollChance(game_->getEquipValue(MONSTER_DEAD_BONUS_HEART) * 100)) {
        game_->addHeart(1);
        dropKinds_.push_back(BUFF_TYPE_HEART);
    }
}

// ---- The monsters list

bool Panel::sortMonsterList(Monster* first) {
    const auto place = std::ranges::find(monsters_, first);
    if (place == monsters_.begin() || place == monsters_.end()) return false;
    // Brings the one monster to the front and keeps the order of the others: A B C D with C chosen
    // becomes C A B D.
    std::rotate(monsters_.begin(), place, place + 1);
    return true;
}

Monster* Panel::getNextMonster(Monster* monster) const {
    const auto place = std::ranges::find(monsters_, monster);
    // The last monster, or one not in the list, is given back itself, so a caller has to notice
    // the end on its own, as finishMonster does.
    return monsters_.end() - place > 1 ? place[1] : monster;
}

Monster* Panel::findMonsterWithBlock(const Block* block) const {
    return panels_->findMonsterInBlock(block);
}

Vec2 Panel::worldPointOn(const Monster& monster, float heightShare) const {
    return convertToWorldSpace(monster.getPosition() + monster.getMonsterContainsize().at({0, heightShare}));
}

// ---- The stage effects

void Panel::setBlackBattleLayer(bool shown) {
    inBattle_ = shown;
    battleShade_->setVisible(shown);
    for (const Block* block : blocks_) {
        if (Sprite* top = block->getWithHegihtRoadBlock()) top->setVisible(!shown);
    }
}

ActionPtr Panel::shakeAction() {
    // The offsets add up to zero (-30 + 60 - 50 + 40 - 30 + 10), so the board is back in place
    // after 0.55 seconds. Keep that sum when changing a step, or each shake shifts the board for
    // good.
    return sequence(moveBy(0.05f, {-30, 0}), moveBy(0.1f, {60, 0}), moveBy(0.1f, {-50, 0}), moveBy(0.1f, {40, 0}),
                    moveBy(0.1f, {-30, 0}), moveBy(0.1f, {10, 0}));
}

void Panel::shakePanel() {
    shakeRequested_ = true;
    boardLayer_->run(shakeAction());
}

void Panel::monsterAttackTextEffect() {
    showBanner("MONSTER_ATTACK_TEXT");
}

void Panel::monsterActionTextEffect() {
    showBanner("MONSTER_ATTACK_COUNTER_TEXT");
}

void Panel::showBanner(const char* textKey) {
    const Size size{Game::SCREEN_SIZE.x, 65};
    auto* banner = make<DrawNode>();
    banner->setContentSize(size);
    banner->drawRect({{}, size}, Color::Black, 3, Color::Black);
    // Lets the fade reach the label too, which would otherwise stay at full strength until the
    // banner is removed.
    banner->setCascadeOpacityEnabled(true);
    place(makeLabel(localized(textKey), 30), banner, Anchor::Middle, size.middle());

    place(banner, this, Anchor::MiddleTop, {-size.width, 0}, depth::overlay);
    banner->run(sequence(delay(0.3f), moveTo(0.2f, {}), delay(0.5f), fadeOut(0.5f), removeSelf()));
}

}  // namespace dunmarrow
