/*
 * Drives a stage until the last heart is lost and checks the offer to continue that follows. One
 * test stays in a single process: two offers are taken, each giving back three hearts, and the
 * third loss ends on the map with the result layer. The others spread one run over several lives
 * of a Device, so whatever a later life finds must have been stored by an earlier one.
 */
#include "game/stage/StageTest.h"
#include "game/state/SaveLoadManager.h"
#include "screens/results/flow/GameResultLayer.h"
#include "support/Device.h"

namespace dunmarrow {
namespace {

using Continue = StageTest;

// With a single heart left, one trap on the route is enough to end the run.
void loseLastHeart(TestSession& session) {
    game().setHeart(1);
    layOut(0, {33}, {itemRecord(1, BUFF_TYPE_HERO_TRAP)});
    session.drive("route 0 1");
}

// Stops with the offer on screen and unanswered, so that the caller decides whether to kill,
// accept or decline.
void fallOnStageTwo(TestSession& session) {
    launchToTitle(session);
    enterStage(session, 2);
    loseLastHeart(session);
    session.drive("until button btn_yes_off.png\nwait 0.5");
}

TEST_F(Continue, IsOfferedTwiceWithThreeHeartsEach) {
    enter(2);
    for (const std::string left : {"2", "1"}) {
        loseLastHeart(session);
        drive("until text \"Continues left: " + left + "\"\nwait 0.5\ntap btn_yes_off.png\nuntil turn");
        EXPECT_EQ(game().getHeart(), 3);
    }
    loseLastHeart(session);
    drive("until scene map\nwait 3");
    EXPECT_TRUE(drive::findShown<GameResultLayer>());
}

TEST(ContinueRestart, TheOfferComesBackUntilItIsTakenAndThenTheHeartsDo) {
    Device device;
    device.live([](TestSession& session) {
        fallOnStageTwo(session);
        session.drive("kill");
    });
    device.live([](TestSession& session) {
        resumeStage(session);
        // Nothing waits between the tap and the kill, so the three hearts and the count of 1 seen
        // in the next life must already have been saved.
        session.drive("until text \"Continues left: 2\"\nwait 0.5\ntap btn_yes_off.png\nkill");
    });
    device.live([](TestSession& session) {
        resumeStage(session);
        session.drive("until turn");
        EXPECT_EQ(game().getHeart(), 3);
        EXPECT_EQ(game().getGameOverRebornCount(), 1);
    });
}

TEST(ContinueRestart, ADeclinedRunIsOverAtOnce) {
    Device device;
    device.live([](TestSession& session) {
        fallOnStageTwo(session);
        session.drive("tap btn_no_off.png\nwait 1\nkill");
    });
    device.live([](TestSession& session) {
        // This life goes in by the title and not through resumeStage, since a declined run leads
        // to the map and its result.
        session.drive(
            "launch\nuntil button title/btn_start_off.png\ntap title/btn_start_off.png\nuntil scene map\nwait 3");
        EXPECT_TRUE(drive::findShown<GameResultLayer>());
        EXPECT_TRUE(SaveLoadManager::getInstance()->getResultData().isOpen);
        EXPECT_EQ(SaveLoadManager::getInstance()->getGameOverTime(), 0) << "a result counts once it is done";
    });
}

}  // namespace
}  // namespace dunmarrow
