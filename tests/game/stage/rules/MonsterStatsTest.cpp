/*
 * Compares computed monster values with a table of exact numbers for chosen stages, floors and
 * ranks.
 */
#include <gtest/gtest.h>

#include "game/stage/rules/MonsterStats.h"

namespace dunmarrow {
namespace {

TEST(MonsterStats, GrowWithStageFloorAndRank) {
    // Floats between 2^25 and 2^26 lie 4 apart. 48448750 falls halfway between two of them and is
    // rounded to 48448752, the one with the even last bit, so the table holds that number.
    const struct {
        MonsterStats monster;
        int hitPoints, attack, countDown;
    } cases[]{
        {{1}, 8, 1, 2},
        {{3, 1, true}, 763, 1, 2},
        {{10}, 8250, 1, 2},
        {{11, 1, true}, 37601, 2, 1},
        {{20, 2}, 72000, 2, 2},
        {{36}, 577368, 2, 2},
        {{40}, 1056000, 3, 2},
        {{50}, 3093750, 4, 2},
        {{70, 1, true}, 48448752, 5, 1},  // Single precision has no 48448750.
        {{80}, 25344000, 5, 2},
        {{10001}, 1, 1, 2},
    };
    for (const auto& [monster, hitPoints, attack, countDown] : cases) {
        SCOPED_TRACE(monster.stage);
        EXPECT_EQ(monster.hitPoints(), hitPoints);
        EXPECT_EQ(monster.attack(), attack);
        EXPECT_EQ(monster.countDown(), countDown);
    }
    // The argument is the share taken off: 8250 less 30 percent is 5775.
    EXPECT_EQ(MonsterStats{10}.hitPoints(0.3f), 5775);
}

}  // namespace
}  // namespace dunmarrow
