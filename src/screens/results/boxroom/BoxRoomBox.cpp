/*
 * Builds a treasure box with its open button, draws a random piece of equipment when it is opened,
 * and plays the find's appearance. boxOpen() draws, shows, counts and stores the find;
 * loadRecentBoxOpen() shows a stored one again without drawing or animation. Both pass through
 * showOpen(), which sets opened_ and thereby ends the rattling. A box without a slot neither
 * stores nor restores its find, so setBoxPosition() has to come before either call.
 */
#include "screens/results/boxroom/BoxRoomBox.h"

#include "framework/ui/Ui.h"
#include "game/state/AchievementManager.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"
#include "game/state/QuestManager.h"
#include "game/state/SaveLoadManager.h"
#include "screens/menus/collection/EquipGachaContentInfo.h"
#include "screens/menus/collection/ItemPictures.h"
#include "screens/menus/collection/TreasureParts.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

constexpr auto openPicture = "box_00_open.png";
/// The box crouches for this long before it bursts open.
constexpr float windUpSeconds = 0.2f;

// Asked after randomBox() has added the piece, so a first find reads as 1 in both counts, not 0.
bool isFirstEver(HeroEquip equipment) {
    return SaveLoadManager::getInstance()->getEquipTypeRecordPlayerGet(equipment) == 1 &&
           GameManager::getInstance()->getEquipCount(equipment) == 1;
}

}  // namespace

BoxRoomBox* BoxRoomBox::create(BoxRoomBoxType kind) {
    return makeAndSetUp<BoxRoomBox>(kind);
}

void BoxRoomBox::setup(BoxRoomBoxType kind) {
    kind_ = kind;
    box_ = placeSprite("box_00.png", this, Anchor::MiddleBottom, {});
    const float top = box_->getHeight();
    light_ = addBoxLight(box_, 23);

    openButton_ = makeButton(kind == BOX_TYPE_ADS ? "bonus/btn_boxroom_movie" : "bonus/btn_boxroom_open");
    // The cheat box keeps its button after opening, so the button stands 100 to the side of the
    // reward, which appears at x 0.
    place(openButton_, this, Anchor::MiddleBottom, {kind == BOX_TYPE_CHEAT ? 100 : 0, top + 11});
    openButton_->run(bobAction(0.5f, 10));

    rewardButton_ = place(make<Button>(), this, Anchor::MiddleBottom, {0, top});
    rewardButton_->setScale(0.7f);
    rewardButton_->setVisible(false);
    info_ = EquipGachaContentInfo::create();
    addChild(info_);
}

void BoxRoomBox::boxShakeLoop() {
    // Each rattle ends by calling this again; once opened_ is set, the chain breaks off.
    if (!opened_) box_->run(sequence(rattleAction(5), call([this] { boxShakeLoop(); })));
}

std::optional<BoxReward> BoxRoomBox::boxOpen() {
    showOpen();
    // The equipment is added here already. On an empty result the box stands open, and nothing is
    // counted or stored.
    std::optional<BoxReward> reward = randomBox();
    if (!reward) return {};

    const bool isNew = isFirstEver(reward->id);
    showReward(reward->id, isNew);
    playOpenBox();
    AchievementManager::getInstance()->handleAchieveUpdate(ACHIEVEMENT_TOTAL_BOX_OPEN_IN_BOX_ROOM, 1);
    QuestManager::getInstance()->handleQuestUpdate(QUEST_KEY_P_TOTAL_BOX_OPEN_COUNT, 1);
    if (slot_) CurrentGameManager::getInstance()->saveOpenedBoxData(*slot_, reward->id, isNew);
    return reward;
}

std::optional<BoxReward> BoxRoomBox::randomBox() {
    GameManager* game = GameManager::getInstance();
    if (game->isAllEquipNotAviableToGet()) return {};

    std::vector<EQUIP_DATA> candidates;
    // Rarities are drawn until one has candidates. The loop has no other way out, hence the check
    // above for a player who can get nothing more.
    while (candidates.empty())
        candidates = game->getRarityEquipList(game->getRandomRartiy(RARITY_OBJECT_EQUIP));
    const HeroEquip equipment = randomPick(candidates).id;
    game->addEquip(equipment);
    return BoxReward{equipment, localized("totalEquip", equipment, 0)};
}

bool BoxRoomBox::loadRecentBoxOpen() {
    const CurrentGameManager* run = CurrentGameManager::getInstance();
    const int found = slot_ ? run->loadOpenedBoxData(*slot_) : CurrentGameManager::noBox;
    if (found == CurrentGameManager::noBox) return false;
    showOpen();
    showReward(static_cast<HeroEquip>(found), run->loadOpenedBoxIsNew(*slot_));
    return true;
}

void BoxRoomBox::showOpen() {
    opened_ = true;
    box_->stopAllActions();
    // Rattling may have been cut off mid-swing, and an earlier opening leaves the box 5 higher
    // (-10, then +15), so its place is reset.
    box_->setPosition({});
    box_->setSpriteFrame(openPicture);
}

void BoxRoomBox::showReward(HeroEquip equipment, bool isNew) {
    const std::string& icon = EQUIP_SPRITE_PATH[equipment];
    rewardButton_->loadTextures(icon, icon);
    rewardButton_->onTouch([this, equipment](TouchEvent event) { touchHandle(event, {REWARD_TYPE_EQUIP, equipment}); });
    rewardButton_->setVisible(true);

    discard(newMark_);
    if (isNew) newMark_ = addNewMarkAbove(rewardButton_);
}

void BoxRoomBox::playOpenBox() {
    constexpr Vec2 rise{0, 29};
    if (kind_ != BOX_TYPE_CHEAT) disableOpen();

    box_->run(sequence(spawn(moveBy(windUpSeconds, {0, -10}), scaleTo(windUpSeconds, 1, 0.9f)),
                       spawn(moveBy(0.1f, {0, 15}), scaleTo(0.1f, 1))));
    light_->run(sequence(delay(windUpSeconds), soundAction("box_open"), burstAction()));

    rewardButton_->setOpacity(0);
    // Drops 29 at once, waits unseen for the lid, then rises 29, back to where setup() put it.
    rewardButton_->run(sequence(moveBy(0, -rise), delay(windUpSeconds), fadeIn(0), moveBy(0.2f, rise)));
    if (!newMark_) return;
    newMark_->setVisible(false);
    newMark_->run(sequence(delay(windUpSeconds + 0.2f), showSelf()));
}

void BoxRoomBox::touchHandle(TouchEvent event, const rewardData& reward) {
    const bool held = event == TouchEvent::Began || event == TouchEvent::Moved;
    // Only a change gets past: Began shows the pop-up, and Moved then finds it showing and
    // returns. So the depth goes up by 1 once and down by 1 once per touch.
    if (held == info_->checkShowing()) return;
    // The pop-up overlaps the neighbouring boxes.
    setLocalZOrder(getLocalZOrder() + (held ? 1 : -1));
    if (!held) return info_->hide();

    info_->updateInfo(reward.kind, reward.id, reward.tickets);
    info_->setPosition({0, rewardButton_->getBoundingBox().top() + 100});
    info_->show();
}

}  // namespace dunmarrow
