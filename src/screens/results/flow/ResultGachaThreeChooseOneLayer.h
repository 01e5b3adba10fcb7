/// One pick of a gacha item out of three, or, with no picks left, the list of those taken. It grants nothing itself.
#pragma once

#include <functional>
#include <vector>

#include "framework/Prelude.h"
#include "game/state/tables/CollectionTables.h"
#include "screens/results/flow/GachaOffer.h"

namespace dunmarrow {

class EquipGachaContentInfo;

class ResultGachaThreeChooseOneLayer : public Layer {
public:
    using GachaList = std::vector<GameConstant::HeroGacha>;

    static ResultGachaThreeChooseOneLayer* create(int picksLeft, GachaList picked);
    void setup(int picksLeft, GachaList picked);

    /// At the moment of the choice.
    void inputLayerAddGachaCallBack(std::function<void(GACHA_DATA)> callback) { onPick_ = std::move(callback); }
    /// When the chosen item has dropped and been acknowledged.
    void inputLayerAddGachaCompleteCallBack(std::function<void()> callback) { onPickShown_ = std::move(callback); }
    /// After the list. A list of one is not worth showing, so then it is called from within `show`.
    void inputLayerCompleteCallBack(std::function<void()> callback) { onComplete_ = std::move(callback); }
    void show();

private:
    /// An icon that explains itself while a finger is on it.
    struct InspectableIcon {
        Node* icon;
        RewardData reward;
        /// The list that cuts it off, if it is in one.
        Node* window = nullptr;
    };

    void setupAnimate();
    void showChooseDialog();
    void addCard(const RewardData& reward, int column);
    void choose(const RewardData& reward);
    void clearRecord();
    void playDropAnimate(const RewardData& reward);
    void dropBox(Sprite* room, const RewardData& reward);
    void showGachaGet(bool full);
    void addPickedList(Sprite* frame, float y);
    void addLeavingOk(Node* panel, float y, Node* leaving, const std::function<void()>& next);

    void touchHandle(Vec2 finger);
    void hideInfo();

    std::function<void(GACHA_DATA)> onPick_;
    std::function<void()> onPickShown_;
    std::function<void()> onComplete_;
    int picksLeft_ = 0;
    GachaList picked_;

    ActionPtr roomFlicker_;
    ActionPtr boxOpening_;

    Sprite* chooseDialog_ = nullptr;
    EquipGachaContentInfo* info_ = nullptr;
    std::vector<InspectableIcon> icons_;
};

}  // namespace dunmarrow
