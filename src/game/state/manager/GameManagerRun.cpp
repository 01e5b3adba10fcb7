/*
 * Changes the state of the run in progress: stage, swords, route steps, hearts, kills and the
 * bonuses of the bunny and king rooms. Setters such as setHeart write the new value through to
 * storage, and methods such as addHeart first work out how much fits the limits. Room bonuses are
 * kept in stored values instead of members, so the flags and the remaining turns are read afresh
 * on each query.
 */
#include <algorithm>

#include "framework/Game.h"
#include "game/stage/figures/Monster.h"
#include "game/stage/rules/MonsterManager.h"
#include "game/stage/rules/PanelManager.h"
#include "game/state/AchievementManager.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"
#include "game/state/QuestManager.h"
#include "game/state/SaveLoadManager.h"
#include "game/state/saving/Stored.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

constexpr auto heartItemsLeftKey = "CURRENT_STAGE_HEART_REMAIN_COUNT";
constexpr auto bonusTurnsKey = "USER_BONUS_TURN_COUNT";
constexpr auto bunnyBonusKey = "USER_BUNNY_SPAWN_FELLOW";
constexpr auto kingBonusKey = "USER_KING_SPAWN_COIN";
constexpr auto earnedBonusKey = "USER_ROOM_BONUS_EARNED";

}  // namespace

// Ordinary stages advance by one, held at stageCount; from firstSpecialStage on, the next stage is
// 0. The event goes out before stage_ moves, so it reports the stage being left.
void GameManager::goNextStage() {
    Game::getInstance()->appsFlyerTrackEvent(format("stage%03dclear", getStageNum()));
    stage_ = stage_ < firstSpecialStage ? std::min(stage_ + 1, stageCount) : 0;
}

bool GameManager::checkBossStage(int stageNumber) {
    return std::ranges::any_of(totalBoss,
                               [=](const BOSS_DATA& boss) { return boss.stage == stageNumber && !boss.isSnakeHead; });
}

bool GameManager::isStoryStage() const {
    // The first story row is the opening and does not count here. The table must therefore hold at
    // least one row, or the iterator would pass its end.
    const auto afterOpening = totalStory.begin() + 1;
    return std::any_of(afterOpening, totalStory.end(), [this](const STORY_DATA& row) { return row.stage == stage_; });
}

void GameManager::setTotalAtkItem(int count) {
    atkItems_ = std::clamp(count, 0, maxAtkItems);
    saves_->saveAtkItem();
}

bool GameManager::addTotalAtkItem(int count, bool report) {
    // Quests and achievements are told the part that still fitted under maxAtkItems, while the
    // result says whether the whole count went in.
    const int added = fitting(count, maxAtkItems - atkItems_);
    setTotalAtkItem(atkItems_ + added);
    if (report) {
        quests_->handleQuestUpdate(QUEST_KEY_U_TOTAL_ITEM_SWORD_GET_IN_ONE_PLAY, added);
        achievements_->handleAchieveUpdate(ACHIEVEMENT_TOTAL_SWORD_ITEM_GET, added);
    }
    return added == count;
}

bool GameManager::deductTotalAtkItem() {
    if (atkItems_ == 0) return false;
    setTotalAtkItem(atkItems_ - 1);
    return true;
}

void GameManager::setRouteStep(int extraSteps) {
    extraSteps_ = extraSteps;
    saves_->saveMoveItem();
}

int GameManager::getFinalRouteMaxStep() const {
    return std::min(maxRouteSteps, baseRouteSteps + extraSteps_ + equipment_[SPEED_SHOES]);
}

int GameManager::addRouteStep(int steps) {
    // Room is measured on the final step count, so steps from SPEED_SHOES use it up as well as
    // extraSteps_.
    const int added = fitting(steps, maxRouteSteps - getFinalRouteMaxStep());
    setRouteStep(extraSteps_ + added);
    return added;
}

// Works like addRouteStep, but down towards minRouteSteps. The result is the change to the step
// count, so removing 2 steps returns -2. extraSteps_ can go below zero, because the floor applies
// to the final count and not to the extra steps alone.
int GameManager::deductRouteStep(int steps) {
    const int removed = fitting(steps, getFinalRouteMaxStep() - minRouteSteps);
    setRouteStep(extraSteps_ - removed);
    return -removed;
}

void GameManager::setHeart(int count) {
    hearts_ = count;
    saves_->saveHeart();
}

