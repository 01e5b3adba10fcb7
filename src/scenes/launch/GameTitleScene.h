/// The title screen. It is the first to touch the game state, and so loads the saved game.
#pragma once

#include <vector>

#include "framework/Prelude.h"

namespace dunmarrow {

class GameTitleScene : public Scene {
public:
    static GameTitleScene* create();
    void setup();

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

private:
    void setupParty(Node* picture);
    void gameStartClick(float duration);
    void goScene();

    void setupLanguageDialog();
    void dialogShow() { languageDialog_->setVisible(true); }
    void dialogClose() { languageDialog_->setVisible(false); }
    void changeLanguage(int language);

    Sprite* blackOverlay_ = nullptr;
    Button* startButton_ = nullptr;
    Node* languageDialog_ = nullptr;
    /// Each is tagged with its character type.
    std::vector<Sprite*> characters_;
};

}  // namespace dunmarrow
