/// One treasure box. Opened, it yields a piece of equipment and stores that it did; the room decides when it may open.
#pragma once

#include <optional>
#include <string>

#include "framework/Prelude.h"
#include "game/state/GameConstant.h"

namespace dunmarrow {

class EquipGachaContentInfo;
struct rewardData;

struct BoxReward {
    GameConstant::HeroEquip id;
    std::string name;
};

class BoxRoomBox : public Node {
public:
    static BoxRoomBox* create(GameConstant::BoxRoomBoxType kind);
    void setup(GameConstant::BoxRoomBoxType kind);

    /// The slot under which its find is stored.
    void setBoxPosition(int slot) { slot_ = slot; }
    GameConstant::BoxRoomBoxType getType() const { return kind_; }
    bool isBoxOpened() const { return opened_; }
    Button* getOpenButton() const { return openButton_; }
    Size getBoxSpriteSize() const { return box_->getContentSize(); }
    void ableOpen() { openButton_->setVisible(!opened_); }
    void disableOpen() { openButton_->setVisible(false); }

    /// Rattles now and then, until it is opened.
    void boxShakeLoop();
    /// The box is empty when the player owns all that there is.
    std::optional<BoxReward> boxOpen();
    /// Shows what was found here before a restart, if anything was.
    bool loadRecentBoxOpen();

private:
    static std::optional<BoxReward> randomBox();

    void showOpen();
    void showReward(GameConstant::HeroEquip equipment, bool isNew);
    void playOpenBox();
    void touchHandle(TouchEvent event, const rewardData& reward);

    GameConstant::BoxRoomBoxType kind_ = GameConstant::BOX_TYPE_KEY;
    std::optional<int> slot_;
    bool opened_ = false;

    Sprite* box_ = nullptr;
    Sprite* light_ = nullptr;
    Button* openButton_ = nullptr;
    Button* rewardButton_ = nullptr;
    Sprite* newMark_ = nullptr;
    EquipGachaContentInfo* info_ = nullptr;
};

}  // namespace dunmarrow
