/// The five meetings with the demon. Each is the same duel, after which the king's latest gift lets the hero down.
#include "framework/ui/Ui.h"
#include "scenes/story/StoryLayout.h"
#include "scenes/story/StoryManager.h"
#include "scenes/story/StoryScene.h"

namespace dunmarrow {

using namespace story;

namespace {

/// A high lob that swings out to the right and drops onto the demon.
ActionPtr ballFlight(Vec2 hand) {
    constexpr float steepness = 0.9848231f;
    const float middle = Game::SCREEN_CENTER.x;
    // The further right the hand, the wider the swing: with the centre at 160 and the hand at
    // {100, 200} the control points are about {210, 417} and {160, 438}.
    const float outermost = middle + hand.x / 2;
    return bezierTo(1, {outermost, hand.y + 10 + steepness * outermost}, {middle, hand.y + 80 + steepness * middle},
                    mark(0.5, 0.65));
}

// Undoes an unrolling: the animation runs backwards, then the sheet is flattened to no height.
// This takes 0.2 seconds more than the animation, which the waits after it have to cover.
ActionPtr rollUp(const ActionPtr& unrolling) {
    return sequence(soundAction("story_3_dialog_close"), unrolling->reverse(), scaleTo(0.2f, 1, 0));
}

}  // namespace

/// Lines 0 to 6. It leaves the demon reeling.
Script StoryScene::duel() {
    // A script may hold others, so a chapter takes the whole duel as one entry and counts its own
    // lines from 7. Because the demon is still reeling at the end, storyDemon(), storyDemon_02()
    // and storyDemon_05() call demonFreezes() before they put him to other use.
    return {
        enterLair(),
        heroSquaresUp(),
        pose(heroSprite_, heroOnGuard),
        line(0),
        demonLaughs(),
        line(1),
        demonIdlesAfter(0.5f),
        line(2),

        demonFreezes(),
        pose(heroSprite_, heroAttacking),
        wait(0.1f),
        strike(),
        clash({kit_->battleEffectAAnimate, kit_->battleEffectBAnimate}, {0, 1, 2}),
        flashFades(0.3f),
        wait(0.3f),
        pose(heroSprite_, heroStanding),
        leapApart(-150, 150),
        demonIdles(),
        line(3),
        line(4),
        heroTakesPose(heroAttacking),
        line(5),

        demonFreezes(),
        strike(),
        clash({kit_->battleEffectCAnimate, kit_->battleEffectDAnimate}, {0, 2}),
        flashFades(0),
        pose(heroSprite_, heroStanding),
        leapApart(-poseIndent, 0),
        wait(0.1f),
        demonReels(),
        line(6),
    };
}

Script StoryScene::curtain() {
    // Shared by the five chapters as their last entry. leave() stands at the end so that the fades
    // come before it.
    return {musicFades(), fadeToBlack(0.5f, 0.5f), leave()};
}

/// The orb that is to hold him for ever.
Script StoryScene::storyDemon() {
    // What start() sets going runs beside the script, so the waits set the rhythm. The demon fades
    // over twice the length of ball_EffectAnimate while the ball goes through its own steps. He
    // comes back half a ball_breakAnimate after the closing, 10 units higher, and grows from
    // nothing for 0.5 seconds, which the wait after it matches. There is no line(8): holdFor()
    // runs callBack_playChannelTextWithOutTap() in its place.
    return {
        duel(),
        heroHoldsBall(),
        line(7),
        heroThrowsBall(),
        holdFor([this] { callBack_playChannelTextWithOutTap(1.2f); }),

        demonFreezes(),
        start(demonSprite_, fadeOut(2 * kit_->ball_EffectAnimate->getDuration())),
        halt(ballSprite_),  // It is still in the air if the player hurried the line.
        play(&StoryManager::playBall_open, ballSprite_),
        play(&StoryManager::playBall_Shake, ballSprite_),
        wait(3),
        play(&StoryManager::playBall_close, ballSprite_),
        wait(kit_->ball_breakAnimate->getDuration() / 2),
        shift(demonSprite_, {0, 10}),
        start(demonSprite_, sequence(scaleTo(0, 0), spawn(fadeIn(0.5f), scaleTo(0.5f, 1)))),
        wait(0.5f),
        demonIdles(),

        line(9),
        demonLaughs(),
        line(10),
        demonIdles(),
        line(11),
        demonFlees(),
        wait(2),
        line(12),
        curtain(),
    };
}

Script StoryScene::heroHoldsBall() {
    return {
        heroTakesPose("story/01/hero_throw_ball_00.png"),
        act([this] {
            // Worked out when the step is reached, not when the script is built, because the hero
            // moves during the duel. With him at {50, 100} and a ball of 20 by 20 it gives {124,
            // 162}.
            ballSprite_->setPosition(heroSprite_->getPosition() + Vec2{64, 52} +
                                     ballSprite_->getContentSize().middle());
        }),
        reveal(ballSprite_),
    };
}

Script StoryScene::heroThrowsBall() {
    return {
        play(&StoryManager::playHero_ThrowBall, heroSprite_),
        act([this] {
            // The ball waits 0.2 seconds, flies for one and hops once on the spot, 1.4 seconds in
            // all. The flight starts from where heroHoldsBall() put the ball, so that has to come
            // first.
            ballSprite_->run(sequence(delay(0.2f), ballFlight(ballSprite_->getPosition()), jumpBy(0.2f, {}, 20, 1)));
        }),
    };
}

/// The cage of swords.
Script StoryScene::storyDemon_02() {
    return {
        duel(),
        sound("story_2_hero_throw"),
        heroTakesPose(heroCasting),
        line(7),

        demonFreezes(),
        act([this] {
            // Taken from the demon's place at this moment, hence demonFreezes() before it. At
            // height 400 and 100 tall he gives 400 - 50 - 52 = 298.
            swordSealSprite_->setPosition(demonSprite_->getPosition() - Vec2{0, demonSprite_->getHeight() / 2 + 52});
        }),
        reveal(swordSealSprite_),
        play(&StoryManager::playSwordNet_show, swordSealSprite_),
        waitFor(kit_->swordSealed_lockAnimate),
        line(8),
        heroRelaxes(),
        play(&StoryManager::playDemon_DamageShake, demonSprite_),
        keptLine(9),
        keptLine(10),
        keptLine(11),
        keptLine(12),
        keptLine(13),
        keptLine(14),

        play(&StoryManager::playSwordNet_close, swordSealSprite_),
        waitFor(kit_->swordSealed_offAnimate),
        wait(0.8f),
        demonIdles(),
        wait(0.2f),
        line(15),
        demonLaughs(),
        keptLine(16),
        demonFlees(),
        wait(2),
        keptLine(17),
        curtain(),
    };
}

/// The banishment, and its forms.
Script StoryScene::storyDemon_03() {
    // The dialogs close from the last to the first, one gap apart. With an animation of 0.8
    // seconds the gap is 0.4, so dialog 0 starts to roll up at 1.2 and is gone at 2.2, within the
    // wait of 2.4.
    const float closingGap = kit_->dialogText_showAnimate->getDuration() / 2;
    return {
        duel(),
        heroTakesPose(heroCasting),
        line(7),

        openDialog(0),
        heroRelaxes(),
        fill(0, "DEMON_STORY_03_DIALOG_TEXT_0"),
        keptLine(8),
        keptLine(9),
        line(10),
        keptLine(11),
        keptLine(12),

        openDialog(1),
        fill(1, "DEMON_STORY_03_DIALOG_TEXT_1"),
        keptLine(13),
        line(14),
        line(15),

        openDialog(2),
        fill(2, "DEMON_STORY_03_DIALOG_TEXT_2"),
        line(16),
        keptLine(17),
        demonFlees(false),

        openDialog(3),
        fill(3, "DEMON_STORY_03_DIALOG_TEXT_3"),
        keptLine(18),
        line(19),
        line(20),
        keptLine(21),

        closeDialog(3, 0),
        closeDialog(2, closingGap),
        closeDialog(1, 2 * closingGap),
        closeDialog(0, 3 * closingGap),
        wait(6 * closingGap),
        line(22),
        curtain(),
    };
}

Script StoryScene::openDialog(int dialog) {
    // Flattened before it is revealed, so that it grows from nothing. Growth, pause and animation
    // take the animation's length plus 0.4 seconds, so the wait leaves 0.1 before a chapter fills
    // in the text.
    return {
        sound("story_3_dialog_open"),
        act([=, this] { dialogSprites_[dialog]->setScale(1, 0); }),
        reveal(dialogSprites_[dialog]),
        start(dialogSprites_[dialog], sequence(scaleTo(0.2f, 1), delay(0.2f), kit_->dialogText_showAnimate)),
        wait(kit_->dialogText_showAnimate->getDuration() + 0.5f),
    };
}

Script StoryScene::closeDialog(int dialog, float afterSeconds) {
    // The text goes at once, even while the sheet still waits for its turn, so that it does not
    // stand over a sheet that is rolling up.
    return {
        act([=, this] { dialogLabels_[dialog]->setString(""); }),
        start(dialogSprites_[dialog], sequence(delay(afterSeconds), rollUp(kit_->dialogText_showAnimate))),
    };
}

/// The spell behind a password.
Script StoryScene::storyDemon_04() {
    // The prompt borrows the sprite and the label of dialog 0. Both are looked up while the script
    // is built, so they must exist by then.
    Sprite* prompt = dialogSprites_[0];
    Label* promptLabel = dialogLabels_[0];
    const ActionPtr& unrolling = kit_->passwordDialogText_showAnimate;
    // Put into the list three times. It ends with the hero relaxing, which is why he takes the
    // casting pose again before the second and the third attempt.
    const Script wrongPassword{play(&StoryManager::playPasswordWrong_shake, prompt), heroRelaxes()};
    // Runs after this function has returned, so it holds the two pointers by value.
    const auto centrePrompt = [prompt, promptLabel] {
        // The picture has to be changed first, because the label is placed by the prompt's height:
        // 120 puts the text at 110.
        prompt->setSpriteFrame("story/04/password_dialog.png");
        prompt->setAnchorPoint(Anchor::Middle);
        prompt->setPosition(mark(0.5, 0.6, -20));
        promptLabel->setPosition({16, prompt->getHeight() - 10});
    };
    // Rolling up takes 0.2 seconds longer than unrolling, so the wait after it leaves 0.3 before
    // the demon laughs.
    return {
        duel(),
        heroTakesPose(heroCasting),
        line(7),
        pose(heroSprite_, heroOnGuard),
        line(8),

        sound("story_4_dialog_open"),
        act(centrePrompt),
        start(prompt, sequence(showSelf(), unrolling)),
        wait(unrolling->getDuration() + 0.5f),
        fill(0, "DEMON_STORY_04_DIALOG_TEXT"),
        line(9),
        wrongPassword,
        line(10),
        line(11),
        line(12),
        heroTakesPose(heroCasting),
        keptLine(13),
        wrongPassword,
        line(14),
        keptLine(15),
        heroTakesPose(heroCasting),
        keptLine(16),
        wrongPassword,
        line(17),

        act([promptLabel] { promptLabel->setString(""); }),
        start(prompt, rollUp(unrolling)),
        wait(unrolling->getDuration() + 0.5f),
        demonLaughs(),
        line(18),
        demonIdles(),
        keptLine(19),
        demonFlees(),
        wait(2),
        keptLine(20),
        curtain(),
    };
}

/// The dragon.
Script StoryScene::storyDemon_05() {
    // An action keeps its own progress while it runs, so the second sniff in the sequence is a
    // clone.
    const ActionPtr sniff = soundAction("story_5_dragon_watch");
    // The circle's width is read while the script is built, so its picture must be set by then;
    // 100 wide gives an x of 394 in the room. The one sprite plays the four circle animations in
    // turn, and the demon flees only when magicCircle_leaveAnimate has had its time.
    return {
        duel(),
        heroTakesPose(heroCasting),
        line(7),

        put(summonCircle_, inRoom({444 - summonCircle_->getWidth() / 2, 47})),
        sound("story_5_circle_summon"),
        start(summonCircle_, sequence(showSelf(), kit_->magicCircle_summonAnimate)),
        wait(kit_->magicCircle_summonAnimate->getDuration() + 0.2f),
        line(8),
        line(9),
        line(10),
        line(11),
        line(12),
        keptLine(13),
        heroRelaxes(),
        demonFreezes(),
        pose(demonSprite_, demonStanding),
        start(demonSprite_, jumpBy(0.5f, {-60, 0}, 40, 1)),
        keptLine(14),

        sound("story_5_dragon_summon"),
        start(summonCircle_, kit_->magicCircle_dragonSummonAnimate),
        keptLine(15),
        wait(1),
        keptLine(16),
        start(this, sequence(sniff, delay(0.6f), sniff->clone())),
        start(summonCircle_, kit_->magicCircle_dragonWatchAnimate),
        waitFor(kit_->magicCircle_dragonWatchAnimate),
        sound("story_5_dragon_summon"),
        line(17),
        sound("story_5_summon_end"),
        start(summonCircle_, sequence(kit_->magicCircle_leaveAnimate, fadeOut(0.1f))),
        waitFor(kit_->magicCircle_leaveAnimate),

        demonFlees(),
        line(18),
        line(19),
        curtain(),
    };
}

}  // namespace dunmarrow
