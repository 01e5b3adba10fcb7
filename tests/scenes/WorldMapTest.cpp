/*
 * Checks the world map from its data up to what a player can do on it. The first tests read the
 * road and the bonus room odds without any scene. The others save a progress, enter the map
 * through arrive() and find the signs by their picture and their place over a point. The last ones
 * follow the walk, the check points and the bonus rooms, where the state of the managers matters
 * as much as what is shown.
 */
#include <map>

#include "engine/services/Audio.h"
#include "framework/Game.h"
#include "framework/storage/DataManager.h"
#include "framework/ui/Ui.h"
#include "game/state/GameManager.h"
#include "game/state/SaveLoadManager.h"
#include "scenes/map/BonusRoomRoll.h"
#include "scenes/map/WorldMapManager.h"
#include "scenes/map/WorldMapScene.h"
#include "screens/results/bonus/BunnyRoomLayer.h"
#include "screens/results/bonus/KingRoomLayer.h"
#include "support/GameTest.h"
#include "support/Printers.h"

namespace dunmarrow {
namespace {

using namespace GameConstant;

constexpr const char* nextSign = "select/select_next.png";
constexpr const char* checkPointSign = "select/select_checkpoint.png";

TEST(Road, RunsUnbrokenAndSquareFromEachPointToTheNext) {
    const WorldMapManager* map = WorldMapManager::getInstance();
    // Each point owns the road to the one after it, so the last point has none and the loop stops
    // before it.
    for (int point = 0; point < lastWorldMapPoint; ++point) {
        SCOPED_TRACE(point);
        Vec2 walker = map->getPointPosition(point);
        for (const RoadSegment& segment : map->getSegments(point)) {
            EXPECT_EQ(segment.from, walker);
            // A segment of no length passes as well, since both of its ends agree in x and y.
            EXPECT_TRUE(segment.from.x == segment.to.x || segment.from.y == segment.to.y);
            walker = segment.to;
        }
        // Together with the check on each start this closes the chain: a gap, a jump or a missing
        // segment leaves the walker somewhere else.
        EXPECT_EQ(walker, map->getPointPosition(point + 1));
    }
    EXPECT_FLOAT_EQ(map->getSegments(0).back().seconds, 0.6f);
    EXPECT_FLOAT_EQ(map->getSegments(71).back().seconds, 0.1f) << "three units long";
    EXPECT_EQ(map->getSegments(73).back().seconds, 0) << "no length at all";
}

TEST(BonusRoomRoll, ACertainBunnyBeatsTheKingButNotTheOtherWayRound) {
    // The fixed seed gives the same counts on every run, so the tolerance below cannot fail by
    // chance.
    pinRandomSeed(1);
    const auto countRooms = [](int bunnyPercent, int kingPercent) {
        std::map<BonusRoom, int> rooms;
        for (int roll = 0; roll < 1000; ++roll)
            ++rooms[rollBonusRoom(bunnyPercent, kingPercent)];
        return rooms;
    };
    // Reading with [] also works for a room that was never rolled: the map then adds it with a
    // count of zero.
    EXPECT_EQ(countRooms(0, 0)[BonusRoom::None], 1000);
    EXPECT_EQ(countRooms(100, 100)[BonusRoom::Bunny], 1000);
    // Even a king at 100 percent gets only about three quarters of the rolls against a bunny at
    // 50. Any count from 700 to 800 passes.
    EXPECT_NEAR(countRooms(50, 100)[BonusRoom::King], 750, 50);
}

class WorldMap : public SceneTest {
protected:
    void arrive(int stage, int maxStage) {
        // Both the saved maximum and the current stage have to be in place before the scene is
        // created, which takes no arguments.
        DataManager::getInstance()->saveData("USER_MAX_STAGE_CLEAR_KEY", maxStage);
        game->setCurrentStage(stage);
        enter(WorldMapScene::create());
        // Three seconds outlast the block on touches at the start of a visit, so the signs can be
        // tapped when this returns.
        session.wait(3);
    }

