/// The board's frame animations, built once. Every request gives a copy of its own.
#pragma once

#include <array>

#include "framework/Prelude.h"
#include "game/stage/rules/ItemBuff.h"

namespace dunmarrow {

class PanelAnimationManager {
public:
    static constexpr float effectFrameSeconds = 0.1f;

    static PanelAnimationManager* getInstance();
    void init() { setup(); }

    /// An effect at the board's usual pace, from a frame name with one number in it.
    static ActionPtr effect(const std::string& pattern, int frameCount, int firstFrame = 0);
    /// Whether the hero stands still until the effect is over.
    static bool checkHeroNeedWait(ITEM_BUFF effect);

    ActionPtr getAnimate_coinUp() const { return coinUp_->clone(); }
    ActionPtr getAnimate_coinDown() const { return coinDown_->clone(); }
    ActionPtr getAnimate_atkUp() const { return attackUp_->clone(); }
    ActionPtr getAnimate_atkDown() const { return attackDown_->clone(); }
    ActionPtr getAnimate_diamond() const { return diamond_->clone(); }
    ActionPtr getAnimate_heart() const { return heart_->clone(); }
    ActionPtr getAnimate_moveUp() const { return stepUp_->clone(); }
    ActionPtr getAnimate_moveDown() const { return stepDown_->clone(); }
    ActionPtr getAnimate_heroTrap() const { return heroTrap_->clone(); }
    ActionPtr getAnimate_trapSmall() const { return smallTrap_->clone(); }
    ActionPtr getAnimate_moveEnd() const { return moveEnd_->clone(); }
    ActionPtr getAnimate_trapBig() const { return bigTrap_->clone(); }
    ActionPtr getAnimate_movieReward() const { return videoReward_->clone(); }
    ActionPtr getAnimate_coffin() const { return coffin_->clone(); }
    ActionPtr getAnimate_shieldBook() const { return shieldBook_->clone(); }
    /// In the colours of the present field.
    ActionPtr getAnimate_wildGrass() const;

    ActionPtr getmyWalkup(GameConstant::CharacterType type) const { return classes_[type].walkUp->clone(); }
    ActionPtr getmyWalkDown(GameConstant::CharacterType type) const { return classes_[type].walkDown->clone(); }
    ActionPtr getmyWalkLeft(GameConstant::CharacterType type) const { return classes_[type].walkLeft->clone(); }
    ActionPtr getmyWalkRight(GameConstant::CharacterType type) const { return classes_[type].walkRight->clone(); }
    /// A few steps to the left and a leap.
    ActionPtr getCharJump(GameConstant::CharacterType type) const { return classes_[type].jump->clone(); }

private:
    struct ClassAnimations {
        ActionPtr walkUp, walkDown, walkLeft, walkRight, jump;
    };

    PanelAnimationManager() { setup(); }
    void setup();

    ActionPtr coinUp_, coinDown_, attackUp_, attackDown_, diamond_, heart_, stepUp_, stepDown_;
    ActionPtr heroTrap_, smallTrap_, moveEnd_, bigTrap_, videoReward_, coffin_, shieldBook_;
    std::array<ClassAnimations, GameConstant::CHARACTER_TYPE_TOTAL> classes_;
};

}  // namespace dunmarrow
