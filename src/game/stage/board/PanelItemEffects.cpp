/*
 * Shows the effect of an item and works out how long the route must wait for it. playItemEffect
 * starts the pictures and sound through showItemEffect, then applies the item, waits and goes on
 * with routeBuffItemHandle. The effect sprites are added hidden to boardLayer_, overhead or on the
 * ground, and flash, linger or a sequence of their own shows them and takes them away.
 */
#include <algorithm>

#include "framework/ui/Ui.h"
#include "game/stage/board/Block.h"
#include "game/stage/board/BoardDepth.h"
#include "game/stage/board/Panel.h"
#include "game/stage/board/PanelAnimationManager.h"
#include "game/stage/figures/Hero.h"
#include "game/state/AchievementManager.h"
#include "game/state/GameManager.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

constexpr float overheadScale = 1.4f;

/// Plays an animation on an effect sprite, which is then gone.
void flash(Sprite* sprite, const ActionPtr& animation) {
    sprite->run(sequence(showSelf(), animation, fadeOut(0.05f), removeSelf()));
}

/// The same for a trap, which stays to be seen for a moment.
void linger(Sprite* sprite, const ActionPtr& animation) {
    sprite->run(sequence(showSelf(), animation, delay(0.5f), fadeOut(0.5f), removeSelf()));
}

}  // namespace

void Panel::playItemEffect(int next, ITEM_BUFF effect, Block* block) {
    const float seconds = showItemEffect(effect, *block);
    // The wait applies to just those effects that checkHeroNeedWait names; for others the seconds
    // are dropped and the route goes on while the pictures may still be playing.
    run(sequence(call([this, effect, block] { itemBuffCallBack(effect, block); }),
                 delay(PanelAnimationManager::checkHeroNeedWait(effect) ? seconds : 0),
                 call([this, next] { routeBuffItemHandle(next); })));
}

/// Returns the seconds that the hero needs to get over it.
float Panel::showItemEffect(ITEM_BUFF effect, const Block& block) {
    const auto overhead = [&](const char* sound, const ActionPtr& animation) {
        game_->playItemSfx(sound);
        flash(addOverheadEffect(block, depth::effect), animation);
    };

    switch (effect.kind) {
        case BUFF_TYPE_MONEY_SMALL:
        case BUFF_TYPE_MONEY_MEDIUM:
        case BUFF_TYPE_MONEY_BIG: overhead("get_key_coin", animations_->getAnimate_coinUp()); break;
        case BUFF_TYPE_ATTACK: overhead("sword", animations_->getAnimate_atkUp()); break;
        case BUFF_TYPE_SHOE: overhead("move_up", animations_->getAnimate_moveUp()); break;
        case BUFF_TYPE_HEART: overhead("heart", animations_->getAnimate_heart()); break;
        case DEBUFF_TYPE_ATTACK: overhead("item_debuff", animations_->getAnimate_atkDown()); break;
        case DEBUFF_TYPE_SHOE:
            if (effect.takesEffect) overhead("item_debuff", animations_->getAnimate_moveDown());
            break;
        case BUFF_TYPE_TREASURE_KEY: showKey(block); break;
        case BUFF_TYPE_COFFIN_RANDOM_FELLOW:
            game_->playItemSfx("coffin");
            flash(addGroundEffect(effect.kind, block), animations_->getAnimate_coffin());
            break;
        case BUFF_TYPE_WILD_GRASS:
            flash(addEffectSprite(block.getBlockPos(), depth::effect), animations_->getAnimate_wildGrass());
            break;
        case BUFF_TYPE_MOVE_STEP_DOWN:
            // This case sets state rather than showing anything, and does so before
            // itemBuffCallBack runs.
            game_->routeState().slowWalk = true;
            AchievementManager::getInstance()->handleAchieveUpdate(ACHIEVEMENT_FIRST_HIT_ITEM_MOVE_STEP_DOWN, 1);
            break;
        case DEBUFF_TYPE_MONEY_SMALL:
        case DEBUFF_TYPE_MONEY_MEDIUM:
        case DEBUFF_TYPE_MONEY_BIG:
            game_->playItemSfx("coin_down");
            flash(addGroundEffect(effect.kind, block), animations_->getAnimate_coinDown());
            // The hero's animation sets the pace here, not the coins: 0.5 seconds of it make a
            // wait of 0.8.
            return hero_->playDamaged() + 0.3f;
        case BUFF_TYPE_TRAP_BIG: return showBigTrap(effect, block);
        case BUFF_TYPE_HERO_TRAP:
        case BUFF_TYPE_TRAP_SMALL: return showTrap(effect, block);
        case BUFF_TYPE_MOVE_END: return showMoveEnd(effect, block);
        default: break;
    }
    return 0;
}

void Panel::showKey(const Block& block) {
    game_->playItemSfx("get_key_coin");
    Sprite* key = addOverheadEffect(block, depth::effect);
    key->setSpriteFrame("panel/item_13.png");
    key->setScale(0.7f);
    key->run(sequence(showSelf(), spawn(easeExponentialOut(moveBy(0.5f, {0, 80})), fadeOut(0.5f)), removeSelf()));
}

