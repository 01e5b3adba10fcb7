/// Shows a small board being walked, then sends the player back to wherever the game was last closed.
#pragma once

#include "framework/Prelude.h"

namespace dunmarrow {

class LoadingPanel;

class LoadingScene : public Scene {
public:
    static LoadingScene* create();
    void setup();

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;

private:
    void blackFadeIn();
    void goToNextScene();

    LoadingPanel* board_ = nullptr;
};

}  // namespace dunmarrow
