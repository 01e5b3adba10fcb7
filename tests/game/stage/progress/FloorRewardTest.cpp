/*
 * Kills the game around a floor reward and checks after a restart that the reward was neither
 * lost, granted twice nor drawn anew. A Device keeps the saved state from one live session to the
 * next, and live hands back what the session printed. So the first session clears a floor and is
 * killed, and a later one on the same device resumes the stage and prints what the player has.
 */
#include "game/stage/StageTest.h"
#include "game/stage/progress/FloorReward.h"
#include "support/Device.h"

namespace dunmarrow {
namespace {

constexpr WaveClearBonusItem threeSwords{BUFF_TYPE_ATTACK, 3};
constexpr WaveClearBonusItem wizard{BUFF_TYPE_COFFIN_RANDOM_FELLOW, 1, CHARACTER_TYPE_WIZARD};

// Waits for the turn before printing, so a grant that is still open after the restart has been
// settled by then.
std::string spoilsAfterRestart(Device& device) {
    return device.live([](TestSession& session) {
        resumeStage(session);
        session.drive("until turn");
        session.out() << "floor " << game().getCurrentFloor() << ", swords " << game().getTotalAtkItem() << ", fellows "
                      << rules().getMyFellowList().size() << std::endl;
    });
}

TEST(FloorReward, IsGrantedOnceWheneverTheGameIsKilled) {
    // The run holds five swords and two fellows without a reward. Three swords make 8 and leave
    // the fellows at 2; the wizard makes 3 fellows and leaves the swords at 5.
    const std::pair<WaveClearBonusItem, const char*> rewards[]{{threeSwords, "floor 2, swords 8, fellows 2"},
                                                               {wizard, "floor 2, swords 5, fellows 3"}};
    for (const auto& row : rewards) {
        const WaveClearBonusItem& reward = row.first;
        const char* spoils = row.second;
        // While it is shown, between the grant and the next board, and on that board.
        for (const double seconds : {0.5, 3.0, 4.0}) {
            // A new device for each moment keeps the grant of one pass out of the next.
            Device device;
            device.live([&](TestSession& session) {
                clearFloor(session);
                // Overwrites the drawn reward with the one under test. This has to happen after
                // the floor is cleared and before the reward is shown, which is what the next line
                // waits for.
                drawnFloorReward.save(reward);
                session.waitUntil([] { return shownFloorReward.isPending(); }, "the reward");
                session.wait(seconds);
                session.drive("kill");
            });
            EXPECT_EQ(spoilsAfterRestart(device), spoils) << seconds << " s";
        }
    }
}

TEST(FloorReward, IsNotDrawnAgainAfterARestart) {
    const auto printReward = [](TestSession& session) {
        session.drive("until text \"Floor cleared!\"");
        session.out() << shownFloorReward.load()->describe() << std::endl;
        session.drive("kill");
    };
    Device device;
    const std::string first = device.live([&](TestSession& session) {
        clearFloor(session);
        printReward(session);
    });
    // The device stays the same while the seed changes from 2 to 4, so a second draw would have
    // other random numbers to work with and could come out differently. The text must still equal
    // that of the first session.
    for (device.settings.seed = 2; device.settings.seed <= 4; ++device.settings.seed) {
        EXPECT_EQ(first, device.live([&](TestSession& session) {
            resumeStage(session);
            printReward(session);
        }));
    }
}

}  // namespace
}  // namespace dunmarrow
