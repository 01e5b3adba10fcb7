/// The diamond shop: the way into the trade room, and free diamonds every ten minutes.
#pragma once

#include <array>
#include <functional>
#include <span>

#include "framework/numbers/TrillionNumber.h"
#include "screens/menus/base/BaseMenuLayer.h"
#include "screens/menus/base/MenuList.h"
#include "screens/results/video/VideoOffer.h"

namespace dunmarrow {

class DiamondCounter;
class ShopRow;

/// A row of the shop.
struct DIAMON_DATA {
    enum Type { TradeRoom, FreeDiamonds };

    /// The row of its texts.
    int id;
    const char* icon;
    /// Followed by "off.png", "on.png" or "lock.png".
    const char* buttonPrefix;
    Type type;
};

inline constexpr std::array totalDiamon{
    DIAMON_DATA{0, "shop/icon_shop_trade.png", "shop/btn_gatcha_", DIAMON_DATA::TradeRoom},
    DIAMON_DATA{1, "shop/icon_shop_movie.png", "btn_3diamond_", DIAMON_DATA::FreeDiamonds},
};

class ShopMenuLayer : public BaseMenuLayer {
public:
    static ShopMenuLayer* create() { return createWithBG<ShopMenuLayer>(tallFrame); }
    void setup() override;

    void inputTradeRoomShowCallBack(std::function<void()> callback) { showTradeRoom_ = std::move(callback); }
    void show();
    /// Keeps the count-down running. The owner calls it every frame.
    void update(float seconds) override;
    void refreshData(bool animate);

    /// Null for a row that is not in the list.
    Button* getPurchaseButton(int row) const;

private:
    static constexpr int freeDiamonds = 3;

    static std::span<const DIAMON_DATA> getShopMenuData() { return totalDiamon; }

    void menuLayerSetUp();
    void createShopTableView();
    void refreshMenu();
    void refreshContent(ShopRow& row, const DIAMON_DATA& data);
    void updateVideoTime(ShopRow& row, const DIAMON_DATA& data);
    /// Lights or puts out the footer's badge of the free diamonds.
    void announceReady(bool ready);
    void onClickDiamonPurchase(const DIAMON_DATA& data);
    void watchAdsReward(int amount);

    std::function<void()> showTradeRoom_;
    VideoOffer offer_{{.onStarted = [] { VideoOffer::trackStart("movDiamond"); },
                       .onGranted = [this] { watchAdsReward(freeDiamonds); }}};
    DiamondCounter* diamonds_ = nullptr;
    TrillionNumber shownTotal_;
    MenuList<ShopRow>* list_ = nullptr;
    /// Whether the badge was last lit, so that a closed shop lights it once as the wait ends.
    bool readyAnnounced_ = false;
};

}  // namespace dunmarrow
