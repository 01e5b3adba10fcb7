/*
 * Fills the time between the title or story and play with a walking board, then works out from the
 * saved state which scene to resume. Once the entry transition ends, a random wait begins; after
 * it the screen fades to black, the board is discarded and the next scene is created. Ad banners
 * are hidden before the fade and again on the way out.
 */
#include "scenes/launch/LoadingScene.h"

#include "engine/graphics/DrawNode.h"
#include "engine/scene/Director.h"
#include "framework/AudioManager.h"
#include "framework/Game.h"
#include "framework/ui/Ui.h"
#include "game/stage/board/LoadingPanel.h"
#include "game/stage/scene/GameScene.h"
#include "game/stage/tutorial/TutorialScene.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"
#include "platform/ads/AdsManager.h"
#include "scenes/SceneFade.h"
#include "scenes/map/WorldMapScene.h"
#include "scenes/story/StoryScene.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

constexpr int shortestWaitSeconds = 5;
constexpr int longestWaitSeconds = 7;
constexpr float blackFadeSeconds = 0.5f;
constexpr int boardZ = 2999;
// Higher than boardZ, so the final fade covers the board too.
constexpr int coverZ = 10001;

void hideBanners() {
    for (int banner : {0, 1})
        AdsManager::getInstance()->hideBanner(banner);
}

// The first match wins: tutorial, final story, current game, and the world map when none applies.
// The stage, and for a current game the route data, are set before the scene is created so that
// its setup can rely on them.
Scene* createResumedScene() {
    auto* game = GameManager::getInstance();
    auto* run = CurrentGameManager::getInstance();
    if (run->checkInTutorial()) return TutorialScene::create();
    if (run->checkInFinalStory()) {
        game->setCurrentStage(totalStory.back().stage);
        return StoryScene::create();
    }
    if (run->checkInCurrentGame()) {
        game->setCurrentStage(run->getGameStage());
        run->loadRouteData();
        return GameScene::create();
    }
    return WorldMapScene::create();
}

}  // namespace

LoadingScene* LoadingScene::create() {
    return makeAndSetUp<LoadingScene>();
}

void LoadingScene::setup() {
    GameManager::getInstance()->setMyCurrentScene(SCENE_LOADING);

    auto* lower = placeScenery("worldmap/worldmap_battle_down.png", this, Anchor::MiddleBottom, {getWidth() / 2, 0});
    // Placed at the height of the lower picture, so the two halves meet without a gap.
    placeScenery("worldmap/worldmap_battle_top.png", this, Anchor::MiddleBottom, {getWidth() / 2, lower->getHeight()});

    const Size bandSize{getWidth(), 260};
    auto* band = place(make<DrawNode>(), this, Anchor::BottomLeft, {0, Game::SCREEN_SAFE_BOTTOM + 170});
    band->drawRect({{}, bandSize}, Color::Black.withAlpha(150));
    place(makeLabel("now loading", 25), band, Anchor::BottomRight, {bandSize.width - 21, 21});

    board_ = LoadingPanel::create();
    board_->setPosition({Game::SCREEN_CENTER.x, Game::SCREEN_SAFE_BOTTOM + 281});
    addChild(board_, boardZ);
}

void LoadingScene::onEnterTransitionDidFinish() {
    Scene::onEnterTransitionDidFinish();
    board_->startTurnAnimation(0);
    // The added 1 makes the upper bound inclusive: randomBelow(3) yields 0 to 2, so the wait is 5,
    // 6 or 7 seconds.
    const int wait = shortestWaitSeconds + randomBelow(longestWaitSeconds - shortestWaitSeconds + 1);
    run(after(static_cast<float>(wait), [this] { blackFadeIn(); }));
}

void LoadingScene::onExitTransitionDidStart() {
    // Repeats the call in blackFadeIn, which covers banners shown since then and exits that skip
    // the fade.
    hideBanners();
    Scene::onExitTransitionDidStart();
}

void LoadingScene::onExit() {
    AudioManager::getInstance()->stopAll();
    Scene::onExit();
}

void LoadingScene::blackFadeIn() {
    hideBanners();
    // The cover starts transparent, and the scene changes after the same half second that it takes
    // to turn black.
    addBackdrop(this, 0, coverZ)->run(fadeIn(blackFadeSeconds));
    run(after(blackFadeSeconds, [this] { goToNextScene(); }));
}

void LoadingScene::goToNextScene() {
    // The next scene hands its own board to the managers, which this one must not go on playing with.
    discard(board_);
    director().replaceScene(createResumedScene(), sceneFadeSeconds);
}

}  // namespace dunmarrow
