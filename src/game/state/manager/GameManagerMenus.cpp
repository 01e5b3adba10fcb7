/*
 * Keeps the list of menu layers, decides which of them take touches, closes the others when one
 * opens, and shows the dialog for the first ticket. The menu methods go through getMenuLayers, so
 * they work on the entries that still exist.
 */
#include <algorithm>

#include "engine/text/RichText.h"
#include "framework/Game.h"
#include "framework/ui/Ui.h"
#include "framework/widgets/SmartText.h"
#include "game/state/GameManager.h"
#include "game/state/SaveLoadManager.h"
#include "screens/menus/base/BaseMenuLayer.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

constexpr int aboveEverything = 999999;
constexpr float tipsDelaySeconds = 1;
constexpr float tipsScaleSeconds = 0.3f;

Sprite* addTicketTipsDialog(Node* root) {
    constexpr float margin = 30;
    constexpr float textSize = 20;
    Sprite* dialog = placeSprite("dialog.png", root, Anchor::Middle, Game::SCREEN_CENTER, 2);
    const Size size = dialog->getContentSize();

    auto* headline = place(make<RichText>(), dialog, Anchor::TopLeft, {margin, size.height - 18});
    headline->setContentSize(size);
    headline->pushNode(Sprite::fromFrame("shop/icon_ticket.png"));
    headline->pushNode(makeText(" " + localized("FISRT_TIME_GET_TICKET_TIPS"), textSize));

    place(makeText(localized("FISRT_TIME_GET_TICKET_SECOND_TIPS"), textSize), dialog, Anchor::TopLeft,
          {margin, size.height - 69});
    return dialog;
}

}  // namespace

void GameManager::setMenuLayers(const std::vector<BaseMenuLayer*>& menus) {
    menus_.assign(menus.begin(), menus.end());
}

std::vector<BaseMenuLayer*> GameManager::getMenuLayers() const {
    std::vector<BaseMenuLayer*> menus(menus_.begin(), menus_.end());
    // Entries can be null and are dropped here, so a position in the result may differ from the
    // one in the list that was set.
    std::erase(menus, nullptr);
    return menus;
}

void GameManager::setMenuEnableTouch(bool enable, int index) {
    menuTouch_ = enable;
    const std::vector<BaseMenuLayer*> menus = getMenuLayers();
    // An index outside the list, such as -1, chooses no menu, and `enable` then goes to all of
    // them.
    const BaseMenuLayer* chosen = index >= 0 && index < std::ssize(menus) ? menus[index] : nullptr;
    for (BaseMenuLayer* menu : menus) {
        // The others get the opposite of the chosen one: with index 1 of three, `true` leaves only
        // menu 1 enabled, and `false` disables only menu 1.
        menu->setEnableLinkButton(!chosen || menu == chosen ? enable : !enable);
    }
}

bool GameManager::checkMenuShowing() const {
    return std::ranges::any_of(getMenuLayers(), &Node::isVisible);
}

// Does not show `opening`; it only plays the click and hides the other visible menus. The result
// tells whether one was hidden.
bool GameManager::bottomLayerSwitch(BaseMenuLayer* opening) {
    bool closedOne = false;
    for (BaseMenuLayer* menu : getMenuLayers()) {
        if (menu == opening) {
            playSound("menu_btn_click");
        } else if (menu->isVisible()) {
            menu->hide();
            closedOne = true;
        }
    }
    return closedOne;
}

void GameManager::showFirstTimeGetTicketTips(Node* parent) {
    if (!saves_->checkFirstTimeGetUpgradeTicket()) return;
    // Cleared before the dialog is built, so that another call while it is open does not bring up
    // a second one.
    saves_->setFirstTimeGetUpgradeTicket(false);

    // Holds the blocker, the backdrop and the dialog, so removing this one node ends them
    // together.
    Node* root = make<Node>();
    parent->addChild(root, aboveEverything);
    addTouchBlocker(root);
    addBackdrop(root);
    Sprite* dialog = addTicketTipsDialog(root);
    // Starts at nothing and pops in after a second. The touch blocker is already in place during
    // that wait.
    dialog->setScale(0);
    dialog->run(sequence(delay(tipsDelaySeconds), popInAction(tipsScaleSeconds)));

    Button* ok = place(makeButton("select/result/btn_ok"), dialog, Anchor::MiddleBottom,
                       {dialog->getContentSize().width / 2, 15});
    ok->onClick([=] {
        playSound("menu_btn_click");
        // Keeps a second tap from starting the closing sequence again while the dialog shrinks.
        ok->setEnabled(false);
        // Runs on the root, because removeSelf has to take away the root and not just the dialog
        // that shrinks.
        root->run(sequence(targeted(dialog, shrinkOutAction(tipsScaleSeconds)), delay(tipsScaleSeconds), removeSelf()));
    });
}

}  // namespace dunmarrow
