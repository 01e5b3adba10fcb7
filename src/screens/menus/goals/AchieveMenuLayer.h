/// The achievements, each at its present level, with the button that claims its reward.
#pragma once

#include "screens/menus/base/MenuList.h"
#include "screens/menus/goals/CrownMenuLayer.h"

namespace dunmarrow {

class AchievementManager;
class AchievementRow;

class AchieveMenuLayer : public CrownMenuLayer {
public:
    static AchieveMenuLayer* create() { return createWithBG<AchieveMenuLayer>(tallFrame); }
    void setup() override;

    void show();
    /// The number of rewards that wait to be claimed. Cheap enough for every frame.
    int checkHaveRewardCanGet() const;

private:
    void updateAchive();
    void handleReward(int row);
    void cheatData();

    AchievementManager* achievements_ = nullptr;
    MenuList<AchievementRow>* list_ = nullptr;
};

}  // namespace dunmarrow
