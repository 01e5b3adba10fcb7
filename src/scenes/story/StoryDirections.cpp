/*
 * Turns stage directions into script steps. Those that take time hold the script and pass a
 * duration or a text to a callBack_ method; the others start something and let the next step begin
 * at once. Larger directions are lists of smaller ones, so they hold just as long as the waits
 * inside them.
 */
#include "framework/AudioManager.h"
#include "scenes/story/StoryLayout.h"
#include "scenes/story/StoryManager.h"
#include "scenes/story/StoryScene.h"

namespace dunmarrow {

using namespace story;

namespace {

constexpr float leapSeconds = 0.2f;
constexpr float leapHeight = 60;

}  // namespace

Script StoryScene::wait(float seconds) {
    return holdFor([=, this] { callBack_story(seconds, false); });
}

Script StoryScene::waitFor(const ActionPtr& action) {
    return wait(action->getDuration());
}

Script StoryScene::line(int index) {
    return holdFor([=, this] { callBack_playChannelText(false, index); });
}

Script StoryScene::keptLine(int index) {
    return holdFor([=, this] { callBack_playChannelText(true, index); });
}

// The key is kept as a bare pointer, so it has to outlive the script, as a literal does.
Script StoryScene::fill(int dialog, const char* key) {
    return holdFor([=, this] { callBack_playDialogText(dialogLabels_[dialog], key, 0); });
}

Script StoryScene::play(void (StoryManager::*motion)(Sprite*) const, Sprite* sprite) {
    return act([=, this] { (kit_->*motion)(sprite); });
}

// Chosen over the overload above when the motion returns a float: it starts the motion and holds
// for the seconds returned, 0.1 for PlayHero_moveUp.
Script StoryScene::play(float (StoryManager::*motion)(Sprite*) const, Sprite* sprite) {
    return holdFor([=, this] { callBack_story((kit_->*motion)(sprite), false); });
}

// Takes no time, so the caller has to wait for the walk. The endless loop and the move run side by
// side, and arrive ends the loop by stopping all the visitor's actions. The sound runs on the
// scene instead, or that stop could cut off the action that silences it.
Script StoryScene::walkIn(Sprite* visitor, const ActionPtr& walk, const char* standing, float seconds) {
    const auto arrive = [=] {
        visitor->stopAllActions();
        visitor->setSpriteFrame(standing);
    };
    return {
        act([this] { kit_->playMoveSound(this, 1); }),
        put(visitor, doorway()),
        start(visitor, repeatForever(walk)),
        start(visitor, sequence(moveTo(seconds, beforeThrone()), call(arrive))),
    };
}

/// From here on he is held by his lower left corner, so that poses of any size stand on the same spot.
Script StoryScene::heroSquaresUp() {
    return act([this] {
        heroSprite_->setAnchorPoint(Anchor::BottomLeft);
        heroSprite_->setPosition(mark(0.5, 0.5, -20) - heroSprite_->getContentSize().at({0.25f, 0.5f}));
    });
}

Script StoryScene::heroTakesPose(const char* frame) {
    return {pose(heroSprite_, frame), shift(heroSprite_, {poseIndent, 0})};
}

// Undoes the 24 units of heroTakesPose; without it he would shift to the right with each pose.
Script StoryScene::heroRelaxes() {
    return {pose(heroSprite_, heroStanding), shift(heroSprite_, {-poseIndent, 0})};
}

Script StoryScene::demonIdles() {
    return play(&StoryManager::playDemon_Idle, demonSprite_);
}

Script StoryScene::demonIdlesAfter(float seconds) {
    return start(this, after(seconds, [this] { kit_->playDemon_Idle(demonSprite_); }));
}

Script StoryScene::demonLaughs() {
    return play(&StoryManager::playDemon_LaughShake, demonSprite_);
}

Script StoryScene::demonFreezes() {
    return play(&StoryManager::playDemon_Stop, demonSprite_);
}

// The shake stops the demon's other actions, so it waits until the 0.2 s recoil is over.
Script StoryScene::demonReels() {
    return {
        pose(demonSprite_, "story/demon_damage.png"),
        start(demonSprite_, moveBy(0.2f, {0, -10})),
        wait(0.3f),
        play(&StoryManager::playDemon_DamageShake, demonSprite_),
    };
}

// The pose comes first because playDemon_leave places the shadow by the demon's width.
Script StoryScene::demonFlees(bool withSound) {
    return {pose(demonSprite_, demonStanding), act([=, this] { kit_->playDemon_leave(demonSprite_, withSound); })};
}

Script StoryScene::enterLair() {
    return {
        act([this] { setupDemonRoom(); }),
        fadeFromBlack(),
        wait(1.5f),
        demonIdles(),
        play(&StoryManager::PlayHero_moveUp, heroSprite_),
    };
}

// Holds for 0.1 s, until the flash is full, though both fighters move for 0.2 s.
Script StoryScene::strike() {
    return {
        play(&StoryManager::PlayDemon_Down, demonSprite_),
        act([this] {
            heroSprite_->run(moveTo(0.2f, stagePoint() - Vec2{heroSprite_->getWidth() / 4, 20}));
        }),
        start(flash_, fadeIn(0.1f)),
        wait(0.1f),
    };
}

// The effects set the length: five and four frames at 0.1 s hold the script for 0.9 s, and a pace
// of 0.5 gives playExplosion 0.45 s. The lists are copied into the step, as the caller's may be
// gone when it runs.
Script StoryScene::clash(const std::vector<ActionPtr>& effects, const std::vector<int>& explosions, float pace) {
    return holdFor([=, this] {
        flash_->run(fadeIn(0));
        const float seconds = kit_->playBattle_effect(effectSprite_, effects);
        playExplosion(seconds * pace, explosions);
        callBack_story(seconds, false);
    });
}

// Doesn't hold, so a leap can begin under the flash: with 0.3 s here and a wait of 0.2 s after it,
// the leap is halfway when the fade starts.
Script StoryScene::flashFades(float afterSeconds) {
    return start(flash_, sequence(delay(afterSeconds), fadeOut(0.3f)));
}

Script StoryScene::leapApart(float heroX, float demonX) {
    return {
        start(heroSprite_, jumpBy(leapSeconds, {heroX, -130}, leapHeight, 1)),
        start(demonSprite_, jumpBy(leapSeconds, {demonX, 80}, leapHeight, 1)),
        wait(leapSeconds),
    };
}

Script StoryScene::fadeToBlack(float afterSeconds, float seconds) {
    return {start(fadeCover_, sequence(delay(afterSeconds), fadeIn(seconds))), wait(afterSeconds + seconds)};
}

// The cover is made opaque first, so that the room starts out black whatever came before.
Script StoryScene::fadeFromBlack() {
    return {act([this] { fadeCover_->setOpacity(255); }), start(fadeCover_, fadeOut(0.5f))};
}

Script StoryScene::musicFades() {
    return act([] { AudioManager::getInstance()->stopBgm(0.5f); });
}

Script StoryScene::leave(float afterSeconds) {
    return holdFor([=, this] { goToOtherScene(afterSeconds); });
}

}  // namespace dunmarrow
