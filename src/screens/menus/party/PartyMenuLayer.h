/// The party screen: the hero and every class of fellow, each with its level, its attack and a level-up button.
#pragma once

#include <functional>
#include <vector>

#include "screens/menus/base/BaseMenuLayer.h"
#include "screens/menus/base/MenuList.h"

namespace dunmarrow {

class PartyRow;

class PartyMenuLayer : public BaseMenuLayer {
public:
    static PartyMenuLayer* create() { return createWithBG<PartyMenuLayer>(tallFrame); }
    void setup() override;

    void inputPartyRefreshCallBack(std::function<void()> callback) { refreshParty_ = std::move(callback); }
    void inputInformationShowCallBack(std::function<void(int)> callback) { showInformation_ = std::move(callback); }

    void show() { BaseMenuLayer::show(false); }
    /// Closing counts as having seen every new class.
    void hide() override;
    /// Redraws the totals and all rows but that of `except`.
    void refreshPartyMenu(GameConstant::CharacterType except = GameConstant::CHARACTER_TYPE_TOTAL);

    /// Null while the row is out of view.
    Button* getLevelUpButton(GameConstant::CharacterType type) const;
    void onClickLevelUp_tutorial(GameConstant::CharacterType type) { onClickLevelUp(type); }

    static void saveNotice(GameConstant::CharacterType type, bool isNew);
    static bool loadNotice(GameConstant::CharacterType type);

private:
    void createPartyTableView();
    static std::vector<GameConstant::CharacterType> sortPartyOrder();
    void refreshContent(PartyRow& row, GameConstant::CharacterType type);
    void onClickLevelUp(GameConstant::CharacterType type);
    void onClickShowInfromation(int type);

    std::function<void()> refreshParty_;
    std::function<void(int)> showInformation_;
    Label* totalAttack_ = nullptr;
    Label* partySize_ = nullptr;
    MenuList<PartyRow>* list_ = nullptr;
    std::vector<GameConstant::CharacterType> order_;
};

}  // namespace dunmarrow
