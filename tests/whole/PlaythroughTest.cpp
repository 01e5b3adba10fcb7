/// The game can be won, lost and lived in, by touches alone.
#include <iostream>

#include "drive/Bot.h"
#include "game/stage/StageTest.h"
#include "game/state/SaveLoadManager.h"
#include "game/state/saving/Stored.h"

namespace dunmarrow {
namespace {

// Plays long stretches of the game with the bot: a champion to the ending, a newcomer from the
// first launch, a graduate into defeat. playUntil goes on with the bot's moves, or with a move
// handed to it, until a condition holds, and the tests then read the figures from the game and its
// save. Profiles and keys are set by script before the launch, so that the game starts from them.
constexpr auto checkPointSign = "select/select_checkpoint.png";

SaveLoadManager& saves() {
    return *SaveLoadManager::getInstance();
}

drive::Settings withSeed(unsigned seed) {
    drive::Settings settings = testSettings();
    settings.seed = seed;
    return settings;
}

std::size_t playToCheckPoints(TestSession& session) {
    drive::playUntil(session, [] { return !drive::tappableButtons(checkPointSign).empty(); });
    // The signs are counted after a further wait, so that those which become tappable a little
    // later than the first are included.
    session.wait(1);
    return drive::tappableButtons(checkPointSign).size();
}

/// Launches the champion with so many stages behind him, and sees him through the ending and into a new run.
void finishGame(TestSession& session, int cleared) {
    session.drive(format("profile champion\nset USER_CURRENT_STAGE_KEY %d\nlaunch", cleared));

    std::vector<int> storiesSeen;
    // This condition also takes notes. It is asked again and again while the bot plays, and a
    // story can last through many of those calls, so a stage is noted only the first time.
    drive::playUntil(session, [&] {
        const int stage = game().getCurrentStage();
        const bool inStory = game().getMyCurrentScene() == SCENE_STORY;
        if (inStory && std::ranges::count(storiesSeen, stage) == 0) storiesSeen.push_back(stage);
        // The best stage alone isn't enough, as it could be reached before the ending has been
        // shown. The world map marks the way back from it.
        return saves().loadMaxStage() == stageCount && game().getMyCurrentScene() == SCENE_WORLD_MAP;
    });
    std::vector<int> storiesDue;
    for (const STORY_DATA& story : totalStory) {
        // With cleared at stageCount - 1, only stories from the last stage on are due. The vectors
        // are compared in order, so totalStory has to list its stages as they are met, each of
        // them once.
        if (story.stage > cleared) storiesDue.push_back(story.stage);
    }
    EXPECT_EQ(storiesSeen, storiesDue);
    std::cout << "finished after " << session.host().secondsPassed() << " s and " << saves().getGameOverTime()
              << " results\n";

    EXPECT_GT(playToCheckPoints(session), 0);
    drive::playUntil(session, drive::boardAwaitsRoute);
}

TEST(Champion, SeesTheEndingAndStartsAnew) {
    TestSession session;
    finishGame(session, stageCount - 1);
}

using ChampionSoak = testing::TestWithParam<unsigned>;

TEST_P(ChampionSoak, ClearsEveryStageAndSeesEveryStory) {
    TestSession session(withSeed(GetParam()));
    finishGame(session, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ChampionSoak, testing::Values(1, 2, 3));

void liveFromFirstLaunch(TestSession& session, int minutes, int leastStage) {
    // The script counts in seconds: 15 minutes become 900.
    std::cout << session.drive(format("launch\ncareer %d", minutes * 60)) << '\n';
    EXPECT_GE(saves().loadMaxStage(), leastStage);
    EXPECT_GT(game().getSortMaxSkillTypeCount(), 0);
}

TEST(Newcomer, GetsFromTheOpeningIntoTheGame) {
    TestSession session;
    liveFromFirstLaunch(session, 15, 4);
}

TEST(NewcomerSoak, PlaysFiveHoursWithoutAStall) {
    TestSession session;
    liveFromFirstLaunch(session, 5 * 60, 16);
    EXPECT_GT(saves().getGameOverTime(), 0);
    EXPECT_GT(game().getUnlockGachaCount(), 1) << "the tutorial gives one";
}

/// Draws one step a turn and never strikes, so that the monsters get all the blows.
void dawdle(drive::Session& session) {
    if (!drive::boardAwaitsRoute()) return;
    const int hero = rules().getMyHero()->getLocation();
    for (const int cell : rules().grid().neighbours(hero)) {
        const Block* block = rules().getPanelBlock(cell);
        // If no neighbour is free, the loop ends without a move, and the next call tries again.
        if (block->isBlockBlocked() || block->isMonsterBlock()) continue;
        drive::dragThrough(session, {hero, cell});
        return session.release();
    }
}

TEST(Defeat, LeadsThroughTheResultsToTheCheckPoints) {
    TestSession session;
    session.drive("profile graduate\nset USER_CURRENT_STAGE_KEY 3\nset USER_MAX_STAGE_CLEAR_KEY 3");
    session.drive("set GAME_HERO_LEVEL_KEY_[KEY_CH_HERO] 60\nlaunch\nplay 4");
    drive::playUntil(session, drive::boardAwaitsRoute);
    drive::playUntil(
        session, [] { return game().getHeart() == 0; }, dawdle);

    session.drive("until text \"Continues left\"\nwait 0.5\ntap btn_no_off.png");
    session.drive("until scene map\nuntil text \"stage 5\"");
    // Kept for the comparison with the rank's experience once the results are through. That would
    // say little if both were 0, hence the check that follows.
    const std::string experience = stored::loadText("RESULT_EXP_KEY");
    EXPECT_NE(experience, "0");
    EXPECT_EQ(playToCheckPoints(session), 2) << "on the points 1 and 4";
    EXPECT_EQ(saves().getGameOverTime(), 1);
    EXPECT_EQ(stored::loadText("PLAYER_RANK_EXP_KEY"), experience);

    // Buttons are numbered from 0, so of the points 1 and 4 this takes the second, stage 4.
    session.drive(format("tap %s 1", checkPointSign));
    drive::playUntil(session, drive::boardAwaitsRoute);
    EXPECT_EQ(game().getStageNum(), 4);
    EXPECT_EQ(game().getHeart(), GameManager::startingHearts);
    // The level of 60 that was set before the launch doesn't outlast the lost run.
    EXPECT_EQ(game().getMyHeroLevel(CHARACTER_TYPE_HERO), 1);
}

}  // namespace
}  // namespace dunmarrow
