/*
 * Asks the path finder for routes over small laid-out boards and compares the cells it returns. A
 * path holds both the start and the goal, and an empty one means that there is no way.
 */
#include "game/stage/StageTest.h"
#include "game/stage/rules/DijkstraPathFind.h"

namespace dunmarrow {
namespace {

using Cells = std::vector<int>;
using PathFind = StageTest;

// Turns the blocks of the path into their cell numbers, in walking order.
Cells pathBetween(int start, int goal) {
    const auto& blocks = rules().getBlockList();
    Cells path;
    for (const Block* block : DijkstraPathFind().goalPathFind({blocks.begin(), blocks.end()}, {}, start, goal)) {
        path.push_back(block->getTag());
    }
    return path;
}

TEST_F(PathFind, LeadsOverGiftsAndAroundHarm) {
    enter(1);
    layOut(7, {33},
           {itemRecord(15, BUFF_TYPE_HEART), itemRecord(14, BUFF_TYPE_MONEY_SMALL), itemRecord(16, BUFF_TYPE_ATTACK),
            itemRecord(1, BUFF_TYPE_HERO_TRAP)});

    // The direct way 7, 8, 9 takes two steps, but the detour along the row above collects three
    // gifts in four steps and is preferred.
    EXPECT_EQ(pathBetween(7, 9), (Cells{7, 14, 15, 16, 9}));
    // Cell 2 could be reached through 1, where the trap lies, so the path comes down from 9
    // instead.
    EXPECT_EQ(pathBetween(7, 2), (Cells{7, 14, 15, 16, 9, 2}));
    EXPECT_EQ(pathBetween(7, 0), (Cells{7, 0})) << "the first cell is entered from above like any other";
    EXPECT_EQ(pathBetween(7, 7), Cells{});
    EXPECT_EQ(pathBetween(8, 7), Cells{}) << "the hero's cell is closed";
}

TEST_F(PathFind, EntersAMonsterOnlyAsItsGoal) {
    enter(1);
    layOut(0, {1});

    EXPECT_EQ(pathBetween(0, 1), (Cells{0, 1}));
    const Cells around = pathBetween(0, 4);
    // The straight way has five cells, and leaving the row and coming back adds two, so seven is
    // the least. The assertion also stops an empty path from passing the loop below unchecked.
    ASSERT_THAT(around, testing::SizeIs(testing::Ge(7)));
    for (const int cell : around)
        EXPECT_FALSE(rules().getPanelBlock(cell)->isMonsterBlock()) << cell;
}

}  // namespace
}  // namespace dunmarrow