// The blast plays either way. A hit leaves it lingering, while one without effect is gone soon
// after its animation and the hero jumps clear.
float Panel::showBigTrap(ITEM_BUFF effect, const Block& block) {
    Sprite* blast = addGroundEffect(effect.kind, block);
    blast->setScale(1.5f);
    if (!effect.takesEffect) {
        game_->playItemSfx("trap_escape");
        flash(blast, animations_->getAnimate_trapBig());
        return hero_->playHeroJumpPreventDamage() + 0.3f;
    }
    game_->playItemSfx("trap_dead_pot");
    linger(blast, animations_->getAnimate_trapBig());
    return hero_->playDamaged() + 0.2f;
}

// There are three outcomes. An avoided trap costs no time, and a small one shows its off picture.
// A trap neither avoided nor effective makes the hero jump, with a hero trap still playing its
// animation. One that takes effect plays its animation and hurts him.
float Panel::showTrap(ITEM_BUFF effect, const Block& block) {
    const bool small = effect.kind == BUFF_TYPE_TRAP_SMALL;
    game_->playItemSfx(effect.hits() ? "trap_damage" : "trap_escape");

    if (effect.avoided) {
        hero_->playTrapMiss();
        if (small) {
            Sprite* trap = addGroundEffect(effect.kind, block);
            trap->setSpriteFrame("panel/item_18_off.png");
            // No animation is passed, so the picture just set is what lingers.
            linger(trap, nullptr);
        }
        return 0;
    }
    if (small && !effect.takesEffect) return hero_->playHeroJumpPreventDamage();

    if (small) hero_->hideTrapMiss();
    linger(addGroundEffect(effect.kind, block),
           small ? animations_->getAnimate_trapSmall() : animations_->getAnimate_heroTrap());
    return (effect.takesEffect ? hero_->playDamaged() : hero_->playHeroJumpPreventDamage()) + 0.2f;
}

float Panel::showMoveEnd(ITEM_BUFF effect, const Block& block) {
    Sprite* snare = addGroundEffect(effect.kind, block);
    if (!effect.takesEffect) {
        game_->playItemSfx("trap_escape");
        hero_->playTrapMiss();
        snare->setSpriteFrame("panel/item_19_off.png");
        snare->run(sequence(showSelf(), delay(0.2f), spawn(moveBy(0.2f, {0, -20}), fadeOut(0.2f)), removeSelf()));
        return 0;
    }
    game_->playItemSfx("move_end");
    hero_->playTrapMoveEndAnime();
    const ActionPtr snap = animations_->getAnimate_moveEnd();
    flash(snare, spawn(snap, moveBy(0.2f, {0, 20})));
    // The wait follows the snap's own length, which is why the action is kept in a variable: 0.4
    // seconds give 0.5.
    return snap->getDuration() + 0.1f;
}

float Panel::playContinueHeartAnimate(int hearts) {
    float start = 0;
    for (int heart = 0; heart < hearts; ++heart, start += 0.3f) {
        // flash shows its sprite at once, so a heart must hide again until its turn comes.
        flash(addOverheadEffect(*heroBlock(), depth::overlay),
              sequence(hideSelf(), delay(start), showSelf(), animations_->getAnimate_heart()));
    }
    // Three hearts start at 0, 0.3 and 0.6 seconds and the result is 0.9: it counts from the last
    // start, not from the end of the last animation.
    return start;
}

// ---- Effect sprites, which stay hidden until they play

Sprite* Panel::addEffectSprite(Vec2 position, int z) {
    Sprite* sprite = placeSprite("effect/item/get_coin_00.png", boardLayer_, Anchor::MiddleBottom, position, z);
    sprite->setVisible(false);
    return sprite;
}

Sprite* Panel::addGroundEffect(BuffType kind, const Block& block) {
    // characters_ must not be empty, since ranges::min has no result for an empty range.
    const Node* hindmost = std::ranges::min(characters_, {}, &Node::getLocalZOrder);
    // One below the hindmost member puts the item under the whole party: depths 47 to 50 give 46.
    const int z = checkItemUnderHero(kind) ? hindmost->getLocalZOrder() - 1 : depth::effect;
    return addEffectSprite(block.getBlockPos() + Block::itemOffset, z);
}

Sprite* Panel::addOverheadEffect(const Block& block, int z) {
    Sprite* sprite = addEffectSprite(block.getBlockPos() + Vec2{0, block.getHeight()}, z);
    sprite->setScale(overheadScale);
    return sprite;
}

// The test relies on the order of the enum: a kind inserted between these two would be drawn
// underfoot and counted as bad by checkIsGoodEffectItem.
bool Panel::checkItemUnderHero(BuffType kind) {
    return kind >= BUFF_TYPE_HERO_TRAP && kind <= BUFF_TYPE_MOVE_END;
}

// Good is what remains when the bad kinds are ruled out, so a new kind outside the two ranges
// counts as good.
bool Panel::checkIsGoodEffectItem(BuffType kind) {
    const bool debuff = kind >= DEBUFF_TYPE_MONEY_SMALL && kind <= DEBUFF_TYPE_SHOE;
    return !debuff && !checkItemUnderHero(kind) && kind != BUFF_TYPE_TRAP_BIG && kind != BUFF_TYPE_TOTAL;
}

}  // namespace dunmarrow
