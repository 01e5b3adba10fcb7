/*
 * Plays a draw from the payment to the moment the buttons work again. playTradeDropAnimate() locks
 * the room, takes the diamonds, clears the stage and drops one box or ten. Boxes, reward icons,
 * sounds and the closing message run side by side on delays of their own, and none waits for
 * another. A change to one delay therefore has to be matched in the others. announce() ends the
 * draw.
 */
#include "framework/Game.h"
#include "game/state/GameManager.h"
#include "screens/menus/base/BaseMenuLayer.h"
#include "screens/menus/collection/EquipGachaContentInfo.h"
#include "screens/menus/collection/TreasureParts.h"
#include "screens/menus/shop/DiamondCounter.h"
#include "screens/menus/shop/GachaBox.h"
#include "screens/menus/shop/TradeRoomLayer.h"

namespace dunmarrow {
namespace {

/// The ten boxes stand in three rows.
struct BoxRow {
    // The counts must add up to the ten boxes that the big draw pays for: 4 + 3 + 3.
    int boxes;
    float indent;
    float y;
    // A lower row stands nearer and must cover those behind it: y 17 has z 300, y 56 has 250 and y
    // 85 has 200.
    int z;
};
constexpr BoxRow boxRows[] = {{4, 0, 56, 250}, {3, 57, 17, 300}, {3, 57, 85, 200}};

/// An icon that tells where it is being held.
class RewardIcon : public Button {
public:
    RewardIcon(const std::string& picture, std::function<void(Vec2)> onHold)
        : Button(picture, picture, picture), onHold_(std::move(onHold)) {}

private:
    void touchBegan(const Touch& touch) override {
        Button::touchBegan(touch);
        onHold_(touch.location);
    }

