/*
 * Runs the timed sequences that lay the floor track over the board, either to introduce a floor or
 * to reward a cleared one. Every show method goes through showAll, which reads the stored floor
 * into floor_ before later steps use it. A cleared floor then passes from step to step by
 * callbacks: the monsters retreat, a reward is drawn or loaded, presented on the floor's point and
 * finally granted. Two stored records, shownFloorReward and drawnFloorReward, tell after a restart
 * how far that chain had come.
 */
#include "game/stage/progress/ProcessBarLayer.h"

#include <algorithm>

#include "framework/ui/Ui.h"
#include "framework/widgets/SmartText.h"
#include "game/stage/board/PanelAnimationManager.h"
#include "game/stage/progress/FloorTrack.h"
#include "game/stage/progress/waveClearRewardLayer.h"
#include "game/stage/rules/MonsterManager.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

constexpr float fadeSeconds = 0.5f;
constexpr float walkSeconds = 0.5f;
constexpr int effectFrames = 5;

struct RewardLook {
    BuffType type;
    const char* icon;
    const char* effect;
    const char* sound;
};
// Rows are found by type, so their order is free except for the first, whose icon stands in for a
// type that has no row.
constexpr RewardLook rewardLooks[]{
    {BUFF_TYPE_MONEY_SMALL, "process_floor_reward00.png", "effect/item/get_coin_%02d.png", "get_key_coin"},
    {BUFF_TYPE_MONEY_MEDIUM, "process_floor_reward01.png", "effect/item/get_coin_%02d.png", "get_key_coin"},
    {BUFF_TYPE_ATTACK, "process_floor_reward02.png", "effect/item/get_atk_up_%02d.png", "sword"},
    {BUFF_TYPE_SHOE, "process_floor_reward03.png", "effect/item/get_move_up_%02d.png", "move_up"},
    {BUFF_TYPE_COFFIN_RANDOM_FELLOW, "process_floor_reward04.png", "effect/item/get_other_%02d.png", "coffin"},
    {BUFF_TYPE_HEART, "process_floor_reward05.png", "effect/item/get_hp_%02d.png", "heart"},
};

const RewardLook* findLook(BuffType type) {
    const auto* look = std::ranges::find(rewardLooks, type, &RewardLook::type);
    return look == std::end(rewardLooks) ? nullptr : look;
}

const char* getImagePath(BuffType type) {
    const RewardLook* look = findLook(type);
    return (look ? *look : rewardLooks[0]).icon;
}

/// Null for a type without one.
ActionPtr getItemEffect(BuffType type) {
    const RewardLook* look = findLook(type);
    return look ? PanelAnimationManager::effect(look->effect, effectFrames) : nullptr;
}

void playItemSound(BuffType type) {
    if (const RewardLook* look = findLook(type)) GameManager::getInstance()->playItemSfx(look->sound);
}

ActionPtr retreat(float seconds) {
    return spawn(moveBy(seconds, {-5, 17}), fadeOut(seconds));
}

}  // namespace

ProcessBarLayer::ProcessBarLayer() {
    const MAP_SET_UP& map = GameManager::getInstance()->getmyMapSetUp();
    track_ = place(make<FloorTrack>(map.floors, map.killsPerFloor), this, Anchor::Middle, {});
    blocker_ = addTouchBlocker(this);
    hideAll();
}

void ProcessBarLayer::showAll() {
    updateContent();
    // The sequences end with the track faded out, so its opacity has to be restored before it is
    // shown again.
    track_->setOpacity(255);
    setVisible(true);
}

/// The floor is the stored board's, which is still the cleared one while its reward is handed out.
void ProcessBarLayer::updateContent() {
    const GameManager* game = GameManager::getInstance();
    // A stored floor outside the stage is pulled to the nearest end: 0 becomes 1.
    floor_ = std::clamp(CurrentGameManager::getInstance()->getGameStageFloor(), 1, game->getFinalFloor());
    const int monstersLeft = game->getMonsterManager()->getMonsterRemainThisFloor();
    track_->setCurrentFloor(floor_, std::min(monstersLeft, game->getmyMapSetUp().killsPerFloor));
    // With no time to walk, the hero stands at the floor's monsters at once.
    track_->playHeroMoveTo(floor_, 0);
}

void ProcessBarLayer::showCurrentStatus() {
    showAll();
    blocker_->onClick([this] { hideCurrentStatus(); });
}

void ProcessBarLayer::hideCurrentStatus() {
    hideAll();
    // The animations use the same blocker, and a tap during them must not close the layer.
    blocker_->onClick({});
}

