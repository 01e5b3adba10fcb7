/*
 * Checks the cell arithmetic on a board of six rows with seven cells each, numbered 0 to 41 from
 * the bottom left. Neighbours come in the order up, down, then sideways.
 */
#include <gmock/gmock.h>

#include "game/stage/rules/Grid.h"

namespace dunmarrow {
namespace {

using namespace GameConstant;
using testing::ElementsAre;

constexpr Grid sixRows{.rows = 6};

TEST(Grid, RowsDoNotWrap) {
    EXPECT_THAT(sixRows.neighbours(0), ElementsAre(7, 1));
    EXPECT_THAT(sixRows.neighbours(7), ElementsAre(14, 0, 8));
    EXPECT_THAT(sixRows.neighbours(41), ElementsAre(34, 40));

    EXPECT_EQ(stepDirection(5, 6), MOVE_RIGHT);
    EXPECT_EQ(stepDirection(7, 0), MOVE_DOWN);
    // Cells 6 and 7 differ by one but lie at opposite ends of two rows, so there is no step
    // between them.
    EXPECT_EQ(stepDirection(6, 7), PANEL_PATH_DIRECTION_INVALID);
    EXPECT_EQ(stepDirection(7, 6), PANEL_PATH_DIRECTION_INVALID);
}

TEST(Grid, AFootprintLiesWhollyOnTheBoard) {
    EXPECT_THAT(footprintCells(MONSTER_SIZE_TYPE_BOSS, 0), ElementsAre(0, 1, 2, 7, 8, 9, 14, 15, 16));
    // A boss covers three by three cells from its lower left one. From 25 it reaches exactly to
    // 41; from 26 it would pass the right edge, and from 28 the top.
    EXPECT_TRUE(sixRows.fits(MONSTER_SIZE_TYPE_BOSS, 25));
    EXPECT_FALSE(sixRows.fits(MONSTER_SIZE_TYPE_BOSS, 26));
    EXPECT_FALSE(sixRows.fits(MONSTER_SIZE_TYPE_BOSS, 28));
    // The small size is one cell wide and two high: 34 in the last column still has 41 above it,
    // but 35 is in the top row.
    EXPECT_TRUE(sixRows.fits(MONSTER_SIZE_TYPE_SMALL, 34));
    EXPECT_FALSE(sixRows.fits(MONSTER_SIZE_TYPE_SMALL, 35));
    EXPECT_FALSE(sixRows.fits(MONSTER_SIZE_TYPE_SMALL_HORIZONTAL, 6));
}

}  // namespace
}  // namespace dunmarrow
