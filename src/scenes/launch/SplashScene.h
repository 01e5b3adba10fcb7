/// The first scene: it shows nothing while the sheets load, consent is settled and the platform's services start.
#pragma once

#include "framework/Prelude.h"
#include "platform/NetworkManager.h"

namespace dunmarrow {

class SplashScene : public Scene, public NetworkConnectionListener {
public:
    static SplashScene* create();
    void setup();

    /// Runs again when the consent scene has been popped.
    void onEnter() override;

    /// Starts the game once the connection check has answered, whatever the answer.
    void checkNetwork();
    void onNetworkConnectionSuccess(const std::string& url) override;
    void onNetworkConnectionFailed(const std::string& url) override;

    // These do nothing: every launch leads through the title.
    void gotoLoading() {}
    void gotoTutorial() {}

private:
    void startGame();
    void gotoTitle();
};

}  // namespace dunmarrow
