#include "framework/AudioManager.h"
#include "framework/Game.h"
#include "framework/storage/DataManager.h"
#include "framework/ui/Ui.h"
#include "game/stage/board/Panel.h"
#include "game/stage/progress/ProcessBarLayer.h"
#include "game/stage/rules/PanelManager.h"
#include "game/stage/scene/GameScene.h"
#include "game/stage/scene/StageLayout.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"
#include "game/state/SaveLoadManager.h"
#include "scenes/map/WorldMapScene.h"
#include "screens/results/boxroom/BoxRoomLayer.h"
#include "screens/results/gameover/GameOverLayer.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

/// Raised from a floor's reward until the next floor is stored, so that a restart in between gives no second one.
constexpr auto floorRewardTakenKey = "CURRENT_WAVE_BONUS_FINISH";
constexpr float stageClearWaitSeconds = 3;

}  // namespace

void GameScene::resumeStage() {
    if (run_->checkInBoxRoom()) {
        const bool roomWasOpened = run_->loadBoxRoomBoxCount() != CurrentGameManager::noBox;
        return roomWasOpened ? BoxRoomShow(true) : stageClearBoxRoomShow();
    }
    playFieldMusic();
    if (run_->checkInGameOver()) {
        board_->setScreenBlock(true);
        GameEndShow();
    } else if (PanelManager::getInstance()->checkIsFirstTurn() &&
               run_->loadTurnPhase() == TurnPhase::MonstersEntering) {
        playStartTurnAnimate();
    } else if (DataManager::getInstance()->loadData(floorRewardTakenKey, false)) {
        // The turn ends a second time, but the reward's coins still count towards the next one.
        const TrillionNumber rewardCoins = game_->getMaxCoinGetInOneTurn();
        board_->resumeTurn();
        game_->setMaxCoinGetInOneTurn(rewardCoins);
    } else {
        board_->resumeTurn();
    }
}

void GameScene::playStartTurnAnimate() {
    progressBar_->showGameStartAnimate();
}

void GameScene::playNewTurnAnimate() {
    progressBar_->showNewTurnAnimate();
}

void GameScene::finishStartTurnAnimate() {
    board_->startTurnAnimation(Panel::TURN_START_MONSTERS);
}

void GameScene::showWaveClearBonus(int step) {
    stepAfterReward_ = step;
    if (DataManager::getInstance()->loadData(floorRewardTakenKey, false)) {
        waveClearBonusFinish();
    } else {
        progressBar_->showWaveClear();
    }
}

void GameScene::waveClearBonusFinish() {
    DataManager::getInstance()->saveData(floorRewardTakenKey, true);
    progressBar_->hideCurrentStatus();
    board_->turnEndHandle(stepAfterReward_);
}

void GameScene::showStageClear() {
    game_->setGameStatus(GAME_STATUS_CLEAR);
    AudioManager::getInstance()->stopBgm(0.5f);

    stageClearBanner_ = place(make<Layer>(), this, Anchor::Middle, Game::SCREEN_CENTER, StageDepth::stageClear);
    Sprite* caption = placeSprite("txt_stage_clear.png", stageClearBanner_, Anchor::Middle, {0, -40});
    caption->setOpacity(0);
    caption->run(spawn(fadeIn(0.5f), soundAction("sword"), moveBy(0.5f, {0, 40})));

    Button* banner = addTouchBlocker(stageClearBanner_);
    banner->onClick([=, this] { stageClearCLick(banner); });
    stageClearAutoHandle(banner);
}

void GameScene::stageClearAutoHandle(Button* banner) {
    banner->run(after(stageClearWaitSeconds, [=, this] { stageClearCLick(banner); }));
}

void GameScene::stageClearCLick(Button* banner) {
    banner->stopAllActions();
    banner->onClick({});
    stageClear();
}

void GameScene::stageClear() {
    BoxRoomLayer::expectRoom();
    addBackdrop(this, 0, StageDepth::fade)
        ->run(sequence(fadeIn(0.3f), call([this] { stageClearBoxRoomShow(); }), fadeOut(0.3f), removeSelf()));
}

void GameScene::stageClearBoxRoomShow() {
    discard(stageClearBanner_);
    SaveLoadManager::getInstance()->addBoxRoomCount();
    BoxRoomShow(false);
}

void GameScene::BoxRoomShow(bool restore) {
    board_->setVisible(false);
    boardFrame_->setVisible(false);
    place(BoxRoomLayer::create(restore), this, Anchor::Middle, Game::SCREEN_CENTER, StageDepth::screens)->show();
}

void GameScene::GameEndShow() {
    auto* offer = place(GameOverLayer::create(), this, Anchor::Middle, Game::SCREEN_CENTER, StageDepth::screens);
    offer->inputGameContinueCallBack([this] { board_->playerContinueHandle(); });
    offer->inputGameOverCallBack([this] { board_->stageLossHandle(); });
    offer->show();
}

void GameScene::stageEndFade(float seconds) {
    addBackdrop(this, 0, StageDepth::fade)->run(fadeIn(seconds));
}

void GameScene::giveUpThisStageHandle() {
    constexpr float fadeSeconds = 0.7f;
    game_->giveUpHandle();
    addTouchBlocker(this, StageDepth::fade);
    stageEndFade(fadeSeconds);
    run(after(fadeSeconds, [this] { game_->goToScene(WorldMapScene::create(), false); }));
}

}  // namespace dunmarrow
