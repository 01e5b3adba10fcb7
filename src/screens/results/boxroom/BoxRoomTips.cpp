/*
 * Explains the room in two pages, each a panel with an OK button over a darkened screen.
 * firstTimeOpenTips() opens a page; tipsClose() shrinks it away and either goes on to the second
 * page or ends the tips. The touch blocker stays through both pages, while the shade is swapped on
 * the second for one with windows in it.
 */
#include "screens/results/boxroom/BoxRoomTips.h"

#include "engine/graphics/ClippingNode.h"
#include "framework/storage/DataManager.h"
#include "framework/ui/Ui.h"
#include "framework/widgets/SmartText.h"
#include "game/state/GameManager.h"
#include "screens/menus/base/BaseMenuLayer.h"
#include "screens/menus/base/MenuParts.h"
#include "screens/results/boxroom/BoxRoomDialog.h"

namespace dunmarrow {

namespace {

constexpr auto tipsDueKey = "USER_FIRST_TIME_OPEN_BOXROOM";
constexpr int collectionMenu = 2;
constexpr int shadeDepth = -1;

void addWindow(Node* stencil, Vec2 anchor, Vec2 position, Size size) {
    place(Sprite::fromFile("black.png"), stencil, anchor, position)->setContentSize(size);
}

}  // namespace

bool BoxRoomTips::areDue() {
    // True until the second page has been closed, so tips broken off earlier start anew the next
    // time.
    return DataManager::getInstance()->loadData(tipsDueKey, true);
}

BoxRoomTips::BoxRoomTips(Rect keyRow, std::function<void()> onRead) : keyRow_(keyRow), onRead_(std::move(onRead)) {
    shade_ = addBackdrop(this, backdropOpacity, shadeDepth);
    blocker_ = addTouchBlocker(this);
    firstTimeOpenTips(WhatBoxesHold);
}

void BoxRoomTips::firstTimeOpenTips(Page page) {
    if (page == WhereToLook) boxRoomKeyGuide();

    Sprite* panel = placeSprite(BoxRoomDialog::plainFrame, this, Anchor::MiddleBottom, {});
    const Size size = panel->getContentSize();
    SmartText* text = fitInto(makeText(localized("BOX_ROOM_TIPS", page), 24), {size.width * 0.9f, 96});
    place(spaceLines(text), panel, Anchor::MiddleTop, {size.width / 2, size.height - 24});

    Button* ok = place(makeButton("select/result/btn_ok"), panel, Anchor::MiddleBottom, {size.width / 2, 22});
    ok->onClick([=, this] {
        // A second tap on the first page would schedule the next one twice.
        ok->setEnabled(false);
        tipsClose(page, panel);
    });
    panel->setScale(0);
    panel->run(popInAction(0.2f));
}

void BoxRoomTips::tipsClose(Page page, Node* panel) {
    playSound("menu_btn_click");
    panel->run(sequence(BoxRoomDialog::closeAction(), removeSelf()));
    // The panel takes 0.25 seconds to shrink, so the second page opens 0.15 seconds after it is
    // gone.
    if (page == WhatBoxesHold) return run(after(0.4f, [this] { firstTimeOpenTips(WhereToLook); }));

    discard(shade_);
    discard(blocker_);
    DataManager::getInstance()->saveData(tipsDueKey, false);
    notify(onRead_);
}

void BoxRoomTips::boxRoomKeyGuide() {
    const Button* footerButton = GameManager::getInstance()->getMenuLayers().at(collectionMenu)->getLinkButton();
    const Rect button = footerButton->getWorldBox();
    const Vec2 buttonFoot = convertToNodeSpace({button.middle().x, button.bottom()});

    auto* windows = make<Node>();
    addWindow(windows, Anchor::BottomLeft, convertToNodeSpace(keyRow_.origin), keyRow_.size);
    addWindow(windows, Anchor::MiddleBottom, buttonFoot, button.size * 1.1f);
    auto* spotlight = make<ClippingNode>(windows);
    // Inverted, the backdrop is drawn everywhere but inside the windows. The windows, the
    // spotlight and the new shade sit at this node's origin, so its coordinates hold for them too.
    spotlight->setInverted(true);
    addBackdrop(spotlight);

    // The plain shade would darken the windows as well.
    discard(shade_);
    shade_ = place(make<Node>(), this, Anchor::Middle, {}, shadeDepth);
    shade_->addChild(spotlight);
    // The real button lies under the room's own dimming.
    placeSprite(footerButton->getNormalName(), shade_, Anchor::MiddleBottom, buttonFoot);
}

}  // namespace dunmarrow
