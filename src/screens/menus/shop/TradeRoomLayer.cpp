/*
 * Builds the trade room and its idle scene, and decides which draws the player can pay for. show()
 * throws the old room away, runs setup() again, starts the belts and tests the balance, so
 * pointers to the room's parts hold only until the next show(). The boxes, belts and lights live
 * in boxArea_, which clearRoom() empties whenever the scene changes. The dialog, the counter and
 * the reward panel lie outside it and outlast a draw.
 */
#include "screens/menus/shop/TradeRoomLayer.h"

#include <algorithm>

#include "engine/graphics/DrawNode.h"
#include "engine/text/RichText.h"
#include "framework/Game.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"
#include "screens/menus/base/BaseMenuLayer.h"
#include "screens/menus/base/MenuParts.h"
#include "screens/menus/collection/EquipGachaContentInfo.h"
#include "screens/menus/collection/ItemPictures.h"
#include "screens/menus/collection/TreasureParts.h"
#include "screens/menus/shop/DiamondCounter.h"

namespace dunmarrow {
using namespace GameConstant;
namespace {

constexpr int rewardInfoZ = 100;
constexpr int screenBlockerZ = 10300;
constexpr float fontSize = 24;

/// Two endless belts show every item, half of them each.
constexpr int beltLength = GACHA_TOTAL / 2;
enum BeltDirection { Leftward = -1, Rightward = 1 };

// Shuffles while filling: each item goes to the end and then changes places with a random one up
// to and including itself. With {0, 1} filled, item 2 makes {0, 1, 2}, and a random 0 turns that
// into {2, 1, 0}.
std::array<HeroGacha, GACHA_TOTAL> shuffledItems() {
    std::array<HeroGacha, GACHA_TOTAL> items{};
    for (HeroGacha item : each(GACHA_TOTAL)) {
        items[item] = item;
        std::swap(items[item], items[randomBelow(item + 1)]);
    }
    return items;
}

/// Takes an icon that has left the room round to the start of its belt.
void initAnimateRefresh(Node* icon, BeltDirection direction) {
    // The anchor is the icon's trailing edge, left on the rightward belt and right on the leftward
    // one, so the test holds only once the whole icon is out.
    const float x = icon->getPositionX();
    const bool hasLeft = direction == Rightward ? x >= icon->getParent()->getWidth() : x <= 0;
    // Moves back by one whole belt, which keeps the spacing. With 20 icons 100 wide, a rightward
    // icon at 770 goes to -1230, and a leftward one at -5 goes to 1995.
    if (hasLeft) icon->setPositionX(x - icon->getWidth() * static_cast<float>(beltLength * direction));
}

void addBeltIcon(Node* room, HeroGacha item, int slot, BeltDirection direction) {
    Sprite* icon = Sprite::fromFrame(gachaSpritePath(item));
    const auto [width, height] = icon->getContentSize();
    const bool upper = direction == Rightward;
    // Measured from the room's top to the icon's middle: for a height of 80, the upper belt lies
    // at 50 and the lower at 112.5. At scale 0.7 the icons are 56 high, so the belts do not touch.
    const float depth = (height / 2 + 10) * (upper ? 1 : 2.25f);
    place(icon, room, upper ? Anchor::MiddleLeft : Anchor::MiddleRight,
          {width * static_cast<float>(slot), room->getHeight() - depth});
    icon->setScale(0.7f);
    // Items the player has not unlocked pass by as black shapes.
    if (!GameManager::getInstance()->isGachaUnlocked(item)) icon->setColor(Color::Black);
    // Looks for the room's edge after each step of 10, so an icon can overshoot it by less than
    // one step before it is taken round.
    icon->run(
        repeatForever(sequence(moveBy(0.1f, {10 * direction, 0}), call([=] { initAnimateRefresh(icon, direction); }))));
}

}  // namespace

void TradeRoomLayer::setup() {
    addShade(this);
    Sprite* background = placeSprite("trade/bg_trade.png", this, Anchor::Middle, {});
    buildRoom(background);
    buildDialog(background);
    rewardInfo_ = place(EquipGachaContentInfo::create(), this, Anchor::Middle, {}, rewardInfoZ);
    screenBlocker_ = addTouchBlocker(this, screenBlockerZ);
    // Off until a caller of screenBlockShowable() wants touches held back.
    screenBlockShowable(false);
    setup_tradeBoxAnimate();
    // Needs boxArea_, so it has to follow buildRoom().
    hide();
}

// Never shrinks the pictures: a screen 1024 wide gives 1.33, one 640 wide gives 1.
float TradeRoomLayer::roomScale() {
    return std::max(1.0f, Game::SCREEN_SIZE.x / roomWidth);
}

void TradeRoomLayer::buildRoom(Node* background) {
    const Size size{Game::SCREEN_SIZE.x, 352 * roomScale()};
    boxArea_ = place(make<Node>(), background, Anchor::MiddleBottom,
                     {background->getWidth() / 2, background->getHeight() / 2});
    boxArea_->setContentSize(size);

    // The background's centre is the layer's origin and the floor of boxArea_, so this puts the
    // counter 15 in from the area's left edge and 15 above its top.
    diamonds_ = place(make<DiamondCounter>(), this, Anchor::BottomLeft, {15 - size.width / 2, size.height + 15});
    diamonds_->showAmount(GameManager::getInstance()->getDiamon());
}

void TradeRoomLayer::clearRoom() {
    boxArea_->removeAllChildren();
    placeSprite("trade/bg_trade_idle.png", boxArea_, Anchor::MiddleBottom, {boxArea_->getWidth() / 2, 0})
        ->setScale(roomScale());
}

void TradeRoomLayer::buildDialog(Node* background) {
    dialog_ = placeSprite("dialog.png", background, Anchor::MiddleBottom, {background->getWidth() / 2, 36});
    // After show() has removed the old dialog, this still points to its text, which setMessage()
    // would try to discard.
    message_ = nullptr;
    setMessage(localizedForLesson("TRADE_ROOM_INIT_TEXT"));
    oneDrawButton_ = addDrawButton(1, 108, "TRADE_ROOM_INIT_DIAMOND_ONE_TEXT");
    tenDrawButton_ = addDrawButton(bigDraw, 321, "TRADE_ROOM_INIT_DIAMOND_TEN_TEXT");
    closeButton_ = addCloseButton(dialog_, [this] { onCLickCloseTrade(); });
}

Button* TradeRoomLayer::addDrawButton(int boxes, float x, const std::string& priceKey) {
    // The number has two digits: "trade/btn_trade01" for one box, "trade/btn_trade10" for ten.
    const std::string stem = format("trade/btn_trade%02d", boxes);
    Button* button = makeButton(stem, [=, this] { playTradeDropAnimate(boxes); });
    button->loadTextureDisabled(stem + "_lock.png");
    place(button, dialog_, Anchor::BottomLeft, {x, 19});
    const Vec2 above{button->getWidth() / 2, button->getHeight() + 40};
    place(richTextHandle(localized(priceKey), fontSize), button, Anchor::MiddleTop, above);
    return button;
}

std::string TradeRoomLayer::localizedForLesson(const std::string& key) {
    // In the tutorial, "TRADE_ROOM_INIT_TEXT" becomes "TUTORIAL_TRADE_ROOM_INIT_TEXT", so each key
    // passed here needs both texts.
    return localized(CurrentGameManager::getInstance()->checkInTutorial() ? "TUTORIAL_" + key : key);
}

void TradeRoomLayer::setMessage(const std::string& text) {
    discard(message_);
    message_ = place(richTextHandle(text, fontSize), dialog_, Anchor::TopLeft, {26, dialog_->getHeight() - 24});
}

void TradeRoomLayer::playInitAnimate() {
    constexpr float doorstep = 40;
    const float width = boxArea_->getWidth();
    clearRoom();

    // The hero looks in from below, cut off by a black band.
    placeSprite("char/00_back.png", boxArea_, Anchor::MiddleBottom, {width / 2 + 4, -doorstep / 2}, 400);
    // The hero starts 20 below the floor and the band reaches from 40 below up to the floor, so it
    // hides the lowest 20 of the picture.
    auto* band = place(make<DrawNode>(), boxArea_, Anchor::BottomLeft, {0, -doorstep}, 401);
    band->drawRect({{}, {width, doorstep}}, Color::Black, 1, Color::Black);

    // The first half goes to the upper belt and the second to the lower, so no item shows twice;
    // all of them show only if GACHA_TOTAL is even.
    const auto items = shuffledItems();
    for (int slot = 0; slot < beltLength; ++slot) {
        addBeltIcon(boxArea_, items[slot], slot, Rightward);
        addBeltIcon(boxArea_, items[beltLength + slot], slot, Leftward);
    }
    placeSprite(boxPicture, boxArea_, Anchor::MiddleBottom, {width / 2, 56}, 100)
        ->run(repeatForever(sequence(rattleAction(10), delay(0.16f))));
}

void TradeRoomLayer::show() {
    // Sounds and messages of a draw run on the layer itself, so removing the children would not
    // end them.
    stopAllActions();
    removeAllChildren();
    setup();
    playInitAnimate();
    checkDiamondEnough();
    // Has to come after setup(), which ends by hiding the layer.
    setVisible(true);
}

void TradeRoomLayer::hide() {
    setVisible(false);
    // Or the belts would run on unseen for the rest of the stage.
    boxArea_->removeAllChildren();
}

void TradeRoomLayer::checkDiamondEnough() {
    const TrillionNumber diamonds = GameManager::getInstance()->getDiamon();
    for (auto [button, boxes] : {std::pair{oneDrawButton_, 1}, {tenDrawButton_, bigDraw}}) {
        // With 25 diamonds, one box at 10 can be bought and ten at 100 cannot.
        const int price = boxes * diamondsPerBox;
        // A draw hides both buttons; this is what brings them back.
        button->setVisible(true);
        button->setEnabled(diamonds >= price);
    }
}

void TradeRoomLayer::onCLickCloseTrade() {
    notify(refreshShop_);
    BaseMenuLayer::playDisableSound();
    hide();
}

}  // namespace dunmarrow