    /// The points that have this sign, whether in view or not.
    std::vector<int> pointsWith(const std::string& sign) const {
        std::vector<int> points;
        drive::forEachShownNode([&](Node& node) {
            const auto* button = dynamic_cast<Button*>(&node);
            if (!button || button->getNormalName() != sign) return;
            for (int point = 0; point <= lastWorldMapPoint; ++point) {
                // A sign belongs to a point if it stands exactly above it, more than 14 and less
                // than 31 units up. For a point at (100, 200), a sign at (100, 220) counts and one
                // at (101, 220) does not. The result follows the order in which the nodes are
                // visited.
                const Vec2 lift = button->getPosition() - WorldMapManager::getInstance()->getPointPosition(point);
                if (lift.x == 0 && lift.y > 14 && lift.y < 31) points.push_back(point);
            }
        });
        return points;
    }

    GameManager* game = GameManager::getInstance();
};

TEST_F(WorldMap, EachLevelOfALuckyTreasureAddsTwoPercent) {
    for (int level = 0; level <= totalGacha[GACHA_BUNNY_ROOM_BONUS].maxCount; ++level) {
        game->setGachaCount(GACHA_BUNNY_ROOM_BONUS, level);
        // The base chance is 2 percent, so level 0 gives 2, level 1 gives 4 and level 3 gives 8.
        EXPECT_EQ(bonusRoomChance(2, game->getGachaValue(GACHA_BUNNY_ROOM_BONUS)), 2 + 2 * level);
    }
}

TEST_F(WorldMap, OffersTheRightWayOnFromAnyStage) {
    struct Case {
        int stage, maxStage;
        std::vector<int> next, checkPoints;
    };
    // With all stages cleared there is no next stage, and these points take the place of the
    // single sign.
    const std::vector<int> all{1, 4, 8, 12, 17, 25, 33, 44, 53, 65, 79};
    // Ordinary stages lead to the one after them. A negative stage, a special one and the tutorial
    // all lead to stage 1, even with a higher maximum saved, and a stage far past the end is
    // treated like the last.
    for (const auto& [stage, maxStage, next, checkPoints] : std::vector<Case>{
             {0, 0, {1}, {}},
             {73, 73, {74}, {}},
             {80, 80, {81}, {}},
             {-7, 3, {1}, {}},
             {firstSpecialStage, 0, {1}, {}},
             {tutorialStage, 0, {1}, {}},
             {stageCount, stageCount, {}, all},
             {5000, stageCount, {}, all},
         }) {
        SCOPED_TRACE(stage);
        arrive(stage, maxStage);
        EXPECT_EQ(pointsWith(nextSign), next);
        EXPECT_EQ(pointsWith(checkPointSign), checkPoints);
    }
}

TEST_F(WorldMap, KeepsTheSignOnScreenWhereTheRoadNearsAnEdge) {
    for (int stage : {18, 71}) {
        arrive(stage, stage);
        // The sign has to be tappable as well as shown: at(0) throws if there is none. Its world
        // box is used because the map itself can be scrolled.
        const Rect sign = drive::tappableButtons(nextSign).at(0)->getWorldBox();
        EXPECT_GE(sign.left(), 0) << stage;
        EXPECT_LE(sign.right(), Game::SCREEN_SIZE.x) << stage;
    }
}

TEST_F(WorldMap, TheFootstepsEndWithTheWalk) {
    const auto countSounds = [] {
        int playing = 0;
        // Only the ids from 0 to 99 are looked at, so the count holds as long as no sound has a
        // higher one.
        for (int id = 0; id < 100; ++id)
            playing += audio().isPlaying(id) ? 1 : 0;
        return playing;
    };
    // The bunny keeps the map's scene alive, whose end would silence everything.
    DataManager::getInstance()->saveData("USER_BUNNY_ROOM_PERCENTAGE_KEY", 100);
    // The percentage was written to the storage alone. Loading brings it into the running game
    // before the map is entered.
    SaveLoadManager::getInstance()->loadGameData();
    arrive(3, 3);
    drive(format("tap %s\n wait 1", nextSign));
    // During the walk something has to sound besides the music, otherwise the single sound at the
    // end would prove nothing.
    EXPECT_GT(countSounds(), 1);
    drive("until button bonus/btn_bunny_yes_off.png\n wait 1");
    EXPECT_EQ(countSounds(), 1) << "the room's music";
}

TEST_F(WorldMap, TheHeroStandsOnTheNextPointAtTheEndOfHisWalk) {
    // The bunny's room opens over the map, where the hero stays, rather than the stage in its place.
    DataManager::getInstance()->saveData("USER_BUNNY_ROOM_PERCENTAGE_KEY", 100);
    SaveLoadManager::getInstance()->loadGameData();
    // Through legs of every kind: the last one long, short, of no length at all.
    for (const int stage : {0, 3, 71, 73}) {
        SCOPED_TRACE(stage);
        arrive(stage, stage);
        drive(format("tap %s\n until button bonus/btn_bunny_yes_off.png", nextSign));
        const auto hero = drive::shownSprites("char/00_front.png");
        ASSERT_EQ(hero.size(), 1);
        // The position has to match exactly. For stage 71 that is point 72, however short the last
        // leg was.
        EXPECT_EQ(hero[0]->getPosition(), WorldMapManager::getInstance()->getPointPosition(stage + 1));
    }
}

TEST_F(WorldMap, OnlyTheFirstCheckPointTappedCounts) {
    // The flag is set by hand to make the map offer its check points with only stage 4 reached.
    // Choosing one has to clear it again.
    SaveLoadManager::getInstance()->saveCheckInWorldMapCheckPoint(true);
    arrive(0, 4);
    ASSERT_EQ(pointsWith(checkPointSign), (std::vector{1, 4}));

    const auto signs = drive::tappableButtons(checkPointSign);
    // The buttons come from the top down, and point 4 stands above point 1, so the front one is
    // the fourth. Both spots are worked out before the first tap, which may change the buttons.
    const Vec2 fourth = drive::middleOf(*signs.front());
    const Vec2 first = drive::middleOf(*signs.back());
    session.tap(fourth);
    // No time passes between the taps, so the second arrives while the first choice is still being
    // carried out.
    session.tap(first);
    drive("until turn");
    EXPECT_EQ(game->getStageNum(), 4);
    EXPECT_FALSE(SaveLoadManager::getInstance()->loadCheckInWorldMapCheckPoint());
}

TEST_F(WorldMap, TheFirstVisitBlocksTheWholeScreenForASecond) {
    // The fixture's arrive() is of no use here, since its three seconds would skip the block under
    // test.
    enter(WorldMapScene::create());
    session.wait(0.8);
    // At 0.8 seconds the sign is already there but cannot be tapped. At 1.2 seconds it can.
    ASSERT_EQ(pointsWith(nextSign), std::vector{1});
    EXPECT_TRUE(drive::tappableButtons(nextSign).empty());
    session.wait(0.4);
    EXPECT_EQ(drive::tappableButtons(nextSign).size(), 1u);
}

TEST_F(WorldMap, TheFirstAnswerInABonusRoomDecides) {
    struct Case {
        bool king, accepts;
    };
    for (const auto [king, accepts] : {Case{false, true}, {true, false}, {true, true}, {false, false}}) {
        SCOPED_TRACE(format("king %d, accepts %d", king, accepts));
        arrive(0, 0);
        // The game keeps its bonus from the case before, which would spoil the checks at the end
        // of this one.
        game->endRoomBonuses();
        BaseBonusLayer* room = king ? static_cast<BaseBonusLayer*>(KingRoomLayer::create()) : BunnyRoomLayer::create();
        place(room, scene(), Anchor::Middle, Game::SCREEN_CENTER, 1)->show();

        // Both places are measured while both buttons can still be tapped, as the second tap has
        // to hit the spot of the answer that was not chosen.
        const Vec2 yes = drive::middleOf(*drive::tappableButtons("bonus/btn_bunny_yes_off.png").at(0));
        const Vec2 no = drive::middleOf(*drive::tappableButtons("bonus/btn_bonus_no_off.png").at(0));
        session.tap(accepts ? yes : no);
        session.tap(accepts ? no : yes);
        // Only a refusal can fail here: the waiting text must not follow a no, even with a tap on
        // yes right after it.
        EXPECT_FALSE(drive::showsText(localized("BUNNY_ROOM_BUNNY_DIALOG_WAIT")) && !accepts);
        drive("until scene stage");
        EXPECT_EQ(game->checkIsKingBonus(), accepts && king);
        EXPECT_EQ(game->checkIsBunnyBonus(), accepts && !king);
    }
}

}  // namespace
}  // namespace dunmarrow
