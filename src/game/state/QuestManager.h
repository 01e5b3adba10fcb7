/// The quest calendar: thirty days of quests, the counters that they watch and which rewards have been taken.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/numbers/TrillionNumber.h"
#include "game/state/tables/GoalTables.h"

namespace dunmarrow {

class QuestManager {
public:
    using QuestType = GameConstant::QuestType;
    using CharacterType = GameConstant::CharacterType;

    static QuestManager* getInstance();
    void init();

    void loadQuestData();
    void saveQuestData();
    void loadRewardData();
    void saveRewardData();

    // ---- Counters. Each type knows whether it counts reports, sums their values or keeps the largest.

    void handleQuestUpdate(QuestType type, int value);
    /// For damage and money.
    void handleQuestUpdate(QuestType type, const TrillionNumber& value);
    /// For the two types that count each class on its own.
    void handleQuestUpdate(QuestType type, CharacterType character, int value);

    bool checkAchiveTypeQuest(int target, QuestType type, CharacterType character) const;
    int getQuestData_int(QuestType type, CharacterType character = GameConstant::CHARACTER_TYPE_HERO) const;
    TrillionNumber getQuestData_TrillionNumber(QuestType type) const;
    void resetOnePlayQuest();

    // ---- Texts

    /// The counter as it is shown.
    std::string getQuestDataText(int target, QuestType type, CharacterType character) const;
    /// The target as it is shown.
    static std::string questToTrillionNumberValue(QuestType type, int target);
    static std::string getQuestText(QuestType type, int target, CharacterType character);
    static std::string getRewardText(GameConstant::RewardType type, int amount);

    // ---- The calendar

    const std::vector<DAY_QUEST>& getMyTotalDataQuest() const { return calendar_; }
    std::vector<DAY_QUEST> getAreaQuest(int area) const;
    DAY_QUEST getTargetDayQuset(int area, int index) const;
    /// Those that are open on that day.
    std::vector<DAY_QUEST> getDayQuest(int day) const;
    int getMyArea() const;
    int getMyDay() const;
    void setDay(int day);
    void addDay(int days) { setDay(getMyDay() + days); }
    void deductDay(int days) { setDay(getMyDay() - days); }
    /// A new login day.
    void dialyQuestUpdate();

    // ---- Rewards. A claim returns the text of what was given; a second one gives nothing and returns no text.

    std::string getChildReward(int area, int group, int child);
    std::string getFinalReward(int area, int group);
    static std::string handleReward(GameConstant::RewardType type, int amount);
    bool checkAllQuestAreClear() const;
    void resetQuest();
    void cheatCompleteAllQuest();

private:
    QuestManager() = default;

    DAY_QUEST* findDay(int area, int group);
    std::string claim(bool& done, GameConstant::RewardType type, int amount);
    void restart(bool done);
    void saveCounter(QuestType type, CharacterType character) const;

    std::vector<DAY_QUEST> calendar_;
    /// By type, then by class. A type that does not tell classes apart uses the first alone.
    std::array<std::array<int, GameConstant::CHARACTER_TYPE_TOTAL>, GameConstant::QUEST_TYPE_TOTAL> counts_{};
    std::array<TrillionNumber, GameConstant::QUEST_TYPE_TOTAL> bigCounts_;
};

}  // namespace dunmarrow
