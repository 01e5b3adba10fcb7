/*
 * Moves a run's experience from the buffer into the rank. addRankExp fills the buffer,
 * rankUpHandle is called while checkCanUpRank holds, addExpHandle pours in the rest, and
 * savePlayerRankData then stores the result.
 */
#include "game/state/PlayerRankManager.h"

#include <algorithm>

#include "game/state/AchievementManager.h"
#include "game/state/saving/Stored.h"

namespace dunmarrow {

namespace {

constexpr auto rankKey = "PLATER_RANK_KEY";
constexpr auto experienceKey = "PLAYER_RANK_EXP_KEY";

}  // namespace

PlayerRankManager* PlayerRankManager::getInstance() {
    static PlayerRankManager instance;
    instance.loadPlayerRankData();
    return &instance;
}

void PlayerRankManager::loadPlayerRankData() {
    if (loaded_) return;
    loaded_ = true;
    rank_ = stored::loadCount(rankKey, maxPlayerRank);
    // The limit depends on the rank, so the rank is read first. The top rank has no next threshold
    // and takes the general maximum.
    experience_ =
        stored::loadCount(experienceKey, rank_ < maxPlayerRank ? getRankTotalExp(rank_ + 1) : stored::maxCount);
    store();
}

void PlayerRankManager::store() const {
    stored::save(rankKey, rank_);
    stored::save(experienceKey, experience_);
}

void PlayerRankManager::savePlayerRankData() {
    store();
    AchievementManager::getInstance()->handleAchieveUpdate(GameConstant::ACHIEVEMENT_MAX_RANK, rank_);
}

void PlayerRankManager::setRankAndExp(int rank, int experience) {
    rank_ = rank;
    experience_ = experience;
    savePlayerRankData();
}

void PlayerRankManager::addRankExp(int experience) {
    buffer_ = std::min(buffer_ + experience, stored::maxCount);
}

bool PlayerRankManager::checkCanUpRank() const {
    // Beyond the top rank the threshold is 0, which would always be met, so the rank is tested
    // first.
    return rank_ < maxPlayerRank && experience_ + buffer_ >= getRankTotalExp(rank_ + 1);
}

// Requires checkCanUpRank, or the buffer could turn negative. With 30 experience, 100 in the
// buffer and a price of 120, 10 stay in the buffer.
void PlayerRankManager::rankUpHandle() {
    ++rank_;
    buffer_ += experience_ - getRankTotalExp(rank_);
    experience_ = 0;
}

void PlayerRankManager::addExpHandle() {
    experience_ = std::min(experience_ + buffer_, stored::maxCount);
    buffer_ = 0;
}

int PlayerRankManager::getRankTotalExp(int rank) {
    return rank >= 0 && rank <= maxPlayerRank ? totalExpVaule[rank] : 0;
}

int PlayerRankManager::getRound(int number) {
    return number < 10 ? 0 : 1 + getRound(number / 10);
}

int PlayerRankManager::getRoundNumber(int number) {
    // 345 has power 2 and becomes 350; 12345 has power 4, so the step grows to 500 and the result
    // is 12500.
    long long step = 50;
    for (int power = getRound(number); power > 3; --power) {
        step *= 10;
    }
    return static_cast<int>((number + step / 2) / step * step);
}

}  // namespace dunmarrow
