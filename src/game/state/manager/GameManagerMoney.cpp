/*
 * Moves coins and diamonds in and out of the purse and saves each change. Coins that are earned
 * pass through addFixCoin, which also feeds the quests, the tally of the turn, the achievement and
 * the stage animation. Coins that are lost or spent go through loadBackDeductCoin, which only
 * changes the balance and saves it. The tally of the turn lives in the store, not in a member.
 */
#include <algorithm>

#include "game/stage/scene/GameScene.h"
#include "game/state/AchievementManager.h"
#include "game/state/GameManager.h"
#include "game/state/QuestManager.h"
#include "game/state/SaveLoadManager.h"
#include "game/state/saving/Stored.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

constexpr auto turnCoinsKey = "GAME_GET_MAX_COIN_IN_ONE_TURN";

}  // namespace

void GameManager::setDiamond(const TrillionNumber& amount) {
    diamonds_ = amount;
    saves_->saveDiamond();
}

void GameManager::addDiamon(const TrillionNumber& amount) {
    setDiamond(diamonds_ + amount);
}

bool GameManager::deductDiamon(const TrillionNumber& amount) {
    if (diamonds_ < amount) return false;
    setDiamond(diamonds_ - amount);
    return true;
}

void GameManager::setCoin(const TrillionNumber& amount) {
    coins_ = amount;
    saves_->saveCoin();
    achievements_->handleAchieveUpdate(ACHIEVEMENT_MAX_MONEY_GET, coins_);
}

int GameManager::getBagCoins(BuffType bag) {
    switch (bag) {
        case BUFF_TYPE_MONEY_SMALL:
        case DEBUFF_TYPE_MONEY_SMALL: return 15;
        case BUFF_TYPE_MONEY_MEDIUM:
        case DEBUFF_TYPE_MONEY_MEDIUM: return 80;
        case BUFF_TYPE_MONEY_BIG:
        case DEBUFF_TYPE_MONEY_BIG: return 400;
        default: return 0;
    }
}

TrillionNumber GameManager::calAddCoint(const TrillionNumber& base) const {
    // From firstSpecialStage on, the stage number no longer multiplies the gain.
    const int stageFactor = getStageNum() < firstSpecialStage ? getStageNum() : 1;
    // On stage 3 with a FINANCE value of 2, a base of 15 becomes 75. A further 0.2 from the skill
    // makes it 90, and the king bonus doubles that to 180.
    TrillionNumber amount = base * (static_cast<float>(stageFactor) + getEquipValue(FINANCE));
    // The check is needed: without the wallet its value is 0, and multiplying by it would wipe out
    // the gain.
    if (equipment_[CURSE_WALLET] > 0) amount *= getEquipValue(CURSE_WALLET);
    amount += amount * (getSkillValue(GET_COIN_UP) + getEquipValue(COIN_FROG));
    return checkIsKingBonus() ? amount + amount : amount;
}

TrillionNumber GameManager::calDeductCoint(const TrillionNumber& base) const {
    // Half the stage number as a factor: a base of 80 on stage 6 costs 240.
    return base * (static_cast<float>(getStageNum()) / 2);
}

void GameManager::addFixCoin(const TrillionNumber& amount) {
    quests_->handleQuestUpdate(QUEST_KEY_V_TOTAL_MONEY_GETCOUNT, amount);
    setMaxCoinGetInOneTurn(getMaxCoinGetInOneTurn() + amount);
    setCoin(coins_ + amount);
    if (GameScene* stage = runningStage()) stage->playGetCoin(amount);
}

void GameManager::addCoinWithBuff(const TrillionNumber& base) {
    addFixCoin(calAddCoint(base));
}

TrillionNumber GameManager::deductCoinWithBuff(const TrillionNumber& amount, bool fixed) {
    const TrillionNumber due = fixed ? amount : calDeductCoint(amount);
    // Takes no more than the player has. With 50 coins and 80 due, 50 are lost and returned, while
    // the tally of the turn goes down by the full 80.
    const TrillionNumber lost = std::min(due, coins_);
    loadBackDeductCoin(lost);
    setMaxCoinGetInOneTurn(getMaxCoinGetInOneTurn() - due);
    if (lost > 0) showCoinLoss(lost);
    return lost;
}

// All or nothing, unlike deductCoinWithBuff: a balance below the price is left untouched. Spending
// on levels does not lower the tally of the turn.
bool GameManager::deductCoin_levelup(const TrillionNumber& price) {
    if (coins_ < price) return false;
    loadBackDeductCoin(price);
    showCoinLoss(price);
    return true;
}

void GameManager::showCoinLoss(const TrillionNumber& amount) const {
    // Outside a running stage there is nothing to play the animation, and the call does nothing.
    if (GameScene* stage = runningStage()) stage->playdetuctCoin(amount);
}

// Skips the quests, the tally and the achievement that addFixCoin would report to.
void GameManager::loadBackAddCoin(const TrillionNumber& amount) {
    coins_ += amount;
    saves_->saveCoin();
}

void GameManager::loadBackDeductCoin(const TrillionNumber& amount) {
    coins_ -= amount;
    saves_->saveCoin();
}

TrillionNumber GameManager::getMaxCoinGetInOneTurn() const {
    return stored::loadBig(turnCoinsKey);
}

void GameManager::setMaxCoinGetInOneTurn(const TrillionNumber& amount) {
    stored::save(turnCoinsKey, amount);
}

}  // namespace dunmarrow
