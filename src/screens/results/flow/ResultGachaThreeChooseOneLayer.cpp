/*
 * Offers the cards of one pick and drops the chosen item out of a box, or lists what was picked
 * earlier; show decides which from picksLeft_ and picked_. A choice is reported at once through
 * onPick_, while onPickShown_ follows only after the drop and its OK. Icons on display are entered
 * in icons_, which touchHandle searches to put the info box by the finger. Callbacks must be set
 * before show, since it may copy or call them straight away.
 */
#include "screens/results/flow/ResultGachaThreeChooseOneLayer.h"

#include <algorithm>

#include "engine/ui/ScrollView.h"
#include "framework/widgets/SmartText.h"
#include "game/state/GameManager.h"
#include "screens/menus/collection/EquipGachaContentInfo.h"
#include "screens/menus/collection/TreasureParts.h"
#include "screens/results/flow/ResultProgress.h"
#include "screens/results/flow/ResultUi.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

constexpr const char* iconFrame = "bg_icon_gacha.png";
constexpr int infoZ = 100;
constexpr Vec2 infoAboveFinger{0, 150};
// Must equal the length of the fall, bounce and pause in dropBox: 0.8 + 0.15 + 0.05 = 1. The text,
// the light and the item are all timed by it.
constexpr float boxLandingSeconds = 1;
constexpr int cellsInView = 4;
constexpr float listHeight = 105;
constexpr float cellScale = 0.8f;

}  // namespace

ResultGachaThreeChooseOneLayer* ResultGachaThreeChooseOneLayer::create(int picksLeft, GachaList picked) {
    return makeAndSetUp<ResultGachaThreeChooseOneLayer>(picksLeft, std::move(picked));
}

void ResultGachaThreeChooseOneLayer::setup(int picksLeft, GachaList picked) {
    picksLeft_ = picksLeft;
    picked_ = std::move(picked);
    setupAnimate();
    info_ = place(EquipGachaContentInfo::create(), this, Anchor::MiddleBottom, {}, infoZ);

    // In front of everything and swallowing nothing, so that it also sees a touch that scrolls the list.
    const auto inspect = [this](const Touch& touch) {
        touchHandle(touch.location);
        return true;
    };
    const auto letGo = [this](const Touch&) { hideInfo(); };
    place(make<Node>(), this, Anchor::BottomLeft, {}, infoZ + 1)
        ->addTouchListener(
            {.onBegan = inspect, .onMoved = inspect, .onEnded = letGo, .onCancelled = letGo, .swallows = false});
}

void ResultGachaThreeChooseOneLayer::setupAnimate() {
    roomFlicker_ = repeatForever(animate(frameNames("trade/bg_trade_%02d.png", 0, 2), 0.2f));
    boxOpening_ = animate(frameNames("trade/trade_box_%02d.png", 0, 3), 0.1f);
}

// Two left and none picked gives the cards alone; one left and one picked, the cards with the
// small list; none left and two picked, the full list; none left and one picked completes at once.
// With nothing picked the cards appear whatever picksLeft_ says.
void ResultGachaThreeChooseOneLayer::show() {
    if (picksLeft_ > 0 || picked_.empty()) {
        showChooseDialog();
        if (!picked_.empty()) showGachaGet(false);
    } else if (picked_.size() > 1) {
        showGachaGet(true);
    } else {
        notify(onComplete_);
    }
}

void ResultGachaThreeChooseOneLayer::showChooseDialog() {
    chooseDialog_ = placeSprite("select/result/bg_playerRank_process.png", this, Anchor::Middle, {});
    addCentredText(makeText(format(localized("RESULT_REWARD_GACHA_CHOOSE_ONE_TEXT"), picksLeft_), 26), chooseDialog_,
                   Anchor::MiddleBottom, 52);
    int column = 0;
    for (const RewardData& reward : dealGachaCards())
        addCard(reward, column++);
}

