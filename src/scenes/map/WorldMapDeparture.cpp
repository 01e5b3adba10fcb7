// Setting out from the world map: the hero's walk or a check point, then a bonus room or the stage itself.
#include "framework/AudioManager.h"
#include "framework/Game.h"
#include "framework/ui/Ui.h"
#include "game/stage/scene/GameScene.h"
#include "game/state/GameManager.h"
#include "game/state/SaveLoadManager.h"
#include "scenes/map/BonusRoomRoll.h"
#include "scenes/map/WorldMapManager.h"
#include "scenes/map/WorldMapScene.h"
#include "screens/results/bonus/BunnyRoomLayer.h"
#include "screens/results/bonus/KingRoomLayer.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

constexpr const char* footsteps = "world_map_routing";
constexpr float blackFadeSeconds = 0.3f;

void takeSign(Button* sign) {
    sign->setEnabled(false);
    sign->run(easeIn(scaleTo(0.25f, 0), 3));
    playSound("world_map_next_btn_click");
}

}  // namespace

void WorldMapScene::onClickGoScene() {
    takeSign(nextButton_);
    playMove();
}

void WorldMapScene::playMove() {
    AudioManager::getInstance()->playSfx(footsteps, true);
    std::vector<ActionPtr> steps;
    for (const RoadSegment& segment : WorldMapManager::getInstance()->getSegments(stageIndex_)) {
        steps.push_back(call([=, this] { heroMove(segment); }));
        steps.push_back(delay(segment.seconds));
    }
    steps.push_back(call([this] { moveComplete(); }));
    run(sequence(std::move(steps)));
}

void WorldMapScene::heroMove(const RoadSegment& segment) {
    WorldMapManager::playDirection(hero_, segment.direction);
    hero_->run(moveTo(segment.seconds, segment.to));
}

void WorldMapScene::moveComplete() {
    AudioManager::getInstance()->stopSfx(footsteps);
    hero_->stopAllActions();
    // The walk's own clock cuts his last leg a frame or two short: each of his moves counts its time from the end of
    // the frame in which the walk started it, and the walk ends in the frame in which its time is up, before his move
    // plays that frame.
    hero_->setPosition(WorldMapManager::getInstance()->getPointPosition(stageIndex_ + 1));
    hero_->setSpriteFrame(heroStanding);
    goScene();
}

void WorldMapScene::goCheckPoint(Button* chosen, int point) {
    SaveLoadManager::getInstance()->saveCheckInWorldMapCheckPoint(false);
    takeSign(chosen);
    for (Button* button : checkPointButtons_) {
        button->setEnabled(false);
        if (button != chosen) button->run(fadeOut(0.2f));
    }
    retryText_->setVisible(false);
    stageIndex_ = point - 1;
    goScene();
}

void WorldMapScene::goScene() {
    auto* game = GameManager::getInstance();
    game->setCurrentStage(stageIndex_);
    // The check points are offered only once, so the choice must outlast a restart in the bonus room.
    SaveLoadManager::getInstance()->saveGameData();
    // A bonus is left over only when such a restart came after it had been earned.
    if (game->getBonusTurn() > 0) return enterStage();

    const BonusRoom room =
        rollBonusRoom(bonusRoomChance(game->getBunnyRoomPer(), game->getGachaValue(GACHA_BUNNY_ROOM_BONUS)),
                      bonusRoomChance(game->getKingRoomPer(), game->getGachaValue(GACHA_KING_ROOM_BONUS)));
    if (room == BonusRoom::None) return goSceneWithOutBonus();

    const auto openRoom = [=, this] { room == BonusRoom::Bunny ? bunnyRoomShow() : KingRoomShow(); };
    BaseBonusLayer::expectRoom();
    blackOverlay_->run(sequence(fadeIn(blackFadeSeconds), call(openRoom), fadeOut(blackFadeSeconds)));
}

void WorldMapScene::bunnyRoomShow() {
    showBonusRoom(BunnyRoomLayer::create());
}

void WorldMapScene::KingRoomShow() {
    showBonusRoom(KingRoomLayer::create());
}

void WorldMapScene::showBonusRoom(BaseBonusLayer* room) {
    place(room, this, Anchor::Middle, Game::SCREEN_CENTER, dialogZ)->show();
}

void WorldMapScene::goSceneWithOutBonus() {
    auto* game = GameManager::getInstance();
    game->setBunnyBonus(false);
    game->setKingBonus(false);
    game->saveBonusTurn(0);
    enterStage();
}

void WorldMapScene::enterStage() {
    const auto enter = [] { GameManager::getInstance()->goToScene(GameScene::create(), true); };
    blackOverlay_->run(sequence(fadeIn(blackFadeSeconds), call(enter)));
}

}  // namespace dunmarrow