int GameManager::addHeart(int count) {
    const int added = fitting(count, getFinalHeartSlot() - hearts_);
    setHeart(hearts_ + added);
    return added;
}

int GameManager::deductHeart(int count) {
    // Armor softens a hit but cannot cancel it: 3 hearts against armor 1 cost 2, and 2 hearts
    // against armor 5 still cost 1.
    const int loss = std::max(1, count - static_cast<int>(getEquipValue(THICK_ARMOR)));
    setHeart(std::max(0, hearts_ - loss));
    if (hearts_ == 0) gameOver_ = true;
    return count;
}

int GameManager::getItemHeartMaxSpawnLimit() const {
    return stored::loadCount(heartItemsLeftKey);
}

void GameManager::setItemHeartMaxSpawnLimit(int count) {
    stored::save(heartItemsLeftKey, count);
}

void GameManager::deductItemHeartMaxSpawnLimit() {
    setItemHeartMaxSpawnLimit(getItemHeartMaxSpawnLimit() - 1);
}

void GameManager::addMonsterKillCount() {
    // The log gets the number of monsters from before the deduction, which is the value
    // undoMonsterKill needs to put back. Logging after the next line would be one too low.
    run_->logMonsterKill(monsters_->getMonsterRemainThisFloor());
    monsters_->deductMonsterRemainThisFloorCount();
    ++record_.kills;
    ++totalKills_;
    saves_->saveRunCounters();
    achievements_->handleAchieveUpdate(ACHIEVEMENT_TOTAL_MONSTER_KILL, 1);
    quests_->handleQuestUpdate(QUEST_KEY_A_TOTAL_MONSTER_KILL_COUNT, 1);
}

// Takes the remaining count as an absolute value, while the kill counters step back by one and
// stop at zero. Progress already reported to achievements and quests is left as it is.
void GameManager::undoMonsterKill(int remaining) {
    monsters_->setMonsterRemainThisFloor(remaining);
    record_.kills = std::max(0, record_.kills - 1);
    totalKills_ = std::max(0, totalKills_ - 1);
    saves_->saveRunCounters();
}

void GameManager::addBossKillCount() {
    achievements_->handleAchieveUpdate(ACHIEVEMENT_TOTAL_BOSS_KILL, 1);
}

void GameManager::addMonsterCD(int turns) {
    for (Monster* monster : board_->getMonsterList()) {
        monster->addAttkCD(turns);
    }
}

int GameManager::getBonusTurn() const {
    return stored::loadCount(bonusTurnsKey, bonusRoomTurns);
}

void GameManager::saveBonusTurn(int turns) {
    stored::save(bonusTurnsKey, turns);
}

bool GameManager::checkIsBunnyBonus() const {
    return stored::loadFlag(bunnyBonusKey);
}

void GameManager::setBunnyBonus(bool active) {
    stored::save(bunnyBonusKey, active);
}

bool GameManager::checkIsKingBonus() const {
    return stored::loadFlag(kingBonusKey);
}

void GameManager::setKingBonus(bool active) {
    stored::save(kingBonusKey, active);
}

// The two rooms share one turn counter, so both flags are cleared together with it.
void GameManager::endRoomBonuses() {
    setBunnyBonus(false);
    setKingBonus(false);
    saveBonusTurn(0);
}

// First half of a two-step grant: the bonus is noted in storage here and takes effect when
// bookRoomBonus picks it up.
void GameManager::earnRoomBonus(AdsType bonus) {
    stored::save(earnedBonusKey, bonus);
}

void GameManager::bookRoomBonus() {
    const auto earned =
        static_cast<AdsType>(stored::loadInt(earnedBonusKey, ADS_TYPE_NONE, {ADS_TYPE_NONE, ADS_TYPE_KING_ROOM}));
    if (earned == ADS_TYPE_NONE) return;
    // The note is cleared before the bonus is granted, so a second call finds ADS_TYPE_NONE and
    // does not grant it again.
    stored::save(earnedBonusKey, ADS_TYPE_NONE);
    watchAdsHandle(earned);
}

void GameManager::resetBonusRoomBuff() {
    saves_->saveBunnyRoomPer(usualBonusRoomPercent);
}

int GameManager::getBunnyRoomPer() const {
    return saves_->loadBunnyRoomPer();
}

}  // namespace dunmarrow
