/*
 * Builds the frame animations of the cut-scenes and plays them on sprites that the caller passes
 * in. getInstance fills the animation members, and the motions read them from there, some wrapped
 * with their sound by withItsSound. A motion either replaces what the sprite is doing, through
 * runInstead, or is added to it with run. Endless loops go on until the sprite's actions are
 * stopped. Motions that return a float do so at once and leave the waiting to the caller.
 */
#include "scenes/story/StoryManager.h"

#include "framework/AudioManager.h"
#include "framework/ui/Ui.h"
#include "scenes/story/StoryLayout.h"

namespace dunmarrow {

using namespace story;

namespace {

using Frames = std::vector<std::string>;

// With a count of 3 and a first of 3 the names end in _03, _04 and _05.
Frames numbered(const std::string& stem, int count, int first = 0) {
    return frameNames(stem + "_%02d.png", first, count);
}

Frames join(Frames first, const Frames& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// This also drops a pending stop from loopSound, so a sound on the same node has to be started
// after this, not before.
void runInstead(Node* node, const ActionPtr& action) {
    node->stopAllActions();
    node->run(action);
}

/// Gives the action's duration.
float runTimed(Node* node, const ActionPtr& action) {
    node->run(action);
    return action->getDuration();
}

// The moves are relative, so a shake that is to end where it began needs offsets that add up to
// zero.
ActionPtr jolts(float secondsEach, std::initializer_list<Vec2> offsets) {
    std::vector<ActionPtr> moves;
    for (Vec2 offset : offsets) {
        moves.push_back(moveBy(secondsEach, offset));
    }
    return sequence(std::move(moves));
}

void loopSound(Node* node, const std::string& name, float seconds) {
    auto* audio = AudioManager::getInstance();
    node->run(
        sequence(audio->playSfxWithAction(node, name, true), delay(seconds), audio->stopSfxWithAction(node, name)));
}

}  // namespace

// Each call replaces all the animation members. playSfxSound knows an animation by its address, so
// one fetched before a later call has to be fetched again to find its sound.
StoryManager* StoryManager::getInstance() {
    static StoryManager instance;
    instance.setupAnimation();
    return &instance;
}

void StoryManager::setupAnimation() {
    soldier_WalkUpAnimate = animate(numbered("story/opening/soldier", 2), 0.2f);

    hero_WalkUpAnimate = animate(numbered("char/00_back", 2), 0.2f);
    hero_WalkDownAnimate = animate(numbered("char/00_front", 2), 0.2f);
    hero_throwBallAnimate = animate(numbered("story/01/hero_throw_ball", 3), 0.2f);
    hero_throwAnimate = animate(join({heroCasting}, numbered("story/01/hero_throw_ball", 2, 1)), 0.2f);
    hero_newSwordAnimate = animate(numbered("story/ending/hero_new_sword_light", 5), 0.1f);
    hero_stickAAnimate = animate(numbered("story/ending/hero_stick_a", 2), 0.4f);
    hero_stickBAnimate = animate(numbered("story/ending/hero_stick_b", 2), 0.3f);
    hero_slashAnimate = animate(numbered("story/ending/hero_slash", 5), 0.1f);

    explosionAnimate = animate(numbered("story/bg_effect", 2), 0.1f);
    battleEffectAAnimate = animate(numbered("story/story_effect_a", 5), 0.1f);
    battleEffectBAnimate = animate(numbered("story/story_effect_b", 4), 0.1f);
    battleEffectCAnimate = animate(numbered("story/story_effect_c", 5), 0.1f);
    battleEffectDAnimate = animate(numbered("story/story_effect_d", 4), 0.1f);
    ending_battleEffectAAnimate = animate(numbered("story/ending/ending_effect_a", 3), 0.1f);
    // Carries on with frames 03 to 05 of the series whose 00 to 02 make up the first effect.
    ending_battleEffectBAnimate = animate(numbered("story/ending/ending_effect_a", 3, 3), 0.1f);

    demon_rebornAnimate = animate(numbered("story/opening/demon_reborn", 7), 0.2f);
    demon_laughAnimate = animate(numbered("story/demon_laugh", 2), 0.1f);
    demon_IdleAnimate = animate(numbered("story/demon_idle", 4), 0.1f);

    ball_breakAnimate = animate(numbered("story/01/ball_break", 3), 0.1f);
    ball_EffectAnimate = animate(join({"story/01/ball.png"}, numbered("story/01/ball_effect", 4)), 0.2f);
    ball_shakeAnimate = animate(Frames{"story/01/ball_shake.png", "story/01/ball.png"}, 0.4f);

    swordSealed_lockAnimate = animate(numbered("story/02/swordsealed_lock", 8), 0.2f);
    swordSealed_offAnimate = animate(numbered("story/02/swordsealed_off", 5), 0.2f);

    dialogText_showAnimate = animate(numbered("story/03/open_dialog", 4), 0.2f);
    passwordDialogText_showAnimate =
        animate(join(numbered("story/03/open_dialog", 3), {"story/04/password_dialog.png"}), 0.2f);

    const Frames glances = numbered("story/05/summon_watch", 2);
    magicCircle_summonAnimate = animate(numbered("story/05/summon", 5), 0.2f);
    // Starts at 05, right after the five frames of the summoning above.
    magicCircle_dragonSummonAnimate = animate(numbered("story/05/summon", 7, 5), 0.1f);
    magicCircle_leaveAnimate = animate(numbered("story/05/summon_leave", 6), 0.2f);
    magicCircle_dragonWatchAnimate = animate(join(glances, glances), 0.3f);
}

void StoryManager::playSfxSound(const ActionPtr& animation) const {
    const std::pair<const ActionPtr&, const char*> sounds[] = {
        {battleEffectAAnimate, "story_attack_a"},
        {battleEffectBAnimate, "story_attack_b"},
        {battleEffectCAnimate, "story_attack_c"},
        {battleEffectDAnimate, "story_attack_d"},
        {ending_battleEffectAAnimate, "story_attack_a"},
        {ending_battleEffectBAnimate, "story_attack_b"},
        {hero_slashAnimate, "story_ending_hero_slash"},
        {hero_stickAAnimate, "story_ending_sword_stick"},
        {hero_stickBAnimate, "story_ending_sword_stick"},
        {hero_throwBallAnimate, "story_1_hero_throw"},
        {ball_EffectAnimate, "story_1_ball_in"},
        {ball_breakAnimate, "story_1_ball_out"},
        {swordSealed_lockAnimate, "story_2_hero_sword_effect_start"},
        {swordSealed_offAnimate, "story_2_hero_sword_effect_end"},
    };
    for (const auto& [owner, name] : sounds) {
        // Compares addresses, not contents, so a clone of a listed animation finds no sound.
        if (owner.get() == animation.get()) playSound(name);
    }
}

// Looks up the sound by the original and runs a clone, which leaves the member free for other
// sequences. The sound starts when the sequence gets to it, not when it is built, and again in
// each round of a repeat.
ActionPtr StoryManager::withItsSound(const ActionPtr& animation) const {
    return sequence(call([this, animation] { playSfxSound(animation); }), animation->clone());
}

void StoryManager::playTextBlink(Sprite* arrow) const {
    runInstead(arrow, repeatForever(blink(0.3f, 1)));
    // The blink or hiding that was just stopped may have left the arrow invisible.
    arrow->setVisible(true);
}

void StoryManager::playArrowShow(Sprite* arrow) const {
    runInstead(arrow, sequence(showSelf(), fadeIn(0)));
}

void StoryManager::playArrowHide(Sprite* arrow) const {
    runInstead(arrow, hideSelf());
}

void StoryManager::playMoveSound(Node* node, float duration) const {
    loopSound(node, "hero_moving", duration);
}

void StoryManager::playDemonLeaveSound(Node* node, float duration) const {
    loopSound(node, "story_demon_escape", duration);
}

void StoryManager::playHero_leaveRepeat(Sprite* hero) const {
    hero->setPosition(beforeThrone());
    runInstead(hero, repeatForever(hero_WalkUpAnimate));
}

float StoryManager::PlayHero_leave(Sprite* hero) const {
    constexpr float seconds = 2;
    hero->setPosition(beforeThrone());
    // The two walking frames take 0.4 s, so 99 rounds last 39.6 s and outlive the 2 s move: he
    // walks on the spot in the doorway until his actions are stopped.
    runInstead(hero, spawn(moveTo(seconds, doorway()), repeat(hero_WalkDownAnimate, 99)));
    // Comes after runInstead, which would otherwise stop the sound's own actions.
    playMoveSound(hero, seconds);
    return seconds;
}

float StoryManager::PlayHero_moveUp(Sprite* hero) const {
    playMoveSound(hero, 0.5f);
    return runTimed(hero, moveBy(0.1f, {0, 20}));
}

void StoryManager::playHero_ThrowBall(Sprite* hero) const {
    hero->run(withItsSound(hero_throwBallAnimate));
}

void StoryManager::playHero_newSword(Sprite* hero) const {
    runInstead(hero, repeatForever(hero_newSwordAnimate));
}

void StoryManager::playHero_swordStick_a(Sprite* hero) const {
    runInstead(hero, repeatForever(withItsSound(hero_stickAAnimate)));
}

void StoryManager::playHero_swordStick_b(Sprite* hero) const {
    runInstead(hero, repeatForever(withItsSound(hero_stickBAnimate)));
}

float StoryManager::playHero_Shake(Sprite* hero) const {
    return runTimed(hero, sequence(jolts(0.1f, {{-30, -10}, {40, 10}, {-50, 0}, {30, -10}}), moveBy(0.05f, {-30, 10}),
                                   moveBy(0.1f, {10, 0})));
}

void StoryManager::playDemon_Idle(Sprite* demon) const {
    runInstead(demon, repeatForever(demon_IdleAnimate));
}

void StoryManager::playDemon_LaughShake(Sprite* demon) const {
    runInstead(demon, repeatForever(demon_laughAnimate));
}

void StoryManager::playDemon_Stop(Sprite* demon) const {
    demon->stopAllActions();
}

void StoryManager::PlayDemon_Down(Sprite* demon) const {
    demon->run(moveTo(0.2f, stagePoint()));
}

void StoryManager::playDemon_DamageShake(Sprite* demon) const {
    // The five offsets add up to zero, so the demon doesn't creep away however often the loop
    // comes round. With the pause a round takes 1 s.
    const ActionPtr shudder = jolts(0.1f, {{10, -5}, {-10, 5}, {10, 5}, {-10, 0}, {0, -5}});
    runInstead(demon, repeatForever(sequence(delay(0.5f), shudder)));
}

void StoryManager::playDemon_leave(Sprite* demon, bool withSound) const {
    constexpr float hopSeconds = 0.3f;
    constexpr float hopHeight = 30;
    // Goes 80 units to the left every 0.3 s without end; the sound below stops after 1.5 s, which
    // is five hops or 400 units.
    runInstead(demon, repeatForever(jumpBy(hopSeconds, {-80, 0}, hopHeight, 1)));
    if (withSound) playDemonLeaveSound(demon, 1.5f);

    // The shadow hops down as far as its parent hops up, and so stays on the ground.
    auto* shadow = placeSprite("story/demon_shadow.png", demon, Anchor::MiddleBottom, {demon->getWidth() / 2, -20});
    // The two halves last as long as one hop, which keeps the squash in step with the jump. These
    // actions belong to the shadow, so stopping the demon's doesn't end them, and each call adds
    // another shadow.
    const ActionPtr squash = sequence(scaleTo(hopSeconds / 2, 0.9f, 1), scaleTo(hopSeconds / 2, 1, 1));
    shadow->run(repeatForever(spawn(jumpBy(hopSeconds, {}, -hopHeight, 1), squash)));
}

float StoryManager::playDemon_Shake(Sprite* demon) const {
    return runTimed(
        demon, sequence(moveBy(0.05f, {-30, 10}), jolts(0.1f, {{30, -10}, {-50, 0}, {40, 10}, {-30, -10}, {40, 0}})));
}

float StoryManager::playBall_open(Sprite* ball) const {
    const auto bounce = [](float height) { return jumpTo(0.3f, roomCenter(), height, 1); };
    ball->setPosition(mark(0.5, 0.65));
    ball->run(sequence(withItsSound(ball_EffectAnimate), ball_EffectAnimate->reverse(), moveTo(0.2f, roomCenter()),
                       bounce(30), bounce(20), bounce(10)));
    // The effect takes 1 s forwards and 1 s back, and the 0.8 s are the move of 0.2 s and two
    // bounces of 0.3 s: 2.8 s out of 3.1 s.
    return ball_EffectAnimate->getDuration() * 2 + 0.8f;
}

void StoryManager::playBall_Shake(Sprite* ball) const {
    // Turns by 15 and back twice in 0.4 s, so the ball ends as it began, while the two frames take
    // 0.8 s. With the pause a round takes 1.3 s.
    const ActionPtr wobble = repeat(sequence(rotateBy(0.1f, 15), rotateBy(0.1f, -15)), 2);
    ball->setPosition(roomCenter());
    runInstead(ball, repeatForever(sequence(delay(0.5f), spawn(ball_shakeAnimate, wobble))));
}

void StoryManager::playBall_close(Sprite* ball) const {
    runInstead(ball, sequence(withItsSound(ball_breakAnimate), delay(0.5f), fadeOut(0.5f)));
}

void StoryManager::playSwordNet_show(Sprite* seal) const {
    seal->run(withItsSound(swordSealed_lockAnimate));
}

void StoryManager::playSwordNet_close(Sprite* seal) const {
    seal->run(sequence(delay(0.3f), withItsSound(swordSealed_offAnimate), fadeOut(0.1f)));
}

// The animations have to last at least 0.2 s together, or the delay before the fade would be
// negative.
float StoryManager::playBattle_effect(Sprite* sprite, const std::vector<ActionPtr>& animations) const {
    constexpr float fadeSeconds = 0.2f;
    float seconds = 0;
    for (const ActionPtr& animation : animations) {
        // Each animation gets its own sequence, delayed by the length of those before it: with 0.5
        // s and 0.4 s the second starts at 0.5 s, and the fade runs from 0.7 s to 0.9 s.
        sprite->run(sequence(delay(seconds), withItsSound(animation)));
        seconds += animation->getDuration();
    }
    sprite->run(sequence(fadeIn(0), delay(seconds - fadeSeconds), fadeOut(fadeSeconds)));
    return seconds;
}

float StoryManager::playPasswordWrong_shake(Sprite* dialog) const {
    // Each shake comes back to its start: with 50 the dialog goes 50 left, 100 right and 50 left.
    // Smaller values shorten the swing to the left, and the three shakes take 0.45 s.
    const auto shake = [](float left) { return jolts(0.05f, {{-left, 0}, {left + 50, 0}, {-50, 0}}); };
    playSound("story_4_password_error");
    return runTimed(dialog, sequence(shake(50), shake(25), shake(12.5f)));
}

}  // namespace dunmarrow
