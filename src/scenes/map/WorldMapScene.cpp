/*
 * Builds the scrolling map and decides what it opens on: a lost run's result, the check points or
 * the way to the next stage. setup() makes the nodes behind an opaque cover, and the choice falls
 * when the transition has finished, from the saved check point flag, the saved result and the
 * current stage. It ends in a sign or in check point buttons, whose clicks start the departure.
 * The map has to be built before the road, because it sets the margin by which road, hero and
 * signs are placed.
 */
#include "scenes/map/WorldMapScene.h"

#include <algorithm>

#include "engine/ui/ScrollView.h"
#include "framework/AudioManager.h"
#include "framework/Game.h"
#include "framework/storage/DataManager.h"
#include "framework/ui/Ui.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"
#include "game/state/SaveLoadManager.h"
#include "platform/ConsentManager.h"
#include "platform/NotificationManager.h"
#include "platform/ads/AdsManager.h"
#include "scenes/map/WorldMapRoad.h"
#include "screens/results/flow/GameResultLayer.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

// Marks that the map has been visited. Under another key, players who have been here would count
// as new.
constexpr const char* visitedKey = "USER_NOTIFICATION_KEY";

/// The points that a new run may start from, once they have been cleared.
constexpr int checkPoints[] = {1, 4, 8, 12, 17, 25, 33, 44, 53, 65, 79};

constexpr float mapHeight = 2242;
/// A hero within this percentage of either end of the map is shown with that end.
constexpr float scrollSnapPercent = 20;

// heroZ and signZ order nodes within the map and the others nodes of the scene, so only values of
// the same group compete.
constexpr int heroZ = 9970;
constexpr int overlayZ = 10000;
constexpr int signZ = 10001;
constexpr int blockerZ = 20000;
constexpr int entryCoverZ = 30000;

/// A button that bobs over a point of the road.
Button* addSign(const char* frame, Node* map, int point) {
    constexpr Vec2 lift{0, 15};
    auto* sign = place(make<Button>(frame, frame), map, Anchor::MiddleBottom,
                       WorldMapManager::getInstance()->getPointPosition(point) + lift, signZ);
    // The road comes close to both edges of a narrow screen.
    const float halfWidth = sign->getWidth() / 2;
    // A sign 60 wide on a map 320 wide stays between 30 and 290.
    sign->setPositionX(std::clamp(sign->getPositionX(), halfWidth, map->getWidth() - halfWidth));
    sign->run(bobAction(0.5f, lift.y));
    return sign;
}

}  // namespace

WorldMapScene* WorldMapScene::create() {
    return makeAndSetUp<WorldMapScene>();
}

void WorldMapScene::setup() {
    auto* game = GameManager::getInstance();
    game->setMyCurrentScene(SCENE_WORLD_MAP);
    game->inputFirstTimeGetTicketCallback([this] { showFirstTimeGetTicket(); }, this);

    blackOverlay_ = addBackdrop(this, 0, overlayZ);
    entryCover_ = addBackdrop(this, 255, entryCoverZ);
    retryText_ = placeSprite("select/txt_retry.png", this, Anchor::MiddleTop,
                             {Game::SCREEN_CENTER.x, getHeight() * 0.8f}, overlayZ);
    retryText_->setOpacity(0);
    setupMap();
    setupRoad();
    setupResult();

    const auto stayAwake = [game](const Touch&) {
        game->resetIdleAdsTime();
        return true;
    };
    addTouchListener({stayAwake, stayAwake, {}, {}});
    game->resetIdleAdsTime();
    scheduleUpdate();
}

void WorldMapScene::setupMap() {
    scrollView_ = place(make<ScrollView>(getContentSize()), this, Anchor::BottomLeft, {});
    scrollView_->setInnerContainerSize({getWidth(), mapHeight});
    Node* map = scrollView_->getInnerContainer();

    auto* lower = placeScenery("worldmap/worldmap_down.png", map, Anchor::MiddleBottom, {getWidth() / 2, 0});
    placeScenery("worldmap/worldmap_top.png", map, Anchor::MiddleBottom, {getWidth() / 2, lower->getHeight()});
    // The left edge of the centred picture: 320 wide on a screen of 400 gives 40. It must be set
    // before setupRoad() asks for positions.
    WorldMapManager::getInstance()->setMargin_percent(lower->getBoundingBox().left());

    hero_ = placeSprite(heroStanding, map, Anchor::MiddleBottom, {}, heroZ);
    hero_->setScale(0.7f);
    hero_->setVisible(false);
}

void WorldMapScene::setupRoad() {
    auto* saved = SaveLoadManager::getInstance();
    const int maxStage = saved->loadMaxStage();
    const ResultData result = saved->getResultData();
    const int furthest = maxStage > lastWorldMapPoint ? lastWorldMapPoint - 1 : maxStage;

    road_ = place(make<WorldMapRoad>(maxStage), scrollView_->getInnerContainer(), Anchor::BottomLeft, {});
    // A lost run may have ended beyond the cleared stages, and the hero is laid on that point, so
    // the road must reach it: a result at stage 7 with 5 cleared draws up to 7.
    road_->createWalkRoutePath(result.isOpen ? std::max(result.stage, furthest) : furthest);
}

void WorldMapScene::setupResult() {
    resultLayer_ = place(GameResultLayer::create(), this, Anchor::Middle, Game::SCREEN_CENTER, dialogZ);
    resultLayer_->inputResultCompleteCallback([this] { closeResult(); });
    resultLayer_->hide();
}

