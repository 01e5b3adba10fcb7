/*
 * Plays what happens to a monster and what it does as timed actions on its node, its picture and
 * its gauge. Most methods only start actions and return a length at once, so the caller has to
 * wait that long before the next step. playBattle() leads the party's attack: it schedules one
 * effect for each class, and each effect, when its time comes, sets off the sound, the shiver and
 * the attackers through playCharAttk(). Gauge and count-down are not children of the monster, so
 * movements and fades are repeated for them by hand.
 */
#include <algorithm>
#include <array>

#include "engine/text/AtlasLabel.h"
#include "framework/ui/Ui.h"
#include "game/stage/board/Block.h"
#include "game/stage/board/PanelAnimationManager.h"
#include "game/stage/figures/AttackEffects.h"
#include "game/stage/figures/Character.h"
#include "game/stage/figures/Monster.h"
#include "game/stage/rules/PanelManager.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

constexpr int effectDepth = 2;
constexpr int countDownTintTag = 1;

ActionPtr shiver() {
    // The steps add up to zero (6 - 12 + 6), so the picture ends where it began, however often
    // this is repeated.
    return sequence(moveBy(0.03f, {6, 0}), moveBy(0.06f, {-12, 0}), moveBy(0.03f, {6, 0}));
}

ActionPtr attackEffect(CharacterType type) {
    // The doubled percent sign survives the first formatting: type 3 gives "effect_03_%02d.png",
    // whose remaining place is for the frame number.
    return PanelAnimationManager::effect(format("effect/attack/effect_%02d_%%02d.png", type),
                                         CHAR_ATTK_EFFECT_FRAME[type]);
}

/// The hero, then each class of fellows from the back of the line to the front.
std::vector<CharacterType> attackOrder(const std::vector<Character*>& party) {
    std::vector<CharacterType> order;
    for (const Character* member : party) {
        if (std::ranges::count(order, member->getCharaType()) == 0) order.push_back(member->getCharaType());
    }
    // A party of hero, A, B, A, C gives hero, A, B, C and, after the reversal, hero, C, B, A. The
    // hero stays in front because the reversal skips the first entry, which also means that the
    // party must not be empty.
    std::reverse(order.begin() + 1, order.end());
    return order;
}

}  // namespace

// ---- Under attack

float Monster::playHurt() {
    const ActionPtr action = shiver();
    picture_->run(action);
    return action->getDuration();
}

void Monster::flicker() {
    picture_->run(repeat(sequence(fadeOut(0.1f), fadeIn(0.1f)), 2));
}

void Monster::playHpDown(const TrillionNumber& amount) {
    // A blow greater than what is left empties the bar faster; one that takes exactly the rest
    // still gets the longer time.
    const float seconds = amount > hitPoints_ ? 0.05f : 0.15f;
    bar_->run(progressFromTo(seconds, healthPercent(hitPoints_), healthPercent(hitPoints_ - amount)));
}

float Monster::playBattle(const std::vector<Character*>& party) {
    constexpr std::array<Vec2, 5> scatter{{{0, 0}, {-0.2f, 0.2f}, {0.2f, 0.2f}, {-0.2f, -0.2f}, {0.2f, -0.2f}}};
    constexpr float herosLead = 0.4f;
    constexpr float betweenClasses = 0.1f;

    for (Character* member : party) {
        if (member != party.front()) member->resetImg();
    }

    float start = 0;
    std::size_t blows = 0;
    for (const CharacterType type : attackOrder(party)) {
        Sprite* effect = addAttackEffect(type);
        // A sixth class would use the first offset again.
        effect->setPosition(effect->getContentSize().at(scatter[blows++ % scatter.size()]));
        // Copies the party, because it runs after the delay, when this method has long returned.
        const auto strike = [this, type, party] {
            playCharAtkSound(type);
            playHurt();
            for (int index = 0; index < std::ssize(party); ++index) {
                if (party[index]->getCharaType() == type) playCharAttk(index, party);
            }
        };
        effect->run(sequence(delay(start), showSelf(), call(strike), attackEffect(type), removeSelf()));
        // The hero strikes at 0, the next class at 0.4 and the ones after it at 0.5, 0.6 and so
        // on.
        start += type == CHARACTER_TYPE_HERO ? herosLead : betweenClasses;
    }
    // Ends before the last effect has fully played: with a hero and two classes it is 0.6 seconds
    // plus half the length of the hero's effect.
    return start + attackEffect(CHARACTER_TYPE_HERO)->getDuration() / 2;
}