void ProcessBarLayer::showGameStartAnimate() {
    introduceFloor([this] { track_->playHeroMoveTo(floor_, walkSeconds); });
    // Has to follow introduceFloor, which sets floor_ and puts the hero at this floor's monsters.
    // Here he is taken back to the previous point, for floor 1 the start, and his walk begins once
    // the track has faded in.
    track_->setProcessBarToFloor(floor_ - 1);
}

void ProcessBarLayer::showNewTurnAnimate() {
    introduceFloor({});
}

// Takes two seconds in all: half a second to fade in, one to look, half a second to fade out.
void ProcessBarLayer::introduceFloor(const std::function<void()>& onceShown) {
    showAll();
    track_->setOpacity(0);
    run(sequence(targeted(track_, fadeIn(fadeSeconds)), call([onceShown] { notify(onceShown); }), delay(1),
                 targeted(track_, fadeOut(fadeSeconds)), call([this] {
                     // Hidden first, because the callback may show the layer again.
                     hideAll();
                     notify(onIntroduced_);
                 })));
}

void ProcessBarLayer::showWaveClear() {
    showAll();
    if (shownFloorReward.isPending() || drawnFloorReward.isPending()) {
        // A restart came after the monsters had been seen off.
        track_->monstersOf(floor_)->setVisible(false);
        decideReward();
    } else {
        playFloorClearAnimate();
    }
}

void ProcessBarLayer::playFloorClearAnimate() {
    track_->setOpacity(0);
    run(sequence(targeted(track_, fadeIn(0.4f)), delay(0.2f), targeted(track_->monstersOf(floor_), retreat(0.5f)),
                 after(0.2f, [this] { decideReward(); })));
}

void ProcessBarLayer::decideReward() {
    // A stored reward was decided before a restart, so it is presented again and no second draw is
    // made.
    if (const auto decided = shownFloorReward.load()) {
        reward_ = *decided;
        presentReward();
        return;
    }
    auto* draw = waveClearRewardLayer::create();
    draw->inputRewardItemCallback([this](const WaveClearBonusItem& reward) { getRewardFinish(reward); });
    draw->inputRewardFinish([this] { presentReward(); });
    addChild(draw);
    // start calls both callbacks before it returns, so they have to be set by now.
    draw->start();
}

void ProcessBarLayer::getRewardFinish(const WaveClearBonusItem& reward) {
    reward_ = reward;
    // Stored while the draw's own record still exists, so a restart during the handover finds at
    // least one of the two.
    shownFloorReward.save(reward);
}

void ProcessBarLayer::presentReward() {
    Sprite* point = track_->pointOf(floor_);
    Sprite* icon = placeSprite(getImagePath(reward_.type), point, Anchor::MiddleBottom, {point->getWidth() / 2, 5});
    Sprite* dialog = addRewardDialog();
    icon->run(sequence(after(0.2f, [dialog] { popIn(dialog); }), delay(0.5f), moveBy(0, {0, 11}),
                       call([this] { playItemSound(reward_.type); }), getItemEffect(reward_.type), call([this, dialog] {
                           dialog->run(sequence(shrinkOutAction(), removeSelf()));
                           // moveOn runs its sequence on the layer, so it goes on after the icon
                           // has removed itself.
                           moveOn();
                       }),
                       removeSelf()));
}

Sprite* ProcessBarLayer::addRewardDialog() {
    const Vec2 above = track_->getContentSize().at(Anchor::MiddleTop) + Vec2{0, 11};
    Sprite* dialog = placeSprite("dialog_process_reward.png", track_, Anchor::MiddleBottom, above);
    const Size size = dialog->getContentSize();
    // The text keeps at least 30 free on the left and right, and 10 above and below.
    place(fitInto(makeText(reward_.describe(), 23), size + Size{-60, -20}), dialog, Anchor::Middle, size.middle());
    dialog->setVisible(false);
    return dialog;
}

void ProcessBarLayer::moveOn() {
    // The delay lasts as long as the walk, so the track fades only when the walk is over.
    run(sequence(after(0.5f, [this] { track_->playHeroMoveTo(floor_ + 1, walkSeconds); }), delay(walkSeconds),
                 targeted(track_, fadeOut(fadeSeconds)), call([this] { grantReward(); })));
}

/// All in one frame, and so in one commit: a restart finds the reward either pending or granted.
void ProcessBarLayer::grantReward() {
    reward_.grant();
    shownFloorReward.clear();
    notify(onRewarded_);
}

}  // namespace dunmarrow
