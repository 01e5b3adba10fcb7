/*
 * Gives the menu screens their common frame: background, close button, tabs, alerts, a dialog and
 * the link to a button on the bar. A menu opens in show and closes in hide, and both keep the look
 * of the linked button in step with the menu. The menu's content sits in container_, apart from
 * the blocker and the backdrop, so that it can pop in while those stay still. Alerts are added to
 * the menu's parent instead, while the dialog belongs to the background.
 */
#include "screens/menus/base/BaseMenuLayer.h"

#include <algorithm>

#include "framework/Game.h"
#include "framework/widgets/SmartText.h"
#include "game/state/GameManager.h"
#include "screens/menus/base/BaseDialogLayer.h"
#include "screens/menus/base/MenuParts.h"

namespace dunmarrow {
namespace {

constexpr int dialogZ = 100;
/// Alerts stand in the stage scene: their blocker at this z, and they right above it.
constexpr int customAlertZ = 20000;
// Higher than customAlertZ, so a message opened over a custom alert covers it.
constexpr int messageAlertZ = 99999;

/// A touch blocker with holes in it.
class Sieve : public Widget {
public:
    explicit Sieve(std::function<bool(Vec2)> blocks) : blocks_(std::move(blocks)) { setTouchEnabled(true); }
    bool hitTest(Vec2 world) const override { return blocks_(world); }

private:
    std::function<bool(Vec2)> blocks_;
};

const char* tabPicture(int tab, bool selected) {
    if (tab == 0) return selected ? "tab_left_on.png" : "tab_left_off.png";
    return selected ? "tab_right_on.png" : "tab_right_off.png";
}

}  // namespace

void BaseMenuLayer::setup() {
    game_ = GameManager::getInstance();
    // The test is made anew for each touch, so later changes to menuType_ or to the linked buttons
    // count at once.
    blocker_ = make<Sieve>([this](Vec2 world) { return blocksTouchAt(world); });
    addChild(blocker_);
    backdrop_ = addBackdrop(this);
    container_ = make<Node>();
    addChild(container_, 1);
    background_ = placeSprite(backgroundName_, container_, Anchor::Middle, {});
    closeButton_ = addCloseButton(background_, [this] { onClickHide(); });
}

// A pop-up stops every touch. Other menus let one through if the bar button of any registered menu
// would take it; menus without such a button are passed over.
bool BaseMenuLayer::blocksTouchAt(Vec2 world) const {
    if (menuType_ == GameConstant::MENU_TYPE_POP_UP) return true;
    // The bars lie under the menus, yet their buttons are what switches from one menu to another.
    return std::ranges::none_of(game_->getMenuLayers(), [=](const BaseMenuLayer* menu) {
        const Button* barButton = menu->getLinkButton();
        return barButton && barButton->wouldTake(world);
    });
}

void BaseMenuLayer::disableBlackBlock() {
    blocker_->setVisible(false);
    backdrop_->setVisible(false);
}

void BaseMenuLayer::show(bool instant) {
    // The instant way skips the bar button, the switch of menus and the animation.
    if (instant) {
        container_->setVisible(true);
    } else if (isVisible()) {
        return;
    } else if (linkButton_) {
        const bool replacesAnother = game_->bottomLayerSwitch(this);
        // Only now: the screen that has just closed may share the button.
        linkButtonSwitch(true);
        // When one menu takes the place of another, it appears without the animation.
        if (!replacesAnother) popIn(container_);
    } else if (menuType_ == GameConstant::MENU_TYPE_POP_UP) {
        popIn(container_);
    }
    setVisible(true);
}

void BaseMenuLayer::hide() {
    // Needed for more than speed: bar buttons can be shared, and hiding a closed menu would
    // otherwise reset the button of the one that is open.
    if (!isVisible()) return;
    linkButtonSwitch(false);
    setVisible(false);
}

void BaseMenuLayer::onClickHide() {
    playSound("menu_btn_close");
    hide();
}

void BaseMenuLayer::playBtnClickSound() {
    playSound("menu_btn_click");
}

void BaseMenuLayer::playDisableSound() {
    playSound("btn_lock");
}

// Tabs

void BaseMenuLayer::createHeaderTap(std::vector<tabButton> records) {
    float x = 0;
    for (tabButton& record : records) {
        // Counted from tabs_, so the handler's index matches the record's place there. x adds up
        // the widths, which sets the tabs side by side.
        const int index = static_cast<int>(tabs_.size());
        const char* picture = index == 0 ? "fixed_tab.png" : tabPicture(index, false);
        auto* button = make<Button>(picture, picture);
        place(button, background_, Anchor::BottomLeft, {x, background_->getHeight() - 9});
        button->onClick([=, this] { onClickTap(index); });
        // Has to come before the record is moved into tabs_ on the next line.
        Sprite* icon = placeSprite(record.selected, button, Anchor::BottomLeft, {15, 12});
        tabs_.push_back({std::move(record), button, icon});
        x += button->getWidth();
    }
}

void BaseMenuLayer::onClickTap(int index) {
    // A single tab has nothing to switch to and keeps its fixed picture.
    if (tabs_.size() < 2) return;
    for (int i = 0; i < std::ssize(tabs_); ++i) {
        const auto& [record, button, icon] = tabs_[i];
        const bool selected = i == index;
        button->loadTextures(tabPicture(i, selected), tabPicture(i, selected));
        icon->setSpriteFrame(selected ? record.selected : record.unselected);
    }
}

// The bar button

void BaseMenuLayer::linkWithButton(Button* button) {
    linkButton_ = button;
    // linkButtonSwitch overwrites the button's pictures, so the original names are kept here. Link
    // a button while it has its normal look, or the two names are stored the wrong way round.
    linkNormalName_ = button->getNormalName();
    linkPressedName_ = button->getPressedName();
}

void BaseMenuLayer::setEnableLinkButton(bool enabled) {
    if (linkButton_) linkButton_->setEnabled(enabled);
}

void BaseMenuLayer::linkButtonSwitch(bool on) {
    if (!linkButton_) return;
    // While the menu is open the two pictures trade places: the button rests in its pressed look
    // and shows the normal one when touched.
    const std::string& resting = on ? linkPressedName_ : linkNormalName_;
    linkButton_->loadTextures(resting, on ? linkNormalName_ : linkPressedName_, resting);
}

void BaseMenuLayer::hideNoticeIcon() {
    if (!noticeIcon_ || !linkButton_) return;
    // Places the icon at the button's upper right corner as well, 10 in from the edge and 4 above
    // it, so it is in position when it is made visible.
    noticeIcon_->setPosition({linkButton_->getWidth() - 10, linkButton_->getHeight() + 4});
    noticeIcon_->setVisible(false);
}

// Alerts and the dialog

void BaseMenuLayer::showAlert(const std::string& text, std::function<void()> onYes) {
    // Stored rather than passed along; onClickHideAlert calls it once the alert is being closed.
    alertCallback_ = std::move(onYes);

    Sprite* frame = Sprite::fromFrame("frame_text.png");
    frame->setScale(0.73f);
    const auto [width, height] = frame->getContentSize();
    SmartText* message = fitInto(makeText(text, 30), {width * 0.9f, 90}, HAlign::Center, VAlign::Top);
    place(spaceLines(message), frame, Anchor::MiddleTop, {width / 2, height - 40});
    Button* yes = place(makeButton("btn_yes"), frame, Anchor::MiddleBottom, {width / 2, 17});
    openAlert(frame, messageAlertZ, yes, true);
}

void BaseMenuLayer::createCustomAlert(Node* content, Button* closeButton) {
    openAlert(content, customAlertZ, closeButton, false);
}

void BaseMenuLayer::openAlert(Node* content, int z, Button* closeButton, bool confirms) {
    playBtnClickSound();
    // Without a parent there is nowhere to put the alert, and `content` is left unattached.
    if (!getParent()) return;

    // Blocker and holder are siblings of the menu, so hiding the menu does not take an open alert
    // with it. The close handler keeps only a weak hold on the blocker.
    const Weak<Node> blocker = addShade(getParent(), z);
    Node* holder = place(make<Node>(), getParent(), Anchor::Middle, Game::SCREEN_CENTER, z + 1);
    holder->addChild(content);
    holder->setVisible(false);
    popIn(holder);
    if (closeButton) closeButton->onClick([=, this] { onClickHideAlert(holder, blocker, confirms); });
}

void BaseMenuLayer::onClickHideAlert(Node* holder, Node* blocker, bool confirmed) {
    // The alert stays on screen while it shrinks, and a second tap in that time would notify the
    // callback again.
    disableButtonsIn(holder);
    confirmed ? playBtnClickSound() : playDisableSound();
    // The blocker goes at once, so the scene below can be touched before the animation ends. The
    // holder removes itself and its content afterwards.
    discard(blocker);
    holder->stopAllActions();
    holder->run(sequence(shrinkOutAction(), removeSelf()));
    notify(alertCallback_);
}

void BaseMenuLayer::disableButtonsIn(Node* alert) {
    // Visits every node below the alert, so buttons nested in custom content are found too; the
    // cast gives null for other nodes.
    alert->forEachInDrawOrder([](Node& node) {
        if (auto* button = dynamic_cast<Button*>(&node)) button->setEnabled(false);
    });
}

BaseDialogLayer* BaseMenuLayer::createDialog() {
    // A menu has one dialog at a time, so a pointer returned by an earlier call must not be used
    // after this. The caller sets the text and the action button's handler on the new one.
    discard(dialog_);
    const Vec2 middle = background_->getContentSize().middle();
    dialog_ = place(BaseDialogLayer::create(), background_, Anchor::Middle, middle, dialogZ);
    dialog_->show();
    return dialog_;
}

}  // namespace dunmarrow
