/// The figure of a party member on the board. An animation that takes time returns its length in seconds.
#pragma once

#include <string>
#include <string_view>

#include "framework/Prelude.h"
#include "framework/numbers/TrillionNumber.h"
#include "game/state/GameConstant.h"

namespace dunmarrow {

class Character : public Node {
public:
    /// Where a figure's feet are, from the middle of its cell's bottom edge.
    static constexpr Vec2 footOffset{4, 19};

    /// The frame of a class in a pose: "front", "back", "left", "right", "attack" or "dead".
    static std::string poseFrame(GameConstant::CharacterType type, const char* pose);

    GameConstant::CharacterType getCharaType() const { return type_; }
    const TrillionNumber& getBaseAttack() const { return baseAttack_; }
    Sprite* getMainImg() const { return image_; }
    int getLocation() const { return cell_; }
    void setLocation(int cell) { cell_ = cell; }
    bool isDead() const { return dead_; }
    void setDead() { dead_ = true; }

    /// The cells visited on this walk, the first one included.
    int getmyStep() const { return cellsVisited_; }
    int addWalkStep() { return ++cellsVisited_; }
    void routeWalkFinished() { cellsVisited_ = 0; }

    GameConstant::PanelPathDirection getLastDirection() const { return direction_; }
    void changeDirection(GameConstant::PanelPathDirection direction);
    /// Takes up the walk cycle again after an interruption.
    void resetDirection();
    void pauseMove();
    void stopAction();
    /// Stands still and faces the player.
    virtual void resetImg();
    void setDamaged();

    float playAttack();
    float playJump();
    float playTriggerEquip(GameConstant::HeroEquip equip);
    float playHeroJumpPreventDamage();
    float playHeroJumpSetTrap();
    float playDamaged();
    float playCharacterDead();
    void playGiveUp();
    void playTrapMiss();
    void hideTrapMiss();

protected:
    Character(int cell, GameConstant::CharacterType type);

    void showPose(const char* pose);
    ActionPtr poseAction(const char* pose);

private:
    void setImg();
    void runWalkCycle(GameConstant::PanelPathDirection direction);
    float playShieldBook();
    float raiseEquipIcon();
    float jumpWithEquip(GameConstant::HeroEquip equip, float landingTime);

    GameConstant::CharacterType type_;
    int cell_;
    int cellsVisited_ = 0;
    TrillionNumber baseAttack_;
    GameConstant::PanelPathDirection direction_ = GameConstant::PANEL_PATH_DIRECTION_INVALID;
    bool dead_ = false;

    Sprite* image_ = nullptr;
    Sprite* equipEffect_ = nullptr;
    Sprite* missMark_ = nullptr;
};

}  // namespace dunmarrow