void WorldMapScene::onEnter() {
    Scene::onEnter();
    if (!DataManager::getInstance()->loadData(visitedKey, false)) {
        firstVisitBlocker_ = addTouchBlocker(this, blockerZ);
    }
}

void WorldMapScene::onEnterTransitionDidFinish() {
    Scene::onEnterTransitionDidFinish();
    // onEnter() adds the blocker on a first visit only, so it also serves as the mark of one.
    if (firstVisitBlocker_) askForPermissions();
    entryCover_->run(sequence(fadeOut(0.5f), hideSelf()));
    AudioManager::getInstance()->playBgm("selectScene", 0, 0);

    // Saved while the check points are on show, so a restart before the choice comes back to them.
    if (SaveLoadManager::getInstance()->loadCheckInWorldMapCheckPoint()) {
        showMapCheckPoint();
    } else {
        checkIsOpenResult();
    }
    // The branches above place the hero, so the scroll has to follow them. With the check points
    // he is still at height 0, which shows the bottom of the map.
    scrollToHero();

    CurrentGameManager::getInstance()->resetCurrentHandle();
    run(after(0.1f, [] { GameManager::getInstance()->dailyLoginShow(); }));
}

void WorldMapScene::onExitTransitionDidStart() {
    unscheduleAllCallbacks();
    AdsManager::getInstance()->hideBanner(true);
    Scene::onExitTransitionDidStart();
}

void WorldMapScene::update(float) {
    GameManager::getInstance()->idleAdsUpdate();
}

void WorldMapScene::askForPermissions() {
    DataManager::getInstance()->saveData(visitedKey, true);
    const auto ask = [] {
        ConsentManager::getInstance()->grantAppTrackingPermission([](bool) {});
        NotificationManager::getInstance()->grantPermission();
    };
    // The questions come after a second, and then the blocker removes itself and touches get
    // through again.
    firstVisitBlocker_->run(sequence(after(1, ask), removeSelf()));
}

void WorldMapScene::scrollToHero() {
    // Counted from the top, while the hero's height counts from the bottom: 1900 of 2242 gives
    // about 15, which is snapped to 0.
    float percentFromTop = 100 * (1 - hero_->getPositionY() / mapHeight);
    if (percentFromTop <= scrollSnapPercent) percentFromTop = 0;
    if (percentFromTop >= 100 - scrollSnapPercent) percentFromTop = 100;
    scrollView_->jumpToPercent(percentFromTop);
}

void WorldMapScene::showFirstTimeGetTicket() {
    GameManager::getInstance()->showFirstTimeGetTicketTips(this);
}

void WorldMapScene::checkIsOpenResult() {
    const ResultData result = SaveLoadManager::getInstance()->getResultData();
    const int stage = GameManager::getInstance()->getCurrentStage();
    if (result.isOpen) {
        placeHero(result.stage, "char/00_dead.png");
        run(after(1, [this] { resultLayer_->show(); }));
    } else if (stage == firstSpecialStage) {
        refreshMap(0);
    } else if (stage == tutorialStage || stage < lastWorldMapPoint) {
        // With stage 5 the hero stands on point 5, the road is drawn to 6 and the sign appears
        // there. The tutorial and negative numbers start at 0.
        stageIndex_ = stage == tutorialStage ? 0 : std::max(stage, 0);
        placeHero(stageIndex_, heroStanding);
        road_->playRouteLine(stageIndex_, [this] { routeLineComplete(); });
    } else {
        showMapCheckPoint();
    }
}

void WorldMapScene::closeResult() {
    // With nothing cleared there would be no check point to choose, so the way to the first stage
    // is offered instead.
    if (SaveLoadManager::getInstance()->loadMaxStage() == 0) {
        refreshMap(0);
    } else {
        showMapCheckPoint();
    }
}

void WorldMapScene::refreshMap(int index) {
    stageIndex_ = index;
    placeHero(index, heroStanding);
    // closeResult() comes here after the scroll on arrival, so the map has to be moved again.
    scrollToHero();
    routeLineComplete();
}

void WorldMapScene::showMapCheckPoint() {
    auto* saved = SaveLoadManager::getInstance();
    // Stays set until goCheckPoint() takes it back.
    saved->saveCheckInWorldMapCheckPoint(true);
    hero_->setVisible(false);
    retryText_->run(fadeIn(0.3f));

    for (int point : checkPoints) {
        // The list rises, so the first point out of reach ends it: 10 cleared stages offer 1, 4
        // and 8.
        if (point > saved->loadMaxStage()) break;
        Button* button = addSign("select/select_checkpoint.png", scrollView_->getInnerContainer(), point);
        button->onClick([=, this] { goCheckPoint(button, point); });
        button->setScale(0);
        button->run(easeExponentialOut(scaleTo(popInSeconds, 1)));
        checkPointButtons_.push_back(button);
    }
}

void WorldMapScene::placeHero(int point, const std::string& frame) {
    hero_->setSpriteFrame(frame);
    hero_->setPosition(WorldMapManager::getInstance()->getPointPosition(point) + Vec2{3, 0});
    hero_->setVisible(true);
}

void WorldMapScene::routeLineComplete() {
    // The hero stands on point stageIndex_, so the sign hangs over the point that he will walk to.
    nextButton_ = addSign("select/select_next.png", scrollView_->getInnerContainer(), stageIndex_ + 1);
    nextButton_->onClick([this] { onClickGoScene(); });
}

}  // namespace dunmarrow
