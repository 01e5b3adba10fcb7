/// The long-term goals and their rewards: the quest calendar, achievements and ranks.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/state/GameConstant.h"

namespace dunmarrow {

struct QUEST {
    GameConstant::QuestType type;
    int target;
    GameConstant::RewardType rewardType;
    int rewardAmount;                       ///< For a gacha item, which one.
    GameConstant::CharacterType character;  ///< For the two quests that ask for one class.
    bool done = false;                      ///< The reward has been taken.
};

struct DAY_QUEST {
    int day;    ///< The login day from which it is open.
    int area;   ///< 0 to 5.
    int group;  ///< Its place in the area, 1 to 5.
    int boxPicture;
    GameConstant::RewardType rewardType;
    int rewardAmount;
    std::vector<QUEST> children;
    bool done = false;  ///< The box has been taken.
};

inline constexpr int questAreaCount = 6;
extern const std::vector<DAY_QUEST> totalDayQuest;

/// One level of an achievement.
struct Achievement {
    int id;     ///< Runs through the whole table.
    int level;  ///< From 1.
    int icon;   ///< An index into ACHIEVEMENT_SPRITE_PATH.
    GameConstant::AchievementType type;
    int target;
    std::string bigTarget;  ///< Decimal digits, in place of `target`, for the money achievement.
    GameConstant::RewardType rewardType;
    int rewardAmount;
    bool claimed = false;
};

struct AchievementData {
    std::vector<Achievement> levels;
};

/// A row's index is not always its type.
extern const std::vector<AchievementData> totalAchievement;
extern const std::array<const char*, GameConstant::ACHIEVEMENT_TYPE_TOTAL + 1> ACHIEVE_TYPE_KEY;
inline constexpr std::array ACHIEVEMENT_SPRITE_PATH{"icon_achieve_00.png", "icon_achieve_01.png",
                                                    "icon_achieve_02.png"};

struct PLAYER_RANK_REWARD {
    int rank;
    int diamonds;
    int tickets;
};

inline constexpr int maxPlayerRank = 30;
/// Entry r is the experience that leads from rank r - 1 to rank r.
extern const std::array<int, maxPlayerRank + 1> totalExpVaule;
/// Row r is the reward for leaving rank r. The last one is empty.
extern const std::array<PLAYER_RANK_REWARD, maxPlayerRank> totalPlayerRank;

}  // namespace dunmarrow
