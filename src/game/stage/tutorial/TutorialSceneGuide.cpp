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
/// How far left of a priced button's middle the hand points from below, as a share of the button's width.
constexpr float pricedHandShift = 0.25f;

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
        case SHOP_TYPE_PARTY: return highlight(party_->getLevelUpButton(static_cast<CharacterType>(row)), true);
        case SHOP_TYPE_SKILL: return highlight(skills_->getSkillUpButton(row), true);
        case SHOP_TYPE_SHOP: return highlight(shop_->getPurchaseButton(row));
        default: return;
    }
}

/// Every menu has its close button where the party's is.
void TutorialScene::showMenuCloseCanClick() {
    highlight(party_->getCloseButton());
}

void TutorialScene::showBoxRoomCanClick() {
    highlight(tradeRoom_->getOneDrawButton(), true);
}

void TutorialScene::showBoxRoomCloseClick() {
    highlight(tradeRoom_->getCloseButton());
}

void TutorialScene::highlight(const Button* target, bool priced) {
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
    Sprite* hand = playTouchGudie(priced);
    if (priced && hand) {
        // The glove turns its back to the price at the top right of the row below.
        hand->setFlippedX(true);
        hand->setPositionX(middle.x - guideStencil_->getBoundingBox().size.width * pricedHandShift);
    }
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
    pointAt(board_->getPosition() + Vec2{-40, 130}, {162, 100});
}

void TutorialScene::pointAt(Vec2 middle, Size hole) {
    Node* stencil = createHeartNode(hole);
    stencil->setPosition(middle);
    setupGuideBg();
    createfingerBlockClipping(stencil);
    Sprite* hand = playTouchGudie(true);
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

Sprite* TutorialScene::playTouchGudie(bool below) {
    if (!guideClipping_) return nullptr;

    const Vec2 middle = guideClipping_->getStencil()->getPosition();
    const Vec2 toEdge{0, guideStencil_->getBoundingBox().size.height / 2};
    Sprite* hand = placeSprite("tutorial/obj_hand.png", this, below ? Anchor::MiddleTop : Anchor::MiddleBottom,
                               below ? middle - toEdge : middle + toEdge, StageDepth::guideHand);
    hand->setFlippedY(!below);
    hand->run(bobAction(0.1f, -10));
    return hand;
}

void TutorialScene::afterGuideShowLog(Sprite* hand) {
    hand->removeFromParent();
    discard(guideClipping_);
    notify(tutorialMenuShowCallBack_);
}

}  // namespace dunmarrow
