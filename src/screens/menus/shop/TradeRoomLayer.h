/// The trade room, where diamonds buy boxes of gacha items. A draw is granted at once; the animation only shows it.
#pragma once

#include <functional>
#include <string>

#include "framework/ui/Ui.h"

namespace dunmarrow {

class DiamondCounter;
class EquipGachaContentInfo;
struct GachaBox;
struct rewardData;

class TradeRoomLayer : public Layer {
public:
    static constexpr int diamondsPerBox = 10;

    static TradeRoomLayer* create() { return makeAndSetUp<TradeRoomLayer>(); }
    void setup();

    /// Called when the close button closes the room.
    void inputShopRefreshCallBack(std::function<void()> callback) { refreshShop_ = std::move(callback); }
    /// Builds the room afresh, so buttons fetched before this are gone.
    void show();
    void hide();

    Button* getOneDrawButton() const { return oneDrawButton_; }
    Button* getCloseButton() const { return closeButton_; }
    /// One draw without the price test. Returns the seconds to wait for it.
    float tutorailOpenBox();
    void screenBlockShowable(bool blocks) { screenBlocker_->setVisible(blocks); }

private:
    static constexpr int bigDraw = 10;
    /// The room's pictures are this wide, and grow on a wider screen.
    static constexpr float roomWidth = 768;
    static constexpr auto boxPicture = "trade/trade_box_00.png";

    // The room and its dialog (TradeRoomLayer.cpp)
    static float roomScale();
    void buildRoom(Node* background);
    void clearRoom();
    void buildDialog(Node* background);
    Button* addDrawButton(int boxes, float x, const std::string& priceKey);
    /// The text of `key`; in the tutorial, whose guide lets the player do only what the king asks, its lesson's twin.
    static std::string localizedForLesson(const std::string& key);
    void setMessage(const std::string& text);
    void playInitAnimate();
    void checkDiamondEnough();
    void onCLickCloseTrade();

    // A draw (TradeRoomDraw.cpp)
    void setup_tradeBoxAnimate();
    void playTradeDropAnimate(int boxes);
    void pay(int price);
    void setUpTrade();
    Sprite* addBox(Vec2 anchor, Vec2 position, int z, float fallSeconds, float bounceAt);
    void dropOneBox();
    void dropTenBoxes();
    void addRewardIcon(const GachaBox& content, Vec2 position, int z, float riseAt);
    void announce(float seconds, const std::string& message, bool gaveTickets);
    void playBoxOpen(int times);
    void touchHandle(const rewardData& reward, Vec2 finger);

    std::function<void()> refreshShop_;
    ActionPtr lightsAnimation_;
    ActionPtr lidAnimation_;
    Node* boxArea_ = nullptr;
    DiamondCounter* diamonds_ = nullptr;
    Sprite* dialog_ = nullptr;
    RichText* message_ = nullptr;
    Button* oneDrawButton_ = nullptr;
    Button* tenDrawButton_ = nullptr;
    Button* closeButton_ = nullptr;
    Button* screenBlocker_ = nullptr;
    EquipGachaContentInfo* rewardInfo_ = nullptr;
};

}  // namespace dunmarrow
