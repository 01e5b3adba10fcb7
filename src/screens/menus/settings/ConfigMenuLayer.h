/// The settings: the two volumes, review, share and support mail, and giving up the run.
#pragma once

#include <functional>

#include "screens/menus/settings/OptionsMenuLayer.h"

namespace dunmarrow {

class ConfigMenuLayer : public OptionsMenuLayer {
public:
    static ConfigMenuLayer* create() { return createWithBG<ConfigMenuLayer>(shortFrame); }
    void setup() override;

    /// Called once the player has confirmed, outside the tutorial.
    void inputGiveUpCallBack(std::function<void()> callback) { giveUp_ = std::move(callback); }
    void show() { showAs(GameScene::CONFIG_MENU_CONFIG); }

private:
    struct Question {
        Node* content;
        Button* keepButton;
    };

    void showGiveUpLayer();
    Question createGiveUpLayer();
    void giveUpOnClick(Node* question);
    static void review();
    void twitterShare();
    static void email();

    std::function<void()> giveUp_;
};

}  // namespace dunmarrow
