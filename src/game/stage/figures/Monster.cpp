/*
 * Decides what a monster is and how it changes during play: its type, strength, count-down, damage
 * and the steps of its turn. A new monster rolls its values in setup(), a stored one takes most of
 * them from its record, and reborn() runs setup() again on the same object. Neither factory
 * touches the gauge or the count-down labels; these arrive later through setHpLabel(). damage(),
 * setAttkCD() and reborn() draw on them at once, so they may be called only after that.
 */
#include "game/stage/figures/Monster.h"

#include <algorithm>

#include "game/stage/rules/Chance.h"
#include "game/stage/rules/MonsterManager.h"
#include "game/stage/rules/PanelManager.h"
#include "game/state/AchievementManager.h"
#include "game/state/GameManager.h"
#include "game/state/RunSnapshot.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

Monster::myMonsterImg picturesOf(const CurrentMonsterData& record) {
    return {.background = record.backgroundImage,
            .picture = record.mainImage,
            .gauge = record.hpBarImage,
            .bar = record.hpImage};
}

}  // namespace

Monster::Monster()
    : game_(GameManager::getInstance()), panels_(PanelManager::getInstance()), rules_(game_->getMonsterManager()) {
    // Lets a fade of this node reach the background and the picture, which are its children. The
    // gauge and the labels are not, so the animations fade them separately.
    setCascadeOpacityEnabled(true);
}

Monster* Monster::create() {
    auto* monster = make<Monster>();
    monster->setup();
    return monster;
}

Monster* Monster::createCustom(const CurrentMonsterData& record) {
    auto* monster = make<Monster>();
    monster->setupCustom(record);
    return monster;
}

bool Monster::isSound(const CurrentMonsterData& record) {
    // The maximum has to be above zero because healthPercent() divides by it.
    return TrillionNumber(record.maxHp) > 0 && MonsterManager::isKnownPicture(record.mainImage) &&
           picturesOf(record) == picturesFor(record.sizeType, record.mainImage);
}

void Monster::setup() {
    // Comes first: the type, the stats and the picture below all depend on boss_.
    boss_ = rules_->getmyIsBoss();
    type_ = generateNewType();
    hitPoints_ = maxHitPoints_ = calMonsterHP();
    attack_ = calMonsterAttk();
    countDown_ = fullCountDown_ = calMyAttkCD();
    setMonsterImg(generateMonsterImg(type_));
}

void Monster::setupCustom(const CurrentMonsterData& record) {
    boss_ = rules_->getmyIsBoss();
    anchor_ = record.location;
    type_ = record.type;
    sizeType_ = record.sizeType;
    setHP(TrillionNumber(record.hp), TrillionNumber(record.maxHp));
    dead_ = hitPoints_ == 0;
    // Attack and full count-down are not in the record; they are worked out anew for the present
    // stage. Only the turns still left are restored.
    attack_ = calMonsterAttk();
    fullCountDown_ = calMyAttkCD();
    countDown_ = record.attackCountDown;
    setRegenerate(record.regenerateCount);
    // Comes after sizeType_ is set, which decides how far the background is stretched.
    setMonsterImg(picturesOf(record));
}

void Monster::reborn() {
    dead_ = false;
    newborn_ = true;
    setup();
    // The gauge nodes outlive the death, so they are given the frames for the new size. The bar
    // stays hidden until playReborn() shows it.
    updateMonsterImg();
    bar_->setVisible(false);
    updateHpLabel();
    play_CD_Animate();
}

MonsterType Monster::generateNewType() const {
    return boss_ ? BOSS : randomPick(rules_->getMyMonsterType_FromMap());
}

MonsterSizeType Monster::generateNewSizeType() {
    return randomBelow(2) == 0 ? MONSTER_SIZE_TYPE_SMALL : MONSTER_SIZE_TYPE_MEDIUM;
}

bool Monster::covers(int cell) const {
    return std::ranges::find(footprint_, cell) != footprint_.end();
}

MonsterStats Monster::stats() const {
    // For the snake boss the flag is false although boss_ is true, so hit points, attack and
    // count-down are all worked out without it.
    return {game_->getStageNum(), game_->getCurrentFloor(), boss_ && !rules_->checkIsSnakeBoss()};
}

// ---- Hit points

TrillionNumber Monster::calMonsterHP() const {
    return stats().hitPoints(game_->getEquipValue(MONSTER_HP_DOWN_BOOK));
}

void Monster::setHP(const TrillionNumber& hitPoints, const TrillionNumber& maximum) {
    hitPoints_ = hitPoints;
    maxHitPoints_ = maximum;
}

bool Monster::damage(const TrillionNumber& amount) {
    // Must run before the subtraction, as it takes the present hit points as the start of the
    // bar's movement.
    playHpDown(amount);
    flicker();
    hitPoints_ -= amount;
    // The check of dead_ keeps a further blow on a dead monster from counting as a second kill.
    if (hitPoints_ == 0 && !dead_) {
        dead_ = true;
        game_->addMonsterKillCount();
        if (boss_) game_->addBossKillCount();
    }
    return dead_;
}

void Monster::setRegenerate(int count) {
    // Zero leaves the present count as it is instead of clearing it.
    if (count != 0) regenerations_ = count;
}

void Monster::regenerate() {
    regenerations_ = std::max(regenerations_ - 1, 0);
    hitPoints_ = maxHitPoints_;
}

// ---- Its attack

int Monster::calMonsterAttk() const {
    return stats().attack();
}

int Monster::getAttkPower() const {
    return attack_ + game_->getEquipDoubleEdgedSwordDebuff();
}

int Monster::calMyAttkCD() const {
    // Rolled on each call, so the result is stored in fullCountDown_ rather than asked for again.
    const bool cocooned = game_->getEquipCount(COCOON) != 0 && rollChance(game_->getEquipValue(COCOON) * 100);
    return stats().countDown() + (cocooned ? 1 : 0);
}

void Monster::setAttkCD(int turns) {
    countDown_ = turns;
    play_CD_Animate();
}

void Monster::addAttkCD(int turns) {
    setAttkCD(countDown_ + turns);
    popInCountDown();
}

void Monster::resetAttkCD() {
    setAttkCD(fullCountDown_);
    // Brings back the labels that playEscape() hid; in tutorial mode they stay hidden.
    showCountDown(true);
}

bool Monster::playIdle() {
    addAttkCD(-1);
    // With 2 turns left this gives 1 and false; the next call gives 0 and true.
    return countDown_ <= 0;
}

void Monster::setMonsterBattleStatus(MonsterBattleStatus status) {
    status_ = status;
    statusHistory_.push_back(status);
    if (status != MONSTER_BATTLE_FINISHED) return;

    const auto passed = [this](MonsterBattleStatus step) { return std::ranges::count(statusHistory_, step) > 0; };
    const bool attackedUnprovoked = passed(MONSTER_BATTLE_CHECK_COUNT_DOWN) && passed(MONSTER_BATTLE_ATTACK_DONE);
    if (attackedUnprovoked) {
        AchievementManager::getInstance()->handleAchieveUpdate(ACHIEVEMENT_FIRST_MONSTER_IDLE_TO_ATTACK, 1);
    }
    // Cleared at the end of the turn, so that a check in one turn and an attack in another don't
    // add up to the achievement.
    statusHistory_.clear();
}

}  // namespace dunmarrow
