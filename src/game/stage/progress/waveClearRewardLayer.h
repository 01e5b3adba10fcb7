/// Draws the reward for a cleared floor and hands it on. It shows nothing, and removes itself when it is done.
#pragma once

#include <functional>

#include "framework/Prelude.h"
#include "game/stage/progress/FloorReward.h"

namespace dunmarrow {

class waveClearRewardLayer : public Layer {
public:
    static waveClearRewardLayer* create() { return make<waveClearRewardLayer>(); }
    static WaveClearBonusItem randomItem();

    void inputRewardItemCallback(std::function<void(WaveClearBonusItem)> callback) { onReward_ = std::move(callback); }
    void inputRewardFinish(std::function<void()> callback) { onFinish_ = std::move(callback); }
    /// A draw that a restart has interrupted is taken up again in place of a new one.
    void start();

private:
    void randomItemAnimate();
    void afterChooseTargetItem(const WaveClearBonusItem& item);
    void itemChooseOneFinish(const WaveClearBonusItem& item);

    std::function<void(WaveClearBonusItem)> onReward_;
    std::function<void()> onFinish_;
};

}  // namespace dunmarrow
