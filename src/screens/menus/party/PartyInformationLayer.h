/// The attack dialog: what one class's attack is made of, and the button that raises it for upgrade tickets.
#pragma once

#include <array>
#include <functional>

#include "screens/menus/base/BaseMenuLayer.h"

namespace dunmarrow {

class SmartButton;

class PartyInformationLayer : public BaseMenuLayer {
public:
    static PartyInformationLayer* create() { return createWithBG<PartyInformationLayer>("shop/dialog_atk.png"); }
    void setup() override;

    void inputPartyRefreshCallBack(std::function<void()> callback) { refreshParty_ = std::move(callback); }
    /// Takes effect with the next `show`.
    void setCurrentCharacter(int type);
    void show();
    void refreshData();

private:
    enum Part { SwordPart, UpgradePart, AdditionPart, BuffPart, SpecialPart, PartCount };

    /// A line of the sum.
    struct Figure {
        Label* title = nullptr;
        SmartText* value = nullptr;
    };

    void buildUpgradeBlock();
    void buildFigures();
    void refreshUpgradeButton();
    void refreshParts();
    void refreshAnimate();
    void onClickAtkLevelUp();

    std::function<void()> refreshParty_;
    GameConstant::CharacterType type_ = GameConstant::CHARACTER_TYPE_HERO;
    Label* name_ = nullptr;
    Label* level_ = nullptr;
    Sprite* effect_ = nullptr;
    Sprite* character_ = nullptr;
    Label* attackLevel_ = nullptr;
    SmartButton* upgradeButton_ = nullptr;
    Label* tickets_ = nullptr;
    Figure total_;
    Figure base_;
    std::array<Figure, PartCount> parts_;
};

}  // namespace dunmarrow
