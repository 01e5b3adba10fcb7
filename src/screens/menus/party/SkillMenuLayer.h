/// The skill screen. Skills that cost coins rise at a touch; those that cost diamonds ask first.
#pragma once

#include "screens/menus/base/BaseMenuLayer.h"
#include "screens/menus/base/MenuList.h"

namespace dunmarrow {

class SkillRow;

class SkillMenuLayer : public BaseMenuLayer {
public:
    static SkillMenuLayer* create() { return createWithBG<SkillMenuLayer>(tallFrame); }
    void setup() override;

    void show();
    void refreshData();

    /// Null for a row that is out of view or not in the list.
    Button* getSkillUpButton(int row) const;
    void levelUp_tutorial(int skill) { buyLevel(static_cast<GameConstant::HeroSkill>(skill)); }

private:
    void createSkillTableView();
    void refreshContent(SkillRow& row, GameConstant::HeroSkill skill);
    void refreshButtonStatus(Button* button, GameConstant::HeroSkill skill) const;
    void levelUp(GameConstant::HeroSkill skill);
    void onClickLevelup(GameConstant::HeroSkill skill);
    void askBeforeLevelUp(GameConstant::HeroSkill skill);
    void dialogOnClickLevelup(BaseDialogLayer* dialog, GameConstant::HeroSkill skill);
    bool buyLevel(GameConstant::HeroSkill skill);

    MenuList<SkillRow>* list_ = nullptr;
};

}  // namespace dunmarrow
