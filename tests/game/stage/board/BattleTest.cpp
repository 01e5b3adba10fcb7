/*
 * Plays whole turns of fighting on real stages and checks hearts, HP, countdowns and marked cells
 * afterwards. A test usually enters a stage, changes equipment or monster values, lays out the
 * board and drives a route, then waits for a text or for the next turn before it looks. Settings
 * live in the game's singletons, and some are made before the stage is entered and some after.
 * Cells are numbered along rows of seven, so 1 lies beside 0 and 7 above it.
 */
#include "engine/text/AtlasLabel.h"
#include "game/stage/StageTest.h"
#include "game/stage/rules/MonsterManager.h"

namespace dunmarrow {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class Battle : public StageTest {
protected:
    /// Attacks the monster at this index, on a board with one or two.
    void attack(int index = 0) {
        // The hero starts on 0 and the target must be on 1, the end of the route. With two
        // monsters and index 1 the anchors are {25, 1}, which keeps monster 0 out of the way.
        layOut(0, rules().getMonsterList().size() == 1 ? std::vector{1}
                  : index == 0                         ? std::vector{1, 25}
                                                       : std::vector{25, 1});
        // Only sets the party off. The caller waits for the text or turn it needs.
        drive("route 0 1");
    }
};

TEST_F(Battle, AMonsterLeftAloneForTwoWalksMovesAndStrikes) {
    enter(1);
    layOut(0, {33});
    drive("route 0 1\nuntil turn");
    EXPECT_EQ(game().getHeart(), 3);
    EXPECT_EQ(monster().getLocation(), 33);

    // The second walk away from the monster uses up its countdown: it strikes for one heart, has
    // left cell 33 and starts again at 2.
    drive("route 1 0\nuntil text \"The monster attacks!\"\nuntil turn");
    EXPECT_EQ(game().getHeart(), 2);
    EXPECT_NE(monster().getLocation(), 33);
    EXPECT_EQ(monster().getAttkCD(), 2);
}

TEST_F(Battle, AMonsterThatSurvivesTheHitStrikesBack) {
    enter(2);
    attack();
    drive("until text \"strikes back\"");
    // The monster had 66 HP, so the party's blow took 47.
    EXPECT_THAT(drive("board"), HasSubstr("HP 19/66"));
    drive("until turn");
    EXPECT_EQ(game().getHeart(), 2);
}

TEST_F(Battle, AStruckHeroGetsUpOnlyWhenTheBoardTakesTheNextRoute) {
    enter(7);
    layOut(0, {1});
    drive("route 0 1\nuntil text \"strikes back\"");
    const std::string standing = Character::poseFrame(CHARACTER_TYPE_HERO, "front");
    // The next turn is deliberately not awaited: the drag begins as soon as the standing picture
    // shows, which is the moment under test.
    session.waitUntil([&] { return !drive::shownSprites(standing).empty(); }, "the hero on his feet");
    drag({1, 2, 3});
    session.release();
    drive("until turn");
    EXPECT_EQ(rules().getMyHero()->getLocation(), 3);
}

TEST_F(Battle, TheFirstBossFillsNineCells) {
    enter(3);
    EXPECT_THAT(drive("board"), HasSubstr("3 x 3, HP 763/763"));
}

TEST_F(Battle, FourSnakeHeadsEarnTheFloorsRewardAndStrongerHeads) {
    // Makes the party strong enough to fell a head of 66000 HP in one attack, as each round of the
    // loop needs.
    game().setGachaCount(GACHA_GET_FORTIFIED_SWORD, 9999);
    enter(20);
    ASSERT_EQ(rules().getMonsterList().size(), 2u);
    for (int kill = 0; kill < 4; ++kill) {
        EXPECT_EQ(game().getMonsterManager()->getMonsterRemainThisFloor(), 4 - kill);
        // Targets alternate 0, 1, 0, 1. Finding 66000 HP again on the third and fourth round shows
        // that a new head has taken the place of the killed one.
        const int target = kill % 2;
        EXPECT_EQ(monster(target).getMonsterHP().toString(), "66000");
        attack(target);
        // After the fourth kill the floor's text appears before the next turn, so waiting for the
        // turn here would run past it.
        if (kill < 3) drive("until turn");
    }
    drive("until text \"Floor cleared!\"\nuntil turn");
    EXPECT_THAT(drive("board"), HasSubstr("1 x 3, HP 72000/72000"));
    EXPECT_EQ(game().getMonsterManager()->getMonsterRemainThisFloor(), 4);
}

TEST_F(Battle, ACountDownStaysOnItsMonsterAndNothingOnTheBoardHidesIt) {
    enter(20);
    layOut(0, {36, 18});
    // Each head is one cell wide, and the labels of both must keep within their own.
    std::vector<float> middles;
    for (const Ref<Monster>& head : rules().getMonsterList()) {
        middles.push_back(head->getParent()->convertToWorldSpace(head->getPosition()).x);
    }
    const float halfWidth = monster().getMonsterContainsize().width / 2;
    int labels = 0;
    drive::forEachShownNode([&](Node& node) {
        const auto* caption = dynamic_cast<Label*>(&node);
        const auto* digits = dynamic_cast<AtlasLabel*>(&node);
        if (!(caption && caption->getString() == "Hits in") && !(digits && digits->getString() == "2")) return;
        const Rect box = node.getWorldBox();
        // A label carries no link to its monster here, so it is measured against the head whose
        // middle is nearest.
        const float middle =
            *std::ranges::min_element(middles, {}, [&](float each) { return std::abs(each - box.middle().x); });
        EXPECT_GE(box.left(), middle - halfWidth);
        EXPECT_LE(box.right(), middle + halfWidth);
        ++labels;
    });
    // Two heads with a caption and a number each. Without this count the checks above would pass
    // if no label were found.
    EXPECT_EQ(labels, 4);

    // In the first field a road block's top stands above the party, in front of the row above it.
    enter(7);
    // Cell 11 lies directly below the monster's anchor 18, so the top of the road block reaches up
    // to where the monster's gauge is drawn.
    layOut(6, {18}, {{11, BLOCK_EVENT_TYPE_ROADBLOCK, BUFF_TYPE_TOTAL, CHARACTER_TYPE_TOTAL, 0}});
    drive("route 6 13\nwait 0.6");
    const Node* gauge = drive::shownSprites(monster().getImg().gauge).at(0);
    const Node* top = rules().getPanelBlock(11)->getWithHegihtRoadBlock();
    ASSERT_TRUE(top);
    std::vector<const Node*> drawn;
    board().forEachInDrawOrder([&](Node& node) { drawn.push_back(&node); });
    // The position in the drawing order: a node with a higher one is drawn later and so lies in
    // front.
    const auto place = [&](const Node* node) { return std::ranges::find(drawn, node) - drawn.begin(); };
    EXPECT_GT(place(gauge), place(top));
    EXPECT_GT(place(gauge), place(rules().getMyHero()));
}

TEST_F(Battle, AMonsterKilledByTheCounterTrapLeavesNoCellsMarked) {
    game().setEquipCount(MONSTER_LOCK_PASTOR, 99);
    enter(20);
    layOut(0, {2, 27});
    // Monster 0 is due to strike in this turn and falls to the trap instead, which is why the
    // hearts stay at 3. Monster 1, at 9, stays out of it.
    monster(0).setAttkCD(1);
    monster(1).setAttkCD(9);
    drive("route 0 1\nuntil turn");
    ASSERT_TRUE(monster(0).isDead());
    EXPECT_EQ(game().getHeart(), 3);
    for (const Block* block : rules().getBlockList()) {
        EXPECT_EQ(block->isMonsterBlock(), monster(1).covers(block->getTag())) << block->getTag();
    }
    // Walks onto cell 2, where the dead monster stood, to show that the cell can be entered again.
    drive("route 1 2\nuntil turn");
}

TEST_F(Battle, TheSwordSparesTheDead) {
    enter(20);
    monster(0).damage(66000);
    game().setEquipCount(SWORD, 1);
    game().setEquipCount(MONSTER_DEAD_BONUS, 1);
    board().startTurnAnimation(Panel::TURN_START_SWORD);
    drive("until turn");
    // 66000 less one blow of 15. The living monster is hit once.
    EXPECT_EQ(monster(1).getMonsterHP().toString(), "65985");
    // Four to beat less the one killed above. Counting the dead monster a second time would give
    // 2.
    EXPECT_EQ(game().getMonsterManager()->getMonsterRemainThisFloor(), 3);
    EXPECT_THAT(board().getDropKinds(), testing::IsEmpty());
}

TEST_F(Battle, AttacksInARowAddUpAmongTwoMonstersUntilAWalkWithoutOne) {
    game().setEquipCount(FIGHTING_SPIRIT, 1);
    enter(20);
    game().setHeart(99);
    for (int streak = 1; streak <= 2; ++streak) {
        attack();
        drive("until turn");
        EXPECT_EQ(game().getContinueAtkCount(), streak);
    }
    // The walk ends on 1, beside the monster on 2 but not on it, so it counts as a walk without an
    // attack.
    layOut(0, {2, 25});
    drive("route 0 1\nuntil turn");
    EXPECT_EQ(game().getContinueAtkCount(), 0);
}

TEST_F(Battle, AFellowCrushedAfterItsAttackLeavesNoShadow) {
    enter(2);
    layOut(0, {2});
    const auto shownNodes = [] {
        int count = 0;
        rules().getPanelBlock(1)->forEachInDrawOrder([&](Node& node) { count += node.isShown() ? 1 : 0; });
        return count;
    };
    // Taken before anyone steps on cell 1, as the measure for what must be left there at the end.
    const int bare = shownNodes();
    drive("route 0 1 2\nuntil text \"strikes back\"");
    ASSERT_GT(shownNodes(), bare);
    rules().killFellow({rules().getFellowOnTopOfBlock(1)});
    drive("until turn");
    EXPECT_EQ(shownNodes(), bare);
}

TEST_F(Battle, ARegeneratingMonsterRisesAndStrikesInTheSameTurn) {
    enter(1);
    monster().setRegenerate(1);
    attack();
    drive("until turn");
    // The blow used up the only regeneration, so the monster is back at full HP, cannot rise
    // again, and has still taken a heart.
    EXPECT_THAT(drive("board"), HasSubstr("HP 8/8"));
    EXPECT_FALSE(monster().canRegenerate());
    EXPECT_EQ(game().getHeart(), 2);
}

TEST_F(Battle, AContinueAfterAFallInMidWalkGivesAFreshBoardAndAFreshWalk) {
    game().setHeart(1);
    enter(1);
    layOut(0, {33}, {itemRecord(1, BUFF_TYPE_HERO_TRAP)});
    drive("route 0 1 2\nuntil button btn_yes_off.png\nwait 1\ntap btn_yes_off.png\nuntil turn");
    // The hero stays on 1, where the trap felled him, although the route went on to 2.
    EXPECT_THAT(drive("board"), AllOf(HasSubstr("hearts 3"), HasSubstr("hero at 1\n"), HasSubstr("strikes in 3")));

    layOut(1, {33});
    drive("route 1 8 15");
    // Steps of the walk that the trap broke off must not be carried into this one.
    EXPECT_EQ(game().routeState().stepsWalked, 1);
    drive("until turn");
    EXPECT_EQ(rules().getMyHero()->getLocation(), 15);
}

TEST_F(Battle, LosingTheLastHeartWithoutAContinueLeadsToTheMap) {
    game().setHeart(1);
    game().setGameOverRebornCount(0);
    enter(2);
    layOut(0, {33}, {itemRecord(1, BUFF_TYPE_HERO_TRAP)});
    drive("route 0 1 2\nuntil scene map");
    EXPECT_EQ(rules().getMyHero()->getLocation(), 1);
}

}  // namespace
}  // namespace dunmarrow
