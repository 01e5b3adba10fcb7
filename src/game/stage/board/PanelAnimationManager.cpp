/*
 * Builds the board's frame animations when the instance is first asked for, and keeps them as
 * prototypes that the getters clone. setup fills the item effects, then a set of walks and a leap
 * for each character class, indexed by CharacterType. The wild grass is built anew on each
 * request, since its frames depend on the present field.
 */
#include "game/stage/board/PanelAnimationManager.h"

#include "game/stage/board/Block.h"
#include "game/stage/figures/Character.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

ActionPtr still(std::string frame) {
    return animate({std::move(frame)}, PanelAnimationManager::effectFrameSeconds);
}

// The name is formatted twice: here the type and facing go in while %%02d shrinks to %02d, which
// frameNames then fills. Type 3 facing left gives char/03_left_%02d.png, and so frames 00 and 01.
ActionPtr walkCycle(int type, const char* facing) {
    return animate(frameNames(format("char/%02d_%s_%%02d.png", type, facing), 0, 2), 0.17f);
}

}  // namespace

PanelAnimationManager* PanelAnimationManager::getInstance() {
    static auto* const instance = new PanelAnimationManager;
    return instance;
}

ActionPtr PanelAnimationManager::effect(const std::string& pattern, int frameCount, int firstFrame) {
    return animate(frameNames(pattern, firstFrame, frameCount), effectFrameSeconds);
}

void PanelAnimationManager::setup() {
    coinUp_ = effect("effect/item/get_coin_%02d.png", 5);
    coinDown_ = effect("effect/item/lost_coin_%02d.png", 3);
    attackUp_ = effect("effect/item/get_atk_up_%02d.png", 3);
    attackDown_ = effect("effect/item/get_atk_down_%02d.png", 5);
    diamond_ = effect("effect/item/get_diamond_%02d.png", 5);
    heart_ = effect("effect/item/get_hp_%02d.png", 5);
    stepUp_ = effect("effect/item/get_move_up_%02d.png", 5);
    stepDown_ = effect("effect/item/get_move_down_%02d.png", 5);
    heroTrap_ = still("panel/item_16_00_on.png");
    smallTrap_ = still("panel/item_18_on.png");
    moveEnd_ = still("panel/item_19_on.png");
    bigTrap_ = effect("effect/item/item_12_%02d.png", 4);
    // It has no frames, but it is still an action, so the getter has something to clone.
    videoReward_ = animate({}, effectFrameSeconds);
    coffin_ = effect("effect/item/coffin_%02d.png", 3, 1);
    shieldBook_ = effect("effect/shield_%02d.png", 10);

    for (int type = 0; type < CHARACTER_TYPE_TOTAL; ++type) {
        const ActionPtr walkLeft = walkCycle(type, "left");
        const ActionPtr leapPose = still(Character::poseFrame(static_cast<CharacterType>(type), "attack"));
        // In the leap, jumpBy ends 30 higher than it began and the last moveBy takes those 30
        // back, so the figure lands where it stood.
        classes_[type] = {
            .walkUp = walkCycle(type, "back"),
            .walkDown = walkCycle(type, "front"),
            .walkLeft = walkLeft,
            .walkRight = walkCycle(type, "right"),
            .jump =
                sequence(repeat(walkLeft, 3), spawn(leapPose, jumpBy(0.3f, {0, 30}, 30, 1)), moveBy(0.1f, {0, -30})),
        };
    }
}

ActionPtr PanelAnimationManager::getAnimate_wildGrass() const {
    return effect(format("effect/item/item_21_%02d_%%02d.png", Block::getmyFieldFromMap()), 3);
}

// A kind not listed counts as no wait, so a new effect that must hold the hero needs its own case
// here.
bool PanelAnimationManager::checkHeroNeedWait(ITEM_BUFF effect) {
    switch (effect.kind) {
        case DEBUFF_TYPE_MONEY_SMALL:
        case DEBUFF_TYPE_MONEY_MEDIUM:
        case DEBUFF_TYPE_MONEY_BIG:
        case BUFF_TYPE_TRAP_BIG:
        case BUFF_TYPE_HERO_TRAP:
        case BUFF_TYPE_TRAP_SMALL:
        case BUFF_TYPE_MOVE_END: return true;
        default: return false;
    }
}

}  // namespace dunmarrow
