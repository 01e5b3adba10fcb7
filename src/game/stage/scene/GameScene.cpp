/*
 * Builds the scene of a stage, connects the board to it and drives both frame by frame. init lays
 * out everything but the board and the progress bar through setup, then adds those two and a touch
 * blocker on top. onEnter fits the board frame to the map, and the end of the transition lifts the
 * cover, resumes the stage and lets touches through. From then on the board reports through
 * callbacks, and through requests that update collects.
 */
#include "game/stage/scene/GameScene.h"

#include <array>
#include <functional>

#include "framework/AudioManager.h"
#include "framework/Game.h"
#include "framework/ui/Ui.h"
#include "game/stage/bars/FooterMainUI.h"
#include "game/stage/bars/HeaderMainUI.h"
#include "game/stage/board/BlockInfoLayer.h"
#include "game/stage/board/Panel.h"
#include "game/stage/progress/ProcessBarLayer.h"
#include "game/stage/scene/StageLayout.h"
#include "game/stage/scene/StepsLeftBadge.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"
#include "screens/menus/shop/ShopMenuLayer.h"

namespace dunmarrow {

using namespace GameConstant;
using std::bind_front;

namespace {

constexpr std::array SOUND_FIELD_BGM{"field_00", "field_01", "field_02", "field_03", "field_04",
                                     "field_05", "field_06", "field_07", "field_08", "field_09"};

struct BoardFrame {
    int rows;
    const char* picture;
};
// setBgPanel looks the picture up by row count and keeps the present one if no entry matches. The
// first entry is also the picture that setup starts with.
constexpr BoardFrame boardFrames[]{
    {10, "panel/bg/bg_battle.png"},
    {8, "panel/bg/bg_battle_m.png"},
    {6, "panel/bg/bg_battle_s.png"},
};

constexpr auto lowlands = "worldmap/worldmap_battle_down.png";
constexpr auto highlands = "worldmap/worldmap_battle_top.png";

}  // namespace

GameScene* GameScene::create() {
    auto* scene = make<GameScene>();
    // Called here and not in the constructor because init is virtual: during construction a
    // derived scene's override would not be reached.
    scene->init();
    return scene;
}

GameScene::GameScene() : game_(GameManager::getInstance()), run_(CurrentGameManager::getInstance()) {}

void GameScene::init() {
    game_->setMyCurrentScene(SCENE_GAME);
    game_->inputFirstTimeGetTicketCallback([this] { showFirstTimeGetTicket(); }, this);
    setup();
    installBoard(Panel::create());
    addProgressBar();
    // Holds touches back until onEnterTransitionDidFinish discards it.
    entryBlocker_ = addTouchBlocker(this, StageDepth::entryBlocker);
    game_->resetIdleAdsTime();
}

void GameScene::setup() {
    const Vec2 centre = StageLayout::playAreaCentre();
    addLandscape();
    addBars();
    boardFrame_ = placeSprite(boardFrames[0].picture, this, Anchor::Middle, centre);

    stepsLeft_ = make<StepsLeftBadge>();
    addChild(stepsLeft_, StageDepth::boardOverlay);
    blockInfo_ = BlockInfoLayer::create();
    addChild(blockInfo_, StageDepth::boardOverlay);
    criticalCaption_ = placeSprite("txt_critical.png", this, Anchor::MiddleBottom, centre, StageDepth::effects);
    criticalCaption_->setCeiling(StageLayout::headerLine());
    criticalCaption_->setVisible(false);

    addMenus();
    // At full opacity, 255, it hides the stage until liftEntryCover fades it.
    entryCover_ = addBackdrop(this, 255, StageDepth::fade);
}

/// The landscape is taller than the screen, and the view climbs it as the journey goes on.
void GameScene::addLandscape() {
    const int stage = game_->getCurrentStage();
    // Special stages do not climb. They show the lower picture alone, scaled in height to fill the
    // screen: a picture of 1600 on a screen of 1280 is scaled by 0.8.
    if (stage >= firstSpecialStage) {
        Sprite* land = placeScenery(lowlands, this, Anchor::MiddleBottom, {Game::SCREEN_CENTER.x, 0});
        land->setScaleY(Game::SCREEN_SIZE.y / land->getHeight());
        return;
    }
    // The lower picture hangs from its top edge and the upper one stands on its bottom edge, so
    // the same point can place both without a gap.
    Sprite* lower = placeScenery(lowlands, this, Anchor::MiddleTop, {});
    Sprite* upper = placeScenery(highlands, this, Anchor::MiddleBottom, {});
    const float hiddenHeight = lower->getHeight() + upper->getHeight() - Game::SCREEN_SIZE.y;
    // To the fraction of a pixel: a whole number of them would jump between stages by steps of uneven size.
    const double climbed = hiddenHeight * (static_cast<double>(stage) / stageCount);
    // With two pictures of 1000 and a screen of 1200, 800 are hidden. At stage 0 the seam is at
    // 1000 and the lower picture rests on the bottom edge. Halfway, 400 are climbed and the seam
    // is at 600. At stageCount it is at 200, and the upper picture ends exactly at the top, 1200.
    const Vec2 seam{Game::SCREEN_CENTER.x, lower->getHeight() - static_cast<float>(climbed)};
    lower->setPosition(seam);
    upper->setPosition(seam);
}

void GameScene::addBars() {
    const float middle = Game::SCREEN_CENTER.x;
    const float left = middle - StageLayout::barWidth / 2;
    const float top = Game::SCREEN_SAFE_TOP;
    const float bottom = StageLayout::footerLine();

    placeSprite("iphonex_top.png", this, Anchor::MiddleBottom, {middle, top});
    placeSprite("iphonex_bottom.png", this, Anchor::MiddleTop, {middle, bottom});
    footer_ = place(FooterMainUI::create(), this, Anchor::Middle, {left, bottom}, StageDepth::bars);
    header_ = place(HeaderMainUI::create(), this, Anchor::Middle, {left, top}, StageDepth::bars);
    header_->inputShowProcessBarCallBack([this] { showProcessBar(); });
}

void GameScene::installBoard(Panel* board) {
    board_ = board;
    board->setPosition(StageLayout::playAreaCentre());
    board->keepBelow(StageLayout::headerLine());
    addChild(board, StageDepth::board);

    // The handlers hold a bare pointer to this scene, so the board must not call them after the
    // scene is gone. Those that are virtual, such as showWaveClearBonus and playMonsterTrap, still
    // reach a derived scene's override through the member pointer.
    board->inputStartTurnCallBack(bind_front(&GameScene::playNewTurnAnimate, this));
    board->inputTouchBlockCallBack(bind_front(&GameScene::fingerOnClick, this));
    board->inputTouchEndCallBack(bind_front(&GameScene::fingerEnd, this));
    board->inputBuffBlockTouchCallBack(bind_front(&GameScene::fingerTriggerBuff, this));
    board->inputDamageMonsterCallBack(bind_front(&GameScene::playDamage, this));
    board->inputStageEndFadeCallBack(bind_front(&GameScene::stageEndFade, this));
    board->inputPanelWaveClearCallBack(bind_front(&GameScene::showWaveClearBonus, this));
    board->inputStageClearCallBack(bind_front(&GameScene::showStageClear, this));
    board->inputGameEndCallBack(bind_front(&GameScene::GameEndShow, this));
    board->inputMonsterTrapCallBack(bind_front(&GameScene::playMonsterTrap, this));
    board->inputBlockInfoShow(bind_front(&GameScene::blockInfoShow, this));
    board->inputBlockInfoRefresh(bind_front(&GameScene::blockInfoRefresh, this));
    board->inputBlockInfoHide(bind_front(&GameScene::blockInfoHide, this));

    addTouchListener({.onBegan = bind_front(&GameScene::onTouchBegan, this),
                      .onMoved = bind_front(&GameScene::onTouchMoved, this),
                      .onEnded = bind_front(&GameScene::onTouchEnded, this),
                      .onCancelled = bind_front(&GameScene::onTouchCancelled, this)});
    // Comes after board_ is set, because update uses it without a null check.
    scheduleUpdate();
}

void GameScene::addProgressBar() {
    progressBar_ = place(ProcessBarLayer::create(), this, Anchor::Middle, Game::SCREEN_CENTER + Vec2{0, 133},
                         StageDepth::boardOverlay);
    progressBar_->inputStartAnimateFinishCallBack([this] { finishStartTurnAnimate(); });
    progressBar_->inputWaveClearCallBack([this] { waveClearBonusFinish(); });
}

void GameScene::setBgPanel(int rows) {
    for (const BoardFrame& frame : boardFrames) {
        // Compares with every entry, so each row count should appear only once in boardFrames.
        if (frame.rows == rows) boardFrame_->setSpriteFrame(frame.picture);
    }
}

void GameScene::onEnter() {
    Scene::onEnter();
    // Swaps the picture chosen in setup for the one that fits the current map, before the cover is
    // lifted.
    setBgPanel(game_->getmyMapSetUp().rows);
}

void GameScene::onEnterTransitionDidFinish() {
    Scene::onEnterTransitionDidFinish();
    liftEntryCover();
    resumeStage();
    game_->showCrossPromote();
    run(after(0.1f, [this] { game_->dailyLoginShow(); }));
    // Goes last, so that no touch reaches the board before resumeStage has run.
    discard(entryBlocker_);
}

void GameScene::liftEntryCover() {
    // The cover is hidden after the fade, not removed, so entryCover_ stays usable.
    entryCover_->run(sequence(fadeOut(0.5f), hideSelf()));
}

void GameScene::playFieldMusic() {
    AudioManager::getInstance()->stopBgm();
    // The field number is the index into the list of tracks and has to lie between 0 and 9.
    AudioManager::getInstance()->playBgm(SOUND_FIELD_BGM[game_->getmyMapSetUp().field]);
}

void GameScene::update(float seconds) {
    game_->idleAdsUpdate();
    updateBoardAndBars(seconds);
    // Asked after the board's update, so a drop requested during it is played in the same frame.
    // It stays out of updateBoardAndBars: a scene that calls only that step gets the shake but no
    // drop.
    if (board_->takeDropRequest()) playItemDrop();
    shop_->update(seconds);
    refreshNotice();
}

void GameScene::updateBoardAndBars(float seconds) {
    board_->update(seconds);
    header_->update(seconds);
    footer_->update(seconds);
    if (board_->takeShakeRequest()) playBgPanel_Shake();
}

bool GameScene::onTouchBegan(const Touch& touch) {
    // The idle time starts anew when a touch begins or moves; lifting the finger does not reset
    // it.
    game_->resetIdleAdsTime();
    board_->onTouchBegan(touch.location);
    return true;
}

void GameScene::onTouchMoved(const Touch& touch) {
    game_->resetIdleAdsTime();
    board_->onTouchMoved(touch.location);
}

void GameScene::onTouchEnded(const Touch& touch) {
    board_->onTouchEnded(touch.location);
}

void GameScene::showFirstTimeGetTicket() {
    game_->showFirstTimeGetTicketTips(this);
}

}  // namespace dunmarrow
