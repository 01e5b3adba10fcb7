// No kill costs or gives anything: after whichever commit it comes, the same play leads to the same save.
#include "game/stage/StageTest.h"
#include "whole/Situation.h"

namespace dunmarrow {
namespace {

// Records a play, starts again from the data folder that one of its commits left, plays on to the
// end and compares the two saves. A kill leaves just such a folder, so no process has to be killed
// here. Recording and replay must have the same luck, or chance alone could make the saves differ.
// Two of the tests look at single keys instead of the whole outcome.
constexpr unsigned usualLuck = 1;

void expectNoHarmFromKill(const Situation& situation, const Recording& recording, const std::string& folder,
                          unsigned luck = usualLuck) {
    const auto finish = [&](TestSession& session) { playThrough(session, situation, luck); };
    expectSameOutcome(liveOnCopyOf(folder, finish), recording.outcome());
}

/// The moments at which most is under way. Each is the first commit that gives a key a value.
TEST(Kill, AtADelicateMomentChangesNothing) {
    using Moments = std::vector<std::pair<const char*, const char*>>;
    constexpr auto phase = "CURRENT_GAME_TURN_PHASE";
    const std::pair<const char*, Moments> delicate[]{
        {"ItemsAndABattle", {{"IS_PLAYER_ATTACKING", "1"}, {phase, "2"}}},
        {"APeacefulWalk", {{phase, "1"}}},
        {"OneOfTwoKills", {{phase, "1"}}},
        {"AKillAndTheNextMonster", {{phase, "3"}}},
        {"AFloorReward", {{phase, "4"}}},
        {"AStageClearWithBoxes", {{"CURRENT_BOXROOM_BOX_COUNT_KEY", "4"}}},
        {"AContinue", {{"CURRENT_IN_GAMEOVER", "1"}, {"USER_GAME_OVER_REBORN_COUNT_KEY", "1"}}},
        {"ACheckPointAndABonusRoom", {{"WORLD_MAP_SHOW_CHECK_POINT", "0"}, {"USER_BUNNY_SPAWN_FELLOW", "1"}}},
    };
    for (const auto& [name, moments] : delicate) {
        const Situation& situation = situationNamed(name);
        // Made once for all the moments of a situation: ItemsAndABattle takes one recording and
        // two further lives.
        const Recording recording(situation, usualLuck);
        for (const auto& [key, value] : moments) {
            SCOPED_TRACE(format("killed after %s became %s in %s", key, value, name));
            expectNoHarmFromKill(situation, recording, recording.firstFolderWith(key, value));
        }
    }
}

TEST(Kill, InABonusRoomKeepsTheBonusThoughTheRoomIsNotMetAgain) {
    const Situation& situation = situationNamed("ACheckPointAndABonusRoom");
    const Recording recording(situation, usualLuck);
    Save save = liveOnCopyOf(recording.firstFolderWith("USER_BUNNY_SPAWN_FELLOW", "1"), [&](TestSession& session) {
        // Has to come before playThrough, which launches the game. With the percentage at 0, the
        // bonus can't be earned a second time and must come from the save.
        session.drive("set USER_BUNNY_ROOM_PERCENTAGE_KEY 0");
        playThrough(session, situation, usualLuck);
    });
    EXPECT_EQ(save["USER_BUNNY_SPAWN_FELLOW"], "1");
}

TEST(Kill, AWalkThatIsTakenBackSetsNoRecordForTheResults) {
    const Recording recording(situationNamed("AStageClearWithBoxes"), usualLuck);
    Save save = liveOnCopyOf(recording.firstFolderWith("CURRENT_RUN_MONSTER_KILL_KEY", "1"), [](TestSession& session) {
        playThrough(session, {.isOver = drive::boardAwaitsRoute}, usualLuck);
    });
    // The folder was chosen for a count of 1, so 0 shows that the kill was taken back with its
    // walk. playThrough stores the run's counters when it ends, or the save could still show the
    // old figure.
    EXPECT_EQ(save["CURRENT_RUN_MONSTER_KILL_KEY"], "0");
    EXPECT_EQ(save["CURRENT_RUN_LARGEST_FELLOW_KEY"], "2");
}

TEST(Kill, AfterAFloorsCoinsLetsThemCountForTheNextTurn) {
    constexpr unsigned luckForCoins = 2;
    const Situation& situation = situationNamed("AFloorReward");
    const Recording recording(situation, luckForCoins);
    // If this luck brought no coins, the comparison below would hold without proving anything.
    ASSERT_NE(recording.outcome().at("GAME_GET_MAX_COIN_IN_ONE_TURN"), "0");
    expectNoHarmFromKill(situation, recording, recording.firstFolderWith("CURRENT_WAVE_BONUS_FINISH", "1"),
                         luckForCoins);
}

using KillSoak = testing::TestWithParam<std::tuple<Situation, unsigned>>;

TEST_P(KillSoak, AfterAnyCommitChangesNothing) {
    const auto& [situation, luck] = GetParam();
    const Recording recording(situation, luck);
    // A recording that went wrong is no measure for the lives below, so the test ends here.
    ASSERT_FALSE(HasFailure());
    std::cout << recording.commitCount() << " commits" << std::endl;

    // The last commit is included: one more launch after everything is stored mustn't change the
    // outcome either.
    for (int commit = 1; commit <= recording.commitCount(); ++commit) {
        SCOPED_TRACE(format("killed after commit %d", commit));
        expectNoHarmFromKill(situation, recording, recording.folderAfter(commit), luck);
    }
}

std::string nameOf(const testing::TestParamInfo<KillSoak::ParamType>& test) {
    // AContinue with a luck of 2 gives AContinue2.
    return std::get<Situation>(test.param).name + std::to_string(std::get<unsigned>(test.param));
}

INSTANTIATE_TEST_SUITE_P(, KillSoak, testing::Combine(testing::ValuesIn(situations()), testing::Values(1U, 2U, 3U)),
                         nameOf);

}  // namespace
}  // namespace dunmarrow