    std::function<void(Vec2)> onHold_;
};

}  // namespace

void TradeRoomLayer::setup_tradeBoxAnimate() {
    lightsAnimation_ = animate(frameNames("trade/bg_trade_%02d.png", 0, 2), 0.2f);
    lidAnimation_ = animate(frameNames("trade/trade_box_%02d.png", 0, 3), 0.1f);
}

float TradeRoomLayer::tutorailOpenBox() {
    playTradeDropAnimate(1);
    // A single draw gives the buttons back after 0.8 + 1 = 1.8 seconds, so this wait ends half a
    // second later.
    return 2.3f;
}

void TradeRoomLayer::playTradeDropAnimate(int boxes) {
    BaseMenuLayer::playBtnClickSound();
    for (Button* button : {oneDrawButton_, tenDrawButton_}) {
        button->setVisible(false);
        // The price text is a child of its button and goes with this; buildDialog() makes it anew
        // when the room is next shown.
        button->removeAllChildren();
    }
    // Stays off until announce() ends the draw, so that a tap on it cannot empty the room while
    // boxes are falling.
    closeButton_->setEnabled(false);
    setMessage("");
    pay(boxes * diamondsPerBox);
    setUpTrade();
    boxes == 1 ? dropOneBox() : dropTenBoxes();
}

// Does not test the balance; for the buttons, checkDiamondEnough() has done so beforehand.
void TradeRoomLayer::pay(int price) {
    GameManager* game = GameManager::getInstance();
    // Must read the balance before deductDiamon() lowers it: with 35 diamonds and a price of 10,
    // the counter runs from 35 to 25.
    diamonds_->count(game->getDiamon(), game->getDiamon() - price);
    diamonds_->playDeductDiamond(price);
    game->deductDiamon(price);
}

void TradeRoomLayer::setUpTrade() {
    clearRoom();
    const Vec2 middle{boxArea_->getWidth() / 2, 0};
    Sprite* lights = placeSprite("trade/bg_trade_00.png", boxArea_, Anchor::MiddleBottom, middle, 1);
    lights->setScale(roomScale());
    lights->setVisible(false);
    lights->run(repeatForever(lightsAnimation_));
    // The lights already flicker unseen, and appear as a single box ends its fall.
    lights->run(sequence(delay(0.8f), showSelf()));
}

/// The box falls from above the screen to a little below `position`, bounces up to it and bursts open.
Sprite* TradeRoomLayer::addBox(Vec2 anchor, Vec2 position, int z, float fallSeconds, float bounceAt) {
    constexpr float bounce = 10;
    const float drop = Game::SCREEN_SIZE.y;
    Sprite* box = placeSprite(boxPicture, boxArea_, anchor, position + Vec2{0, drop}, z);
    Sprite* light = addBoxLight(box, 14);
    // Falls 10 further than it was raised, so that the later lift of 10 ends exactly at
    // `position`. `fallSeconds` must not exceed `bounceAt`, or the two moves would overlap.
    box->run(easeIn(moveBy(fallSeconds, {0, -drop - bounce}), 0.8f));
    // The lid opens 0.15 + 0.05 seconds after `bounceAt`: at 1.0 for one box, in time with its
    // sound, and at 1.1 for ten.
    box->run(sequence(delay(bounceAt), easeOut(moveBy(0.15f, {0, bounce}), 0.3f), delay(0.05f),
                      spawn(lidAnimation_, targeted(light, burstAction()))));
    return box;
}

void TradeRoomLayer::dropOneBox() {
    const GachaBox content = randomBox();
    const Vec2 spot{boxArea_->getWidth() / 2, 95};
    const Sprite* box = addBox(Anchor::MiddleBottom, spot, 200, 0.8f, 0.8f);
    addRewardIcon(content, spot + Vec2{0, box->getHeight()}, 300, 1.1f);
    run(after(1.0f, [this] { playBoxOpen(1); }));
    announce(0.8f, format(localizedForLesson("TRADE_ROOM_SHOW_ONE_TEXT"), content.text), content.tickets > 0);
}

void TradeRoomLayer::dropTenBoxes() {
    const Size box = pictures().frame(boxPicture).size;
    bool gaveTickets = false;
    for (const BoxRow& row : boxRows) {
        Vec2 spot{Game::SCREEN_CENTER.x - 217.5f + row.indent, row.y};
        for (int i = 0; i < row.boxes; ++i, spot.x += box.width + 45) {
            const GachaBox content = randomBox();
            // The falls last 0.5, 0.6 or 0.7 seconds, so the boxes land unevenly, yet all of them
            // bounce together at 0.9.
            addBox(Anchor::BottomLeft, spot, row.z, static_cast<float>(5 + randomBelow(3)) / 10, 0.9f);
            addRewardIcon(content, spot + box.at(Anchor::MiddleTop), row.z, 1.3f);
            gaveTickets = gaveTickets || content.tickets > 0;
        }
    }
    run(after(1.5f, [this] { playBoxOpen(3); }));
    announce(1.3f, localized("TRADE_ROOM_SHOW_TEN_TEXT"), gaveTickets);
}

void TradeRoomLayer::addRewardIcon(const GachaBox& content, Vec2 position, int z, float riseAt) {
    constexpr Vec2 rise{0, 29};
    // `content` refers to a local of the caller, but [=] copies the box itself, so the icon can
    // still tell its reward after that function has returned.
    auto* icon = make<RewardIcon>(content.icon, [=, this](Vec2 finger) { touchHandle(content.reward(), finger); });
    place(icon, boxArea_, Anchor::MiddleBottom, position - rise, z);
    icon->setScale(0.7f);
    icon->setOpacity(0);
    // Unseen until `riseAt`, the icon must not answer a touch before it has risen out of the box.
    icon->setEnabled(false);
    icon->onTouch([this](TouchEvent event) {
        const bool lifted = event == TouchEvent::Ended || event == TouchEvent::Cancelled;
        if (lifted && rewardInfo_->checkShowing()) rewardInfo_->hide();
    });

    // Stays empty unless the item is new; the mark then appears only after the icon has come to
    // rest.
    ActionPtr markAsNew;
    if (content.isNew) {
        Sprite* mark = addNewMarkAbove(icon);
        mark->setOpacity(0);
        markAsNew = targeted(mark, fadeIn(0.1f));
    }
    icon->run(sequence(delay(riseAt), fadeIn(0), moveBy(0.2f, rise), call([=] { icon->setEnabled(true); }), markAsNew));
}

/// Shows the message after `seconds`, and hands the room back to the player a second later.
void TradeRoomLayer::announce(float seconds, const std::string& message, bool gaveTickets) {
    run(sequence(after(seconds, [=, this] { setMessage(message); }), after(1, [=, this] {
                     if (gaveTickets) GameManager::getInstance()->announceTickets();
                     // Brings back the draw buttons, locked where the remaining diamonds no longer
                     // suffice.
                     checkDiamondEnough();
                     closeButton_->setEnabled(true);
                 })));
}

void TradeRoomLayer::playBoxOpen(int times) {
    run(repeat(sequence(soundAction("box_open"), delay(0.3f)), times));
}

void TradeRoomLayer::touchHandle(const rewardData& reward, Vec2 finger) {
    // While one reward is shown, a second finger on another icon changes nothing.
    if (rewardInfo_->checkShowing()) return;
    rewardInfo_->updateInfo(reward.kind, reward.id, reward.tickets);
    rewardInfo_->setPosition(convertToNodeSpace(finger) + Vec2{0, 120});
    rewardInfo_->show();
}

}  // namespace dunmarrow
