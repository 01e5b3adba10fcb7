/// The achievements: a counter for each, and which of their levels have been claimed.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/numbers/TrillionNumber.h"
#include "game/state/tables/GoalTables.h"

namespace dunmarrow {

inline constexpr auto largestPartyLeaderboard = "dun_marrow_largest_party_record";

class AchievementManager {
public:
    using AchievementType = GameConstant::AchievementType;

    static AchievementManager* getInstance();
    void init();

    void loadAchieveData();
    void saveAllAchieveData();
    void loadRewardData();
    void saveRewardData();

    /// Each type knows whether it counts reports, sums their values or keeps the largest.
    void handleAchieveUpdate(AchievementType type, int value);
    /// For the money achievement.
    void handleAchieveUpdate(AchievementType type, const TrillionNumber& value);
    int getAchieveData_int(AchievementType type) const;
    TrillionNumber getAchieveData_TrillionNumber(AchievementType type) const;
    int getLargestFellowGetInOnGame() const;
    void resetOnePlayAchieve();

    const std::vector<AchievementData>& getMyTotalAchievement() const { return rows_; }
    /// The index of the row's first unclaimed level, or of its last one.
    int getAchieveLevelNow(int row) const;
    bool checkAchiveTypeAchievement(const Achievement& level) const;
    /// Claims the row's present level and returns the text of what was given: none if it was claimed before.
    std::string getReward(int row);
    static std::string handleReward(GameConstant::RewardType type, int amount);
    static std::string getRewardText(GameConstant::RewardType type, int amount);
    void cheatResetAchievement();

private:
    AchievementManager() = default;
    void saveCounter(AchievementType type) const;

    std::vector<AchievementData> rows_;
    std::array<int, GameConstant::ACHIEVEMENT_TYPE_TOTAL> counts_{};
    TrillionNumber mostMoney_;
};

}  // namespace dunmarrow
