/*
 * Shows the diamonds held and the list of offers, and keeps the countdown to the next free
 * diamonds running. While the shop is open, update refills the rows on every frame; while it is
 * closed, it only watches for the end of the wait. shownTotal_ remembers the amount last
 * displayed, so that a change can be counted up or down from it. readyAnnounced_ remembers what
 * the game was last told about the free diamonds.
 */
#include "screens/menus/shop/ShopMenuLayer.h"

#include "engine/text/RichText.h"
#include "framework/Game.h"
#include "framework/widgets/SmartText.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"
#include "game/state/SaveLoadManager.h"
#include "screens/menus/base/MenuParts.h"
#include "screens/menus/shop/DiamondCounter.h"

namespace dunmarrow {
namespace {

/// The columns of "TOTAL_DIAMOND_IAP". The free diamonds have two texts in place of a description.
enum ShopText { Name, Description, CountDownFormat = Description, Ready };

std::string shopText(const DIAMON_DATA& data, ShopText column) {
    return localized("TOTAL_DIAMOND_IAP", data.id, column);
}

// A negative elapsed time counts as ready. At exactly videoCoolDownSeconds the wait is still on,
// and the countdown reads 00:00 until the next second.
bool freeDiamondsReady() {
    const auto elapsed = SaveLoadManager::getInstance()->getVideoDiamondDiffTime();
    return elapsed < 0 || elapsed > SaveLoadManager::videoCoolDownSeconds;
}

}  // namespace

/// Filled on every frame, so it rebuilds only what has changed.
class ShopRow : public MenuRow {
public:
    static constexpr auto picture = "frame_shop.png";

    ShopRow() : MenuRow(picture) {
        icon_ = place(make<Sprite>(), frame_, Anchor::MiddleLeft, {10, getHeight() / 2});
        effect_ = spaceLines(fitInto(makeText("", 18), {230, 72}, HAlign::Left, VAlign::Top));
        place(effect_, frame_, Anchor::TopLeft, {textLeft, getHeight() - 48});
        button = place(make<Button>(), frame_, Anchor::TopRight, rowButtonCorner(frame_));
    }

    void showOffer(const DIAMON_DATA& data) {
        // Offers are compared by address, and the click handler keeps a reference too, so the
        // entries of the shop's data must stay in place as long as the rows do.
        if (std::exchange(shown_, &data) == &data) return;
        icon_->setSpriteFrame(data.icon);
        discard(name_);
        name_ =
            place(richTextHandle(shopText(data, Name), 22, 1), frame_, Anchor::TopLeft, {textLeft, getHeight() - 10});
        const std::string prefix = data.buttonPrefix;
        // Only the free offer is ever disabled, so only it needs a lock picture.
        const bool canLock = data.type == DIAMON_DATA::FreeDiamonds;
        button->loadTextures(prefix + "off.png", prefix + "on.png", canLock ? prefix + "lock.png" : "");
    }

    void showState(const std::string& markup, bool available) {
        // The text is set again only when it differs, which for the countdown is once a second and
        // not once a frame.
        if (std::exchange(markup_, markup) != markup) setTaggedText(effect_, markup);
        button->setEnabled(available);
    }

    Button* button;

private:
    static constexpr float textLeft = 118;

