#include "engine/graphics/ClippingNode.h"
#include "framework/Game.h"
#include "game/stage/bars/HeaderMainUI.h"
#include "game/stage/board/Panel.h"
#include "game/stage/scene/StageLayout.h"
#include "game/stage/tutorial/TutorialScene.h"
#include "game/state/GameManager.h"
#include "screens/menus/party/PartyMenuLayer.h"
#include "screens/menus/party/SkillMenuLayer.h"
#include "screens/menus/shop/ShopMenuLayer.h"
#include "screens/menus/shop/TradeRoomLayer.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

/// A button's hole, as a multiple of the button.
constexpr float holeScale = 1.1f;
constexpr float pointingSeconds = 2;
/// How far the fingertip dips into the hole and back, in points, every 0.2 s.
constexpr float handDip = 10;

/// How the hand stands on each side of the hole, by HandSide. The picture points up, and turns clockwise.
struct HandPose {
    Vec2 toward;  ///< The way that the finger points.
    float degrees;
    bool mirrored;  ///< So that a glove turned upside down keeps its thumb on the left.
};
constexpr HandPose handPoses[]{
    {.toward = {0, -1}, .degrees = 180, .mirrored = true},
    {.toward = {0, 1}, .degrees = 0, .mirrored = false},
    {.toward = {-1, 0}, .degrees = -90, .mirrored = false},
};

/// The place in the game manager's list of menus, by ShopType. The two collections share a screen.
constexpr int menuPlaces[]{0, 1, 2, 2, 3};

}  // namespace

// ---- Buttons to tap

void TutorialScene::showMenuCanClick(ShopType menu) {
    const int menuPlace = menuPlaces[menu];
    game_->setMenuEnableTouch(true, menuPlace);
    highlight(game_->getMenuLayers()[menuPlace]->getLinkButton());
}

void TutorialScene::showMenuBtnCanClick(ShopType menu, int row) {
    switch (menu) {
        // A row's price stands above its button and the next row's button below it, and nothing to the right.
        case SHOP_TYPE_PARTY:
            return highlight(party_->getLevelUpButton(static_cast<CharacterType>(row)), HandSide::Right);
        case SHOP_TYPE_SKILL: return highlight(skills_->getSkillUpButton(row), HandSide::Right);
        case SHOP_TYPE_SHOP: return highlight(shop_->getPurchaseButton(row));
        default: return;
    }
}

/// Every menu has its close button where the party's is, under the header's buttons. Below it lies only the frame.
void TutorialScene::showMenuCloseCanClick() {
    highlight(party_->getCloseButton(), HandSide::Below);
}

void TutorialScene::showBoxRoomCanClick() {
    highlight(tradeRoom_->getOneDrawButton(), HandSide::Below);
}

void TutorialScene::showBoxRoomCloseClick() {
    highlight(tradeRoom_->getCloseButton());
}

void TutorialScene::highlight(const Button* target, HandSide side) {
    if (!target) return;
    if (!menuBlocker_) menuBlocker_ = addTouchBlocker(this, StageDepth::entryBlocker);

    const Vec2 middle = target->convertToWorldSpace(target->getContentSize().middle());
    Node* stencil = createClickNode(target->getNormalName());
    stencil->setPosition(middle);
    setupGuideBg();
    createfingerBlockClipping(stencil);

    // The copy shows only while it is pressed: at rest it would hide the price that is written on the real button.
    auto* copy = make<Button>(target->getNormalName(), target->getPressedName(), target->getDisabledName());
    copy->getNormalSprite()->setOpacity(0);
    place(copy, this, Anchor::Middle, middle, StageDepth::guideButton);
    Sprite* hand = playTouchGudie(side);
    copy->onClick([=, this] { checkIsClickButton(copy, hand); });
}

void TutorialScene::checkIsClickButton(Button* copy, Sprite* hand) {
    copy->removeFromParent();
    afterGuideShowLog(hand);
}

// ---- Things to look at

void TutorialScene::playHeartGuide() {
    pointAt({header_->getPosition().x + 217, Game::SCREEN_SAFE_TOP - 25.5f}, {113, 54});
}

void TutorialScene::playCoffinGuide() {
    // The hole holds the coffins' two cells, from the foot of their row, 80 over the board's middle, to 20 over its
    // top: our coffins stand 12 over the foot of their cells (`Block::itemOffset`) and show from 19 to 90 over it.
    // Raised by 15, the hole would leave the foot of their cells in the shade and pass 4 under the coffins' feet.
    pointAt(board_->getPosition() + Vec2{-40, 130}, {162, 100});
}

void TutorialScene::pointAt(Vec2 middle, Size hole) {
    Node* stencil = createHeartNode(hole);
    stencil->setPosition(middle);
    setupGuideBg();
    createfingerBlockClipping(stencil);
    Sprite* hand = playTouchGudie(HandSide::Below);
    run(after(pointingSeconds, [=, this] { afterGuideShowLog(hand); }));
}

// ---- The guide's parts

void TutorialScene::setupGuideBg() {
    discard(guideBackground_);
    guideBackground_ = make<Node>();
    addBackdrop(guideBackground_.get());
    addTouchBlocker(guideBackground_.get());
}

Node* TutorialScene::createClickNode(const std::string& frame) {
    auto* stencil = make<Node>();
    guideStencil_ = placeSprite(frame, stencil, Anchor::Middle, {});
    guideStencil_->setScale(holeScale);
    return stencil;
}

Node* TutorialScene::createHeartNode(Size size) {
    auto* stencil = make<Node>();
    guideStencil_ = place(Sprite::fromFile("black.png"), stencil, Anchor::Middle, {});
    guideStencil_->setContentSize(size);
    return stencil;
}

void TutorialScene::createfingerBlockClipping(Node* stencil) {
    discard(guideClipping_);
    guideClipping_ = make<ClippingNode>(stencil);
    guideClipping_->setInverted(true);
    guideClipping_->addChild(guideBackground_.get());
    addChild(guideClipping_, StageDepth::guide);
}

/// At rest the fingertip touches the hole's edge, and it only ever dips into the hole.
Sprite* TutorialScene::playTouchGudie(HandSide side) {
    if (!guideClipping_) return nullptr;

    const HandPose& pose = handPoses[static_cast<int>(side)];
    const Vec2 middle = guideClipping_->getStencil()->getPosition();
    const Size hole = guideStencil_->getBoundingBox().size;
    const Vec2 toEdge{pose.toward.x * hole.width / 2, pose.toward.y * hole.height / 2};
    Sprite* hand =
        placeSprite("tutorial/obj_hand.png", this, Anchor::MiddleTop, middle - toEdge, StageDepth::guideHand);
    hand->setRotation(pose.degrees);
    hand->setFlippedX(pose.mirrored);
    hand->run(bobAction(0.1f, pose.toward * handDip));
    return hand;
}

void TutorialScene::afterGuideShowLog(Sprite* hand) {
    hand->removeFromParent();
    discard(guideClipping_);
    notify(tutorialMenuShowCallBack_);
}

}  // namespace dunmarrow
