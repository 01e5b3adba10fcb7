#include "game/stage/tutorial/TutorialScene.h"

#include "game/stage/tutorial/TutorialPanel.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"
#include "screens/menus/shop/TradeRoomLayer.h"

namespace dunmarrow {

TutorialScene* TutorialScene::create() {
    auto* scene = make<TutorialScene>();
    scene->init();
    return scene;
}

void TutorialScene::init() {
    game_->setMyCurrentScene(GameConstant::SCENE_TUTORIAL);
    setup();

    TutorialPanel* tutorialPanel = TutorialPanel::create();
    tutorialPanel->inputTradeRoomShowCallBack([this] { tradeRoomShow(); });
    installBoard(tutorialPanel);
    // Not left until the scene is entered: a restart during the fade must find the tutorial too.
    run_->rememberPlayerInTutorial(true);
}

void TutorialScene::onEnterTransitionDidFinish() {
    Scene::onEnterTransitionDidFinish();  // NOLINT(bugprone-parent-virtual-call): there is no stage to resume.
    liftEntryCover();
    board_->startTurnAnimation(TutorialPanel::LESSON_BEGIN);
    playFieldMusic();
}

void TutorialScene::showWaveClearBonus(int /*step*/) {
    board_->turnEndHandle(Panel::TURN_END_FADE_OUT);
}

float TutorialScene::playTradeOne() {
    return tradeRoom_->tutorailOpenBox();
}

}  // namespace dunmarrow
