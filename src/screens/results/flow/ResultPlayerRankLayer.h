/// Pours the run's experience into the rank bar. One dialog lasts until the next rank or until the experience is spent.
#pragma once

#include <functional>

#include "framework/Prelude.h"

namespace dunmarrow {

class ResultPlayerRankLayer : public Layer {
public:
    /// It opens by itself, and in the end calls exactly one of its two callbacks.
    static ResultPlayerRankLayer* create();
    void setup();

    void inputRankUpCallBack(std::function<void()> callback) { onRankUp_ = std::move(callback); }
    void inputLayerCompleteCallBack(std::function<void()> callback) { onComplete_ = std::move(callback); }
    void hide();

private:
    void setupBar();
    Label* addExpRow(const char* captionKey, float y);
    void handlePlayerRank();
    void refreshText();
    void updateExpText(int gained) { gainedValue_->setString(std::to_string(gained)); }
    void udpateExpNextText(int needed) { neededValue_->setString(std::to_string(needed)); }
    /// From 0 to 1.
    void showFill(float fill);

    void startPlayerRankAnimation();
    void showFirstTimeExpGuideDialog(std::function<void()> onClosed);
    void playerRankAnimation();
    ActionPtr pour(float seconds, int amount);
    void offerOk(float delaySeconds);
    void expAddHandle();
    void rankUpgradeHandle();
    void handleReward();

    std::function<void()> onRankUp_;
    std::function<void()> onComplete_;

    Sprite* background_ = nullptr;
    Label* rankLabel_ = nullptr;
    Label* gainedValue_ = nullptr;
    Label* neededValue_ = nullptr;
    ProgressTimer* bar_ = nullptr;
    Sprite* movingMarker_ = nullptr;
    Sprite* heroIcon_ = nullptr;
};

}  // namespace dunmarrow
