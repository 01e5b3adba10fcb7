/// A room on the way to a stage whose host offers a bonus. Whatever the answer, it leads on to the stage.
#pragma once

#include "framework/Prelude.h"
#include "game/state/GameConstant.h"
#include "screens/results/video/VideoOffer.h"

namespace dunmarrow {

/// Place it in the middle of the screen.
class BaseBonusLayer : public Layer {
public:
    /// Asks for the room's picture, so that it is read while the screen darkens before the room comes in.
    static void expectRoom();
    void setup();
    void show();
    void hide() { setVisible(false); }

protected:
    /// Who receives the hero.
    struct Host {
        const char* picture;
        const char* offerKey;
        const char* greetingKey;
        const char* waitKey;
        const char* doneKey;
        const char* videoEvent;
        GameConstant::AdsType bonus;
    };

    explicit BaseBonusLayer(const Host& host);

    /// What the host does between the player's yes and the lights going down.
    virtual ActionPtr acceptAnimation() = 0;

    static constexpr float hostFrameSeconds = 0.3f;
    Sprite* hostSprite_ = nullptr;

private:
    void setupBubble();
    void setupOffer();
    void seatHost();
    void onClickWatchAds(bool accept);
    void playAdsVideo();
    void rewardAnimation();
    ActionPtr coverFadeInOut(bool darken);
    void goScene();

    /// Does nothing: the room makes its offer whether a video is loaded or not.
    void videoReady() {}
    void videoStarted() const { VideoOffer::trackStart(host_.videoEvent); }
    void videoReward() { rewardAnimation(); }
    // The room is dark and its buttons are gone by now, so the way leads on without the bonus.
    void videoClosed() { goScene(); }
    void videoFailed() { goScene(); }

    Host host_;
    VideoOffer offer_;

    Sprite* background_ = nullptr;
    Sprite* bubble_ = nullptr;
    Label* bubbleText_ = nullptr;
    Sprite* offerFrame_ = nullptr;
    Button* yesButton_ = nullptr;
    Button* noButton_ = nullptr;
    Sprite* innerFade_ = nullptr;
};

}  // namespace dunmarrow
