/// The cut-scenes' frame animations and canned motions. What returns a number returns the seconds to wait for it.
#pragma once

#include <vector>

#include "framework/Prelude.h"

namespace dunmarrow {

class StoryManager {
public:
    /// Builds the animations anew.
    static StoryManager* getInstance();

    ActionPtr getBattleExplosionAnimate() const { return explosionAnimate->clone(); }
    /// The sound that goes with one of the animations below, if it has one.
    void playSfxSound(const ActionPtr& animation) const;

    void playTextBlink(Sprite* arrow) const;
    void playArrowShow(Sprite* arrow) const;
    void playArrowHide(Sprite* arrow) const;
    void playMoveSound(Node* node, float duration) const;
    void playDemonLeaveSound(Node* node, float duration) const;

    void playHero_leaveRepeat(Sprite* hero) const;
    float PlayHero_leave(Sprite* hero) const;
    float PlayHero_moveUp(Sprite* hero) const;
    void playHero_ThrowBall(Sprite* hero) const;
    void playHero_newSword(Sprite* hero) const;
    void playHero_swordStick_a(Sprite* hero) const;
    void playHero_swordStick_b(Sprite* hero) const;
    float playHero_Shake(Sprite* hero) const;

    void playDemon_Idle(Sprite* demon) const;
    void playDemon_LaughShake(Sprite* demon) const;
    void playDemon_Stop(Sprite* demon) const;
    void PlayDemon_Down(Sprite* demon) const;
    void playDemon_DamageShake(Sprite* demon) const;
    void playDemon_leave(Sprite* demon, bool withSound) const;
    float playDemon_Shake(Sprite* demon) const;

    /// The wait ends during the ball's last bounce.
    float playBall_open(Sprite* ball) const;
    void playBall_Shake(Sprite* ball) const;
    void playBall_close(Sprite* ball) const;
    void playSwordNet_show(Sprite* seal) const;
    void playSwordNet_close(Sprite* seal) const;
    /// Plays the animations back to back, each with its sound.
    float playBattle_effect(Sprite* sprite, const std::vector<ActionPtr>& animations) const;
    float playPasswordWrong_shake(Sprite* dialog) const;

    ActionPtr soldier_WalkUpAnimate;
    ActionPtr hero_WalkUpAnimate, hero_WalkDownAnimate, hero_throwBallAnimate, hero_throwAnimate;
    ActionPtr hero_newSwordAnimate, hero_stickAAnimate, hero_stickBAnimate, hero_slashAnimate;
    ActionPtr explosionAnimate, battleEffectAAnimate, battleEffectBAnimate, battleEffectCAnimate, battleEffectDAnimate;
    ActionPtr ending_battleEffectAAnimate, ending_battleEffectBAnimate;
    ActionPtr demon_rebornAnimate, demon_laughAnimate, demon_IdleAnimate;
    ActionPtr ball_breakAnimate, ball_EffectAnimate, ball_shakeAnimate;
    ActionPtr swordSealed_lockAnimate, swordSealed_offAnimate;
    ActionPtr dialogText_showAnimate, passwordDialogText_showAnimate;
    ActionPtr magicCircle_summonAnimate, magicCircle_dragonSummonAnimate;
    ActionPtr magicCircle_leaveAnimate, magicCircle_dragonWatchAnimate;

private:
    void setupAnimation();
    ActionPtr withItsSound(const ActionPtr& animation) const;
};

}  // namespace dunmarrow