void ResultGachaThreeChooseOneLayer::addCard(const RewardData& reward, int column) {
    auto* card = Sprite::fromFrame("result/bg_choose_reward.png");
    const Size size = card->getContentSize();
    place(card, chooseDialog_, Anchor::TopLeft,
          {56 + (size.width + 48) * static_cast<float>(column), chooseDialog_->getHeight() - 35});
    auto* frame = placeSprite(iconFrame, card, Anchor::MiddleTop, size.at(Anchor::MiddleTop));
    auto* icon = placeSprite(reward.getIcon(), frame, Anchor::Middle, frame->getContentSize().middle());
    icons_.push_back({icon, reward});

    // Picks are granted only at the end of the flow, so the owned count does not know an item
    // picked a moment ago; without the search it could be marked as new twice.
    const bool pickedBefore = std::find(picked_.begin(), picked_.end(), reward.id) != picked_.end();
    if (GameManager::getInstance()->getGachaCount(reward.id) == 0 && !pickedBefore) addNewMarkAbove(icon);
    place(makeButton("result/btn_choose_get", [=, this] { choose(reward); }), card, Anchor::MiddleTop,
          {size.width / 2, -14});
}

// The reward is the button's own copy, so emptying icons_ does not touch it. The pick is reported
// without waiting for the animation, and as the item even when the card showed tickets.
void ResultGachaThreeChooseOneLayer::choose(const RewardData& reward) {
    playSound("menu_btn_click");
    chooseDialog_->setVisible(false);
    clearRecord();
    playDropAnimate(reward);
    notify(onPick_, totalGacha[reward.id]);
}

// With the offer taken off the record, the next pick has to deal new cards instead of the same
// three.
void ResultGachaThreeChooseOneLayer::clearRecord() {
    icons_.clear();
    ResultProgress::saveOfferedGacha({});
}

void ResultGachaThreeChooseOneLayer::playDropAnimate(const RewardData& reward) {
    auto* room = placeSprite("trade/bg_trade_00.png", this, Anchor::MiddleBottom, {});
    // Widens the room to the layer but never shrinks it: a layer of 640 scales a room of 480 by
    // 1.33 and leaves one of 800 at 1.
    room->setScale(std::max(getWidth() / room->getWidth(), 1.0f));
    room->run(roomFlicker_);
    dropBox(room, reward);

    auto* dialog = Sprite::fromFrame("dialog.png");
    place(dialog, room, Anchor::MiddleTop, {room->getWidth() / 2, -(dialog->getHeight() / 2 + 21)});
    run(after(boxLandingSeconds, [=, this] {
        addCentredText(makeText(format(localized("RESULT_GACAH_NAME_GET_TEXT"), reward.getName()), 25), dialog,
                       Anchor::MiddleTop, dialog->getHeight() - 21);
        addLeavingOk(dialog, 25, room, onPickShown_);
        if (reward.isTickets()) GameManager::getInstance()->announceTickets();
    }));
}

void ResultGachaThreeChooseOneLayer::dropBox(Sprite* room, const RewardData& reward) {
    constexpr float bounce = 10;
    constexpr float itemRise = 29;
    const float fall = getHeight();

    auto* box = placeSprite("trade/trade_box_00.png", room, Anchor::MiddleBottom, {room->getWidth() / 2, 95 + fall});
    // The box starts one layer height above its place, falls 10 too far and bounces back by 10, so
    // it comes to rest at 95 exactly.
    box->run(sequence(easeIn(moveBy(0.8f, {0, -fall - bounce}), 0.8f), easeOut(moveBy(0.15f, {0, bounce}), 0.3f),
                      delay(0.05f), boxOpening_));

    const float middle = box->getWidth() / 2;
    auto* item = placeSprite(reward.getIcon(), box, Anchor::MiddleBottom, {middle, box->getHeight() - itemRise});
    item->setVisible(false);
    // The item stays hidden until 0.1 seconds after the landing, then rises by itemRise until its
    // foot is level with the box's top edge.
    item->run(sequence(delay(boxLandingSeconds + 0.1f), showSelf(), moveBy(0.2f, {0, itemRise})));
    icons_.push_back({item, reward});

    addBoxLight(box, 14)->run(sequence(delay(boxLandingSeconds), soundAction("box_open"), burstAction()));
}