float Monster::playCharAttk(int index, const std::vector<Character*>& party) {
    const Character* hero = party.front();
    Character* attacker = party[index];
    if (attacker == hero) {
        // The hero strikes first, so the monster is behind the whole party before any fellow
        // attacks.
        handleMonsterZOrder(hero);
    } else {
        // Fellows further back in the line are drawn further behind: with the hero at 100, the one
        // at index 2 gets 98.
        attacker->setLocalZOrder(hero->getLocalZOrder() - index);
        panels_->getPanelBlock(attacker->getLocation())->showBlockShadow();
    }
    return attacker->playAttack();
}

void Monster::playCharAtkSound(CharacterType type) {
    playSound(SOUND_CHAR_ATTACK_SFX[type]);
}

float Monster::playHurtEquipSword() {
    const ActionPtr slash = attackEffect(CHARACTER_TYPE_HERO);
    addAttackEffect(CHARACTER_TYPE_HERO)
        ->run(sequence(showSelf(), soundAction(SOUND_CHAR_ATTACK_SFX[CHARACTER_TYPE_HERO]), slash, fadeOut(0.1f),
                       removeSelf()));
    picture_->run(repeat(shiver(), 3));
    // Leaves out the short fade at the end of the effect.
    return slash->getDuration();
}

Sprite* Monster::addAttackEffect(CharacterType type) {
    Sprite* effect =
        placeSprite(format("effect/attack/effect_%02d_00.png", type), this, Anchor::MiddleBottom, {}, effectDepth);
    // Hidden until its sequence reaches showSelf(), otherwise the first frame would show during
    // the delay. The sequence must also remove the sprite.
    effect->setVisible(false);
    return effect;
}

// ---- Its own part of a turn

void Monster::play_CD_Animate() {
    caption_->setString(localized("IN_GAME_TEXT_STRING", 1, 1));
    digits_->setString(std::to_string(countDown_));
    // The pulse at one turn left repeats forever and would go on changing the colour set below.
    digits_->stopActionsByTag(countDownTintTag);

    if (countDown_ == 0) {
        digits_->run(tintTo(0.2f, Color::Red), countDownTintTag);
    } else if (countDown_ == 1) {
        const ActionPtr flush = sequence(tintTo(0.15f, Color::Red), tintTo(0.15f, Color::White));
        picture_->run(sequence(spawn(jumpBy(0.3f, {}, 50, 1), flush), shiver()));
        digits_->run(repeatForever(sequence(tintTo(0.2f, Color::Red), tintTo(0.2f, Color::White))), countDownTintTag);
    } else {
        digits_->setColor(Color::White);
    }
}

void Monster::popInCountDown() {
    if (tutorialMode_) return;
    popIn(caption_);
    popIn(digits_);
}

