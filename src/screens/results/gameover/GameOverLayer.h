/// Asks a player who has lost the last heart whether to continue. Each offer is a layer of its own.
#pragma once

#include <functional>

#include "framework/Prelude.h"
#include "screens/results/video/VideoOffer.h"

namespace dunmarrow {

class GameOverLayer : public Layer {
public:
    static GameOverLayer* create() { return make<GameOverLayer>(); }
    GameOverLayer();

    void inputGameContinueCallBack(std::function<void()> callback) { onContinue_ = std::move(callback); }
    void inputGameOverCallBack(std::function<void()> callback) { onGameOver_ = std::move(callback); }
    void show();
    void hide();

private:
    void addText(const char* key, float fontSize, float belowTop);
    void setButtonsEnabled(bool enabled);
    void watchAds(bool accept);
    void getRewardHandle();
    void gameContinue();
    void gameEnd();

    std::function<void()> onContinue_;
    std::function<void()> onGameOver_;
    VideoOffer offer_{
        {.onStarted = [] { VideoOffer::trackStart("movGameOver"); }, .onGranted = [this] { getRewardHandle(); }}};

    Node* cover_;
    Sprite* dialog_;
    Button* yesButton_;
    Button* noButton_;
    Label* countLabel_;
};

}  // namespace dunmarrow
