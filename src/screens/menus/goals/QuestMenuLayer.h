/// The quest calendar: a strip of days, and below it the chosen day's quests and its reward box.
#pragma once

#include "screens/menus/base/MenuList.h"
#include "screens/menus/goals/CrownMenuLayer.h"

namespace dunmarrow {

class QuestCalendar;
class QuestManager;
class QuestRow;
struct DAY_QUEST;

class QuestMenuLayer : public CrownMenuLayer {
public:
    static QuestMenuLayer* create() { return createWithBG<QuestMenuLayer>(tallFrame); }
    void setup() override;

    void show();
    /// Turns to the present day.
    void questMenuRefresh();
    /// The number of rewards that wait to be claimed. Cheap enough for every frame.
    int checkHaveRewardCanGet() const;

private:
    void buildDayPanel();
    void createTableView(Node* panel);
    void setupHeaderBoxList();
    void buildCheatPanel();

    const DAY_QUEST& selectedDay() const;
    void onClickBlockShowQuest(int index);
    void updateBoxReward();
    void setupBottomQuestList(const DAY_QUEST& day);
    void updateBottomQuestContent(const DAY_QUEST& day);
    void handleChildReward(int row);
    void handleReward();
    void showReward(const std::string& text);
    void offerRestartInCheatBuild();

    QuestManager* quests_ = nullptr;
    /// An index into the quest manager's calendar.
    int selected_ = 0;
    QuestCalendar* calendar_ = nullptr;
    Sprite* rewardIcon_ = nullptr;
    Label* dayTitle_ = nullptr;
    SmartText* progress_ = nullptr;
    Button* boxButton_ = nullptr;
    MenuList<QuestRow>* list_ = nullptr;
    Label* cheatDay_ = nullptr;
};

}  // namespace dunmarrow
