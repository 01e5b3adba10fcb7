#include "game/stage/StageTest.h"
#include "game/stage/rules/MonsterManager.h"

namespace dunmarrow {
namespace {

using testing::HasSubstr;

class Battle : public StageTest {
protected:
    /// Attacks the monster at this index, on a board with one or two.
    void attack(int index = 0) {
        layOut(0, rules().getMonsterList().size() == 1 ? std::vector{1}
                  : index == 0                         ? std::vector{1, 25}
                                                       : std::vector{25, 1});
        drive("route 0 1");
    }
};

TEST_F(Battle, AMonsterLeftAloneForTwoWalksMovesAndStrikes) {
    enter(1);
    layOut(0, {33});
    drive("route 0 1\nuntil turn");
    EXPECT_EQ(game().getHeart(), 3);
    EXPECT_EQ(monster().getLocation(), 33);

    drive("route 1 0\nuntil text \"The monster attacks!\"\nuntil turn");
    EXPECT_EQ(game().getHeart(), 2);
    EXPECT_NE(monster().getLocation(), 33);
    EXPECT_EQ(monster().getAttkCD(), 2);
}

TEST_F(Battle, AMonsterThatSurvivesTheHitStrikesBack) {
    enter(2);
    attack();
    drive("until text \"strikes back\"");
    EXPECT_THAT(drive("board"), HasSubstr("HP 19/66"));
    drive("until turn");
    EXPECT_EQ(game().getHeart(), 2);
}

TEST_F(Battle, TheFirstBossFillsNineCells) {
    enter(3);
    EXPECT_THAT(drive("board"), HasSubstr("3 x 3, HP 763/763"));
}

TEST_F(Battle, FourSnakeHeadsEarnTheFloorsRewardAndStrongerHeads) {
    game().setLevel(CHARACTER_TYPE_HERO, 9999);
    game().setGachaCount(GACHA_GET_FORTIFIED_SWORD, 9999);
    enter(20);
    ASSERT_EQ(rules().getMonsterList().size(), 2u);
    for (int kill = 0; kill < 4; ++kill) {
        const int index = kill % 2;
        EXPECT_EQ(game().getMonsterManager()->getMonsterRemainThisFloor(), 4 - kill);
        EXPECT_EQ(monster(index).getMonsterHP().toString(), "66000");
        const int target = monster(0).isDead() ? 1 : 0;
        attack(target);
        if (kill < 3) drive("until turn");
    }
    session.waitUntil([] { return game().getCurrentFloor() == 2; }, "the next floor");
    drive("until turn");
    EXPECT_THAT(drive("board"), HasSubstr("1 x 3, HP 72000/72000"));
    EXPECT_EQ(game().getMonsterManager()->getMonsterRemainThisFloor(), 4);
}

TEST_F(Battle, AMonsterKilledByTheCounterTrapLeavesNoCellsMarked) {
    game().setEquipCount(MONSTER_LOCK_PASTOR, 99);
    enter(20);
    layOut(0, {2, 27});
    monster(0).setAttkCD(1);
    monster(1).setAttkCD(9);
    drive("route 0 1\nuntil turn");
    ASSERT_TRUE(monster(0).isDead());
    EXPECT_EQ(game().getHeart(), 3);
    for (const Block* block : rules().getBlockList()) {
        EXPECT_EQ(block->isMonsterBlock(), monster(1).covers(block->getTag())) << block->getTag();
    }
    drive("route 1 2\nuntil turn");
}

TEST_F(Battle, TheSwordSparesTheDead) {
    enter(20);
    monster(0).damage(66000);
    game().setEquipCount(SWORD, 1);
    board().startTurnAnimation(Panel::TURN_START_SWORD);
    drive("until turn");
    EXPECT_EQ(monster(1).getMonsterHP().toString(), "65985");
    EXPECT_EQ(game().getMonsterManager()->getMonsterRemainThisFloor(), 3);
}

TEST_F(Battle, ARegeneratingMonsterRisesAndStrikesInTheSameTurn) {
    enter(1);
    monster().setRegenerate(1);
    attack();
    drive("until turn");
    EXPECT_THAT(drive("board"), HasSubstr("HP 8/8"));
    EXPECT_FALSE(monster().canRegenerate());
    EXPECT_EQ(game().getHeart(), 2);
}

TEST_F(Battle, LosingTheLastHeartWithoutAContinueLeadsToTheMap) {
    game().setHeart(1);
    game().setGameOverRebornCount(0);
    enter(2);
    layOut(0, {33}, {itemRecord(1, BUFF_TYPE_HERO_TRAP), itemRecord(2, BUFF_TYPE_TREASURE_KEY)});
    drive("route 0 1 2\nuntil scene map");
    EXPECT_EQ(rules().getMyHero()->getLocation(), 1);
}

}  // namespace
}  // namespace dunmarrow