    const DIAMON_DATA* shown_ = nullptr;
    Sprite* icon_;
    RichText* name_ = nullptr;
    SmartText* effect_;
    std::string markup_;
};

void ShopMenuLayer::setup() {
    BaseMenuLayer::setup();
    disableBlackBlock();
    createHeaderTap({{"icon_shop.png"}});
    menuLayerSetUp();
}

void ShopMenuLayer::menuLayerSetUp() {
    const Vec2 corner = figureLineCorner(getBG());
    diamonds_ = place(make<DiamondCounter>(), getBG(), Anchor::TopLeft, corner);
    if (Game::getInstance()->isCheat()) {
        addCheatButton(getBG(), "reset ads wait time", corner + Vec2{360, 0},
                       [] { SaveLoadManager::getInstance()->setCheatVideoTime(1); });
    }
    createShopTableView();
}

void ShopMenuLayer::createShopTableView() {
    list_ = MenuList<ShopRow>::addTo(
        getBG(), shortList, [this](ShopRow& row, int index) { refreshContent(row, getShopMenuData()[index]); });
    refreshMenu();
}

void ShopMenuLayer::show() {
    BaseMenuLayer::show(false);
    refreshData(false);
}

void ShopMenuLayer::update(float) {
    if (CurrentGameManager::getInstance()->checkInTutorial()) return;
    if (isVisible()) {
        // Filling the row of the free diamonds also announces their state, through
        // updateVideoTime.
        refreshMenu();
    } else if (!readyAnnounced_ && freeDiamondsReady()) {
        // The wait ends while the shop is closed too, and the footer's badge has to say so.
        announceReady(true);
    }
}

// With 50 shown and 80 held, an animated refresh counts from 50 to 80. If the total has not
// changed, the counter is left alone, so a count that is still running can finish.
void ShopMenuLayer::refreshData(bool animate) {
    const TrillionNumber total = game_->getDiamon();
    if (!animate) {
        diamonds_->showAmount(total);
    } else if (total != shownTotal_) {
        diamonds_->count(shownTotal_, total);
    }
    // Must follow the count, which starts from the old value.
    shownTotal_ = total;
    refreshMenu();
}

void ShopMenuLayer::refreshMenu() {
    list_->showRows(getShopMenuData().size());
}

void ShopMenuLayer::refreshContent(ShopRow& row, const DIAMON_DATA& data) {
    row.showOffer(data);
    row.button->onClick([this, &data] { onClickDiamonPurchase(data); });
    if (data.type == DIAMON_DATA::FreeDiamonds) {
        updateVideoTime(row, data);
    } else {
        row.showState(shopText(data, Description), true);
    }
}

void ShopMenuLayer::updateVideoTime(ShopRow& row, const DIAMON_DATA& data) {
    const bool ready = freeDiamondsReady();
    if (ready) {
        row.showState(shopText(data, Ready), true);
    } else {
        const auto elapsed = SaveLoadManager::getInstance()->getVideoDiamondDiffTime();
        // With a wait of 300 seconds and 215 elapsed, 85 are left, shown as "01:25".
        const int left = SaveLoadManager::videoCoolDownSeconds - static_cast<int>(elapsed);
        row.showState(format(shopText(data, CountDownFormat), format("%02d:%02d", left / 60, left % 60)), false);
    }
    announceReady(ready);
}

void ShopMenuLayer::announceReady(bool ready) {
    // Setting the flag stops update from repeating the announcement on every frame while the shop
    // is closed. A wait seen in the open shop clears it again.
    readyAnnounced_ = ready;
    game_->adsVideoReadyToWatch(ready);
}

// Null when the list has no row built at that position.
Button* ShopMenuLayer::getPurchaseButton(int row) const {
    const ShopRow* built = list_->rowAt(row);
    return built ? built->button : nullptr;
}

void ShopMenuLayer::onClickDiamonPurchase(const DIAMON_DATA& data) {
    playBtnClickSound();
    // Every offer other than the trade room plays the video. The refresh below does not wait for a
    // reward; watchAdsReward makes its own.
    data.type == DIAMON_DATA::TradeRoom ? notify(showTradeRoom_) : offer_.playAdsVideo();
    refreshData(true);
}

// The diamonds are added and the reward is recorded before the refresh, which reads both the new
// total and the elapsed time. The gain floats up from the counter while the figure counts to the
// new total.
void ShopMenuLayer::watchAdsReward(int amount) {
    showAlert(format(localized("QUEST_REWARD_TYPE", GameConstant::REWARD_TYPE_DIAMOND), amount));
    game_->addDiamon(amount);
    diamonds_->playAddDiamond(amount);
    game_->watchAdsHandle(GameConstant::ADS_TYPE_SHOP);
    SaveLoadManager::getInstance()->receiveVideoRewardCoin();
    refreshData(true);
}

}  // namespace dunmarrow
