/// The last fight, with the one gift of the king's that works, and the finished game's result.
#include "framework/AudioManager.h"
#include "framework/ui/Ui.h"
#include "scenes/story/StoryLayout.h"
#include "scenes/story/StoryManager.h"
#include "scenes/story/StoryScene.h"

namespace dunmarrow {

using namespace story;

// Builds the whole fight as a list before any of it plays. The sprites and kit_ passed to the
// steps are read at that point, so they have to exist before this is called. The last step holds
// with nothing after it, so the chapter ends with showResult.
Script StoryScene::storyEnding() {
    // Passed to clash as its pace: the first pair of effects runs 3 + 3 frames at 0.1 s, 0.6 s in
    // all, so playExplosion is given 0.3 s.
    constexpr float quickPace = 0.5f;
    // The order within an exchange matters. demonFreezes comes before strike, which adds a move
    // without stopping the loop already running, and the hero is halted before his attack pose
    // because the looping sword light would overwrite it. At the end his sword loop goes on until
    // the screen is black, and is halted then.
    return {
        enterLair(),
        keptLine(0),
        sound("story_hero_get_Item_in_king"),
        heroSquaresUp(),
        pose(heroSprite_, "story/ending/hero_new_sword_light_00.png"),
        play(&StoryManager::playHero_newSword, heroSprite_),
        line(1),

        demonFreezes(),
        halt(heroSprite_),
        pose(heroSprite_, "story/ending/hero_new_sword_attack.png"),
        wait(0.3f),
        strike(),
        clash({kit_->ending_battleEffectAAnimate, kit_->ending_battleEffectBAnimate}, {0, 1, 2}, quickPace),
        flashFades(0.3f),
        wait(0.2f),
        leapApart(150, -150),
        demonLaughs(),
        keptLine(2),
        demonIdles(),
        line(3),
        line(4),

        demonFreezes(),
        wait(0.3f),
        strike(),
        clash({kit_->battleEffectAAnimate, kit_->battleEffectBAnimate}, {0, 1, 2}, quickPace),
        flashFades(0.2f),
        wait(0.2f),
        leapApart(-150, 150),
        demonIdles(),
        line(5),
        line(6),

        demonFreezes(),
        wait(0.3f),
        strike(),
        clash({kit_->battleEffectCAnimate, kit_->battleEffectDAnimate}, {0, 2}, quickPace),
        flashFades(0.3f),
        leapApart(0, 0),
        demonReels(),
        keptLine(7),
        line(8),
        pose(heroSprite_, "story/ending/hero_new_sword.png"),
        keptLine(9),

        start(heroSprite_, jumpBy(0.5f, {0, 200}, 200, 1)),
        wait(0.3f),
        start(flash_, fadeIn(0.1f)),
        wait(0.1f),
        clash({kit_->hero_slashAnimate}),
        shift(heroSprite_, {0, 80}),
        flashFades(0.3f),
        wait(0.3f),
        act([] { AudioManager::getInstance()->stopSfx("story_demon_escape"); }),
        pose(demonSprite_, demonStanding),
        start(demonSprite_, moveBy(0.1f, {-160, 0})),
        pose(heroSprite_, "story/01/hero_throw_ball_01.png"),
        start(heroSprite_, jumpBy(0.3f, {0, -110}, 100, 1)),
        wait(1),

        demonIdles(),
        keptLine(10),
        play(&StoryManager::playHero_swordStick_a, heroSprite_),
        wait(1),
        keptLine(11),
        play(&StoryManager::playHero_swordStick_b, heroSprite_),
        wait(1),
        line(12),
        keptLine(13),
        start(this, after(0.5f, [this] { kit_->playDemon_leave(demonSprite_, true); })),
        keptLine(14),
        keptLine(15),
        keptLine(16),

        fadeToBlack(1, 1),
        halt(heroSprite_),
        toBeContinued(),
        wait(2),
        holdFor([this] { showResult(); }),
    };
}

/// Low enough to stay clear of the result's panels.
Script StoryScene::toBeContinued() {
    return act([this] {
        // captionZ is one above overlayZ, where the cover lies, so the label shows on the black
        // screen.
        continueLabel_ = place(makeLabel(localized("ENDING_TO_BE_CONTINUE"), 24), this, Anchor::BottomRight,
                               {Game::SCREEN_SIZE.x * 0.96f, Game::SCREEN_SAFE_TOP * 0.18f}, captionZ);
        continueLabel_->setAlignment(HAlign::Right, VAlign::Bottom);
        // Starts out unseen; the fade takes 1 s, which the wait of 2 s after this passage in
        // storyEnding covers.
        continueLabel_->setOpacity(0);
        continueLabel_->run(fadeIn(1));
    });
}

}  // namespace dunmarrow
