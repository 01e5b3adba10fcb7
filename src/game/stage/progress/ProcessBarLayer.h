/// Lays the stage's progress over the board: as a floor begins, on request, and when a floor is cleared, for which it
/// also hands out the reward. While it shows, it takes every touch.
#pragma once

#include <functional>

#include "framework/Prelude.h"
#include "game/stage/progress/FloorReward.h"

namespace dunmarrow {

class FloorTrack;

class ProcessBarLayer : public Layer {
public:
    static ProcessBarLayer* create() { return make<ProcessBarLayer>(); }
    ProcessBarLayer();

    void inputStartAnimateFinishCallBack(std::function<void()> callback) { onIntroduced_ = std::move(callback); }
    void inputWaveClearCallBack(std::function<void()> callback) { onRewarded_ = std::move(callback); }

    // Both introduce a floor; in the first the hero walks up to it.
    void showGameStartAnimate();
    void showNewTurnAnimate();
    void showWaveClear();
    /// Until the next tap.
    void showCurrentStatus();
    void hideCurrentStatus();

private:
    void showAll();
    void hideAll() { setVisible(false); }
    void updateContent();
    void introduceFloor(const std::function<void()>& onceShown);

    // The steps of a cleared floor, in their order.
    void playFloorClearAnimate();
    void decideReward();
    void getRewardFinish(const WaveClearBonusItem& reward);
    void presentReward();
    void moveOn();
    void grantReward();

    Sprite* addRewardDialog();

    std::function<void()> onIntroduced_;
    std::function<void()> onRewarded_;
    FloorTrack* track_;
    Button* blocker_;
    int floor_ = 1;
    WaveClearBonusItem reward_;
};

}  // namespace dunmarrow