float Monster::playEscape(int anchor) {
    constexpr Vec2 lift{0, 50};
    // The anchor is changed at once, while the picture still has to leap.
    setLocation(anchor);
    const Vec2 foot = panels_->getMonsterPosition(this);
    // Rises by 100 while fading, is moved unseen to 100 above the new place and comes down by 100,
    // so it lands exactly on foot. The whole takes 0.6 seconds.
    const ActionPtr leap =
        sequence(moveBy(0.1f, lift), spawn(moveBy(0.1f, lift), fadeOut(0.1f)), delay(0.2f), placeAt(foot + lift * 2),
                 spawn(moveBy(0.1f, -lift), fadeIn(0.1f)), moveBy(0.1f, -lift));
    run(leap);

    // Stays hidden after the landing until resetAttkCD() shows it again. The gauge returns by
    // itself when the leap ends.
    showCountDown(false);
    placeCountDown(foot);
    placeGauge(foot);
    for (Node* part : {gauge_, static_cast<Sprite*>(bar_)}) {
        part->setVisible(false);
        part->run(sequence(delay(leap->getDuration()), showSelf()));
    }
    return leap->getDuration();
}

float Monster::playAttk() {
    constexpr float seconds = 0.5f;
    picture_->run(spawn(jumpBy(seconds, {}, 100, 1), sequence(delay(0.4f), soundAction("monster_attack"))));
    return seconds;
}

void Monster::playVictory() {
    // Drops whatever the picture is still doing, so that no other movement mixes with the endless
    // jumping.
    picture_->stopAllActions();
    picture_->run(repeatForever(
        sequence(jumpBy(0.2f, {}, 40, 1), delay(0.2f), jumpBy(0.3f, {}, 20, 1), delay(0.3f), jumpBy(0.3f, {}, 20, 1))));
}

// ---- Death and rebirth

float Monster::playDead() {
    constexpr float blackening = 0.3f;
    // Marks it dead without counting a kill; that is done in damage().
    dead_ = true;
    picture_->run(tintTo(blackening, Color::Black));

    const ActionPtr vanish = sequence(delay(blackening), fadeOut(0.5f));
    run(vanish);
    for (Node* part : shownDisplayParts()) {
        part->run(vanish);
    }
    return vanish->getDuration();
}

float Monster::playRegenerate() {
    constexpr float returning = 0.2f;
    constexpr float healing = 1.3f;
    constexpr float rest = 1;
    const float dying = playDead();
    // Takes back the mark that playDead() has just set, since this monster returns.
    dead_ = false;

    const ActionPtr reappear = sequence(delay(dying), fadeIn(returning));
    run(reappear);
    for (Node* part : shownDisplayParts()) {
        part->run(reappear);
    }
    // The colour to return to is read now, while the sequence is built, not after the picture has
    // turned black.
    picture_->run(sequence(delay(dying), tintTo(returning, picture_->getColor()), blink(healing, 4)));
    bar_->run(sequence(delay(dying + returning), progressFromTo(healing, 0, 100)));
    // 0.8 + 0.2 + 1.3 + 1 = 3.3 seconds, the last of them a pause in which nothing moves.
    return dying + returning + healing + rest;
}

float Monster::playReborn(int /*anchor*/) {
    constexpr float beat = 0.35f;
    constexpr float fadingIn = 0.5f;

    placeSprite("effect/monster/monster_revive_00.png", this, Anchor::MiddleBottom, footOffset, effectDepth)
        ->run(sequence(PanelAnimationManager::effect("effect/monster/monster_revive_%02d.png", 7), delay(beat),
                       fadeOut(beat), removeSelf()));
    // Death leaves the node at zero opacity, and its children could not be seen through that.
    setOpacity(255);
    run(sequence(delay(beat), fadeOut(beat), fadeIn(beat + fadingIn)));

    const ActionPtr emerge = sequence(delay(beat + fadingIn), fadeIn(fadingIn));
    std::vector<Node*> parts = shownDisplayParts();
    parts.push_back(picture_);
    for (Node* part : parts) {
        // reborn() has hidden the bar, so opacity alone would not bring it back. Zero opacity
        // keeps each part unseen until its fade begins at 0.85 seconds.
        part->setVisible(true);
        part->setOpacity(0);
        part->run(emerge);
    }
    display_->setVisible(true);
    return emerge->getDuration();
}

}  // namespace dunmarrow
