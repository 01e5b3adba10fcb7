/// The menus as a player meets them: in the first stage of a real game, by touches.
#pragma once

#include <string>

#include <gmock/gmock.h>

#include "game/stage/scene/GameScene.h"
#include "game/state/GameManager.h"
#include "support/GameTest.h"
#include "support/Pictures.h"

namespace dunmarrow {

/// Launches the game and goes from its title straight to the first turn of a stage.
inline void launchIntoStage(TestSession& session) {
    session.drive("launch\nuntil scene title\nwait 1");
    GameManager::getInstance()->goToScene(GameScene::create(), true);
    session.drive("until turn");
}

/// Taps the nth button of that picture from the top, and waits until whatever pops in or out has done so.
inline void tapAndSettle(TestSession& session, const std::string& picture, int nth = 1) {
    session.drive("tap " + picture + ".png " + std::to_string(nth) + "\nwait 0.5");
}

class MenuTest : public GameTest {
protected:
    void SetUp() override {
        drive("profile graduate");
        launchIntoStage(session);
        game = GameManager::getInstance();
    }

    void tap(const std::string& picture, int nth = 1) { tapAndSettle(session, picture, nth); }
    static std::size_t tappable(const std::string& picture) { return drive::tappableButtons(picture + ".png").size(); }
    static Vec2 spotOf(const std::string& picture) {
        return drive::middleOf(*drive::tappableButtons(picture + ".png").at(0));
    }

    template <class Screen>
    static bool isOpen() {
        return drive::findShown<Screen>() != nullptr;
    }

    void dragListUp(float distance) {
        session.press({250, 350});
        session.move({250, 350 + distance});
        session.wait(0.3);
        session.release();
        session.wait(1);
    }

    GameManager* game = nullptr;
};

}  // namespace dunmarrow