// The small frame hangs on chooseDialog_, which must exist by then and hides it at the choice; the
// full one stands alone and brings the OK that completes the layer.
void ResultGachaThreeChooseOneLayer::showGachaGet(bool full) {
    auto* frame = Sprite::fromFrame(full ? "frame_gacha_get_full.png" : "frame_gacha_get.png");
    if (full) {
        addChild(frame);
        addLeavingOk(frame, 15, frame, onComplete_);
    } else {
        place(frame, chooseDialog_, Anchor::MiddleTop, {chooseDialog_->getWidth() / 2, -42});
    }
    addCentredText(makeText(localized("RESULT_GACHA_ITEM_GET_ALREADY_TEXT"), 23, Color::Yellow), frame,
                   Anchor::MiddleTop, frame->getHeight() - 15);
    addPickedList(frame, full ? 91 : 0);
}

void ResultGachaThreeChooseOneLayer::addPickedList(Sprite* frame, float y) {
    const float width = frame->getWidth();
    const int count = static_cast<int>(picked_.size());
    auto* list = place(make<ListView>(Size{width * 0.9f, listHeight}, ScrollDirection::Horizontal), frame,
                       Anchor::BottomLeft, {width * 0.05f, y});

    // The row is filled up to four cells: two picks give two icons and two empty tiles, while six
    // give six cells, scrolling and arrows.
    for (int index = 0; index < std::max(count, cellsInView); ++index) {
        auto* cell = make<Node>();
        cell->setContentSize({list->getWidth() / cellsInView, listHeight});
        auto* tile = placeSprite(iconFrame, cell, Anchor::Middle, cell->getContentSize().middle());
        tile->setScale(cellScale);
        list->pushBackItem(cell);
        if (index >= count) continue;

        const RewardData reward = RewardData::asGranted(picked_[index]);
        auto* icon = placeSprite(reward.getIcon(), tile, Anchor::Middle, tile->getContentSize().middle());
        icon->setScale(cellScale);
        // The list goes along so that an icon scrolled out of its window does not answer to a
        // finger there.
        icons_.push_back({icon, reward, list});
    }

    list->setTouchEnabled(count > cellsInView);
    if (count <= cellsInView) return;
    placeSprite("quest/btn_arrow_l_off.png", frame, Anchor::MiddleLeft, {7, y + listHeight / 2});
    placeSprite("quest/btn_arrow_r_off.png", frame, Anchor::MiddleRight, {width - 7, y + listHeight / 2});
}

// The button keeps its own copy of next, so setting the member again later has no effect on it.
void ResultGachaThreeChooseOneLayer::addLeavingOk(Node* panel, float y, Node* leaving,
                                                  const std::function<void()>& next) {
    addOkButton(panel, y, [=, this] {
        leaving->setVisible(false);
        run(after(dialogGapSeconds, next));
    });
}

void ResultGachaThreeChooseOneLayer::touchHandle(Vec2 finger) {
    const auto isUnderFinger = [finger](const Node* node) {
        return node->isShown() && node->getWorldBox().contains(finger);
    };
    for (const auto& [icon, reward, window] : icons_) {
        if (!isUnderFinger(icon) || (window && !isUnderFinger(window))) continue;
        info_->updateInfo(reward.type, reward.id, reward.count);
        // The finger is in world coordinates, while the info box is placed within this layer.
        info_->setPosition(convertToNodeSpace(finger) + infoAboveFinger);
        if (!info_->checkShowing()) info_->show();
        return;
    }
    hideInfo();
}

void ResultGachaThreeChooseOneLayer::hideInfo() {
    if (info_->checkShowing()) info_->hide();
}

}  // namespace dunmarrow
