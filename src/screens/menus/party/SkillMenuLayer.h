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
    /// Redraws all rows but the given one.
    void refreshData(int exceptRow = -1);

    /// Null for a row that is out of view or not in the list.
    Button* getSkillUpButton(int row) const;
    void levelUp_tutorial(int skill) { buyLevel(skill); }

private:
    void createSkillTableView();
    void refreshContent(SkillRow& row, int skill);
    void refreshButtonStatus(Button* button, int skill) const;
    void onClickLevelup(int skill);
    void askBeforeLevelUp(int skill);
    void dialogOnClickLevelup(BaseDialogLayer* dialog, int skill);
    bool buyLevel(int skill);

    MenuList<SkillRow>* list_ = nullptr;
};

}  // namespace dunmarrow
