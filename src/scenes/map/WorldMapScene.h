/// The scene between stages. It opens on the way to the next stage, on a lost run's result or on the check points.
#pragma once

#include <vector>

#include "framework/Prelude.h"

namespace dunmarrow {

class BaseBonusLayer;
class GameResultLayer;
class WorldMapRoad;
struct RoadSegment;

class WorldMapScene : public Scene {
public:
    static WorldMapScene* create();
    void setup();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void update(float seconds) override;

private:
    static constexpr const char* heroStanding = "char/00_front.png";
    static constexpr int dialogZ = 10050;

    // Building and arriving
    void setupMap();
    void setupRoad();
    void setupResult();
    void askForPermissions();
    void scrollToHero();
    void showFirstTimeGetTicket();

    // What the map opens on
    void checkIsOpenResult();
    void closeResult();
    void refreshMap(int index);
    void showMapCheckPoint();
    void placeHero(int point, const std::string& frame);
    /// The way to the next stage is drawn: its sign appears.
    void routeLineComplete();

    // Setting out
    void onClickGoScene();
    void playMove();
    void heroMove(const RoadSegment& segment);
    void moveComplete();
    void goCheckPoint(Button* chosen, int point);
    void goScene();
    void bunnyRoomShow();
    void KingRoomShow();
    void showBonusRoom(BaseBonusLayer* room);
    void goSceneWithOutBonus();
    void enterStage();

    /// The stage that comes next, which is also the number of the point that the hero sets out from.
    int stageIndex_ = 0;

    ScrollView* scrollView_ = nullptr;
    WorldMapRoad* road_ = nullptr;
    Sprite* hero_ = nullptr;
    Button* nextButton_ = nullptr;
    std::vector<Button*> checkPointButtons_;
    Sprite* retryText_ = nullptr;
    Sprite* blackOverlay_ = nullptr;
    Sprite* entryCover_ = nullptr;
    Weak<Button> firstVisitBlocker_;
    GameResultLayer* resultLayer_ = nullptr;
};

}  // namespace dunmarrow
