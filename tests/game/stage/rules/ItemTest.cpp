/*
 * Measures how often items take effect and what traps take away. The chances are found by asking
 * the rules about the same cell many times and counting the answers, first with a bare collection
 * and then with one that changes the odds. Traps are then applied directly, without the roll for a
 * miss.
 */
#include "game/stage/StageTest.h"

namespace dunmarrow {
namespace {

class Item : public StageTest {
protected:
    using Effects = std::vector<ITEM_BUFF>;

    Item() { enter(1); }

    /// In how many of a hundred steps onto the item its effects are as asked.
    static double percentOf(BuffType item, bool (*asked)(const Effects&)) {
        // With 2000 tries a chance of 50 has a standard deviation of about 1.1 points, so the
        // leeway of 4 used below is more than three of them.
        constexpr int tries = 2000;
        layOut(0, {33}, {itemRecord(1, item)});
        int count = 0;
        for (int step = 0; step < tries; ++step) {
            // Asking does not use the item up, so the board is laid out only once. The answer adds
            // 1 or 0.
            count += asked(rules().handleItemEffectList(1));
        }
        return 100.0 * count / tries;
    }

    static bool hits(const Effects& effects) { return effects.at(0).hits(); }
    static bool yieldsTwo(const Effects& effects) { return effects.size() == 2; }
};

TEST_F(Item, ChancesFollowTheCollection) {
    constexpr double leeway = 4;
    // Certain outcomes are compared exactly, since 2000 of 2000 gives 100 without rounding. Only
    // real chances get the leeway.
    EXPECT_EQ(percentOf(BUFF_TYPE_HERO_TRAP, hits), 100);
    EXPECT_NEAR(percentOf(BUFF_TYPE_TRAP_SMALL, hits), 50, leeway);
    EXPECT_NEAR(percentOf(BUFF_TYPE_MOVE_END, hits), 80, leeway);
    EXPECT_NEAR(percentOf(BUFF_TYPE_WILD_GRASS, yieldsTwo), 21, leeway);
    EXPECT_EQ(percentOf(BUFF_TYPE_RANDOM_POT, yieldsTwo), 0);

    // The bare chances must be measured before these lines. Afterwards a hero trap falls from 100
    // to 50 and a snare from 80 to 40, while the big trap still hits without fail.
    game().setGachaCount(GACHA_TRAP_AVOID_BONUS, 50);
    game().setEquipCount(POT_AGAIN, 10);
    game().setEquipCount(GRAVITY_COUNTER_SHOES, 1);
    EXPECT_NEAR(percentOf(BUFF_TYPE_HERO_TRAP, hits), 50, leeway);
    EXPECT_NEAR(percentOf(BUFF_TYPE_MOVE_END, hits), 40, leeway);
    EXPECT_NEAR(percentOf(BUFF_TYPE_RANDOM_POT, yieldsTwo), 31, leeway);
    EXPECT_EQ(percentOf(BUFF_TYPE_TRAP_BIG, hits), 100);
    EXPECT_EQ(percentOf(DEBUFF_TYPE_SHOE, hits), 0);
}

TEST_F(Item, ATrapTakesAHeartOrAFellowAndOnlyHeartsOnceTheHeroIsAlone) {
    // Twenty hearts outlast the sixteen traps even if no fellow is ever taken.
    game().setHeart(20);
    for (int trap = 1; trap <= 16; ++trap) {
        rules().handleBuff({trap % 2 == 0 ? BUFF_TYPE_TRAP_BIG : BUFF_TYPE_TRAP_SMALL}, rules().getPanelBlock(0));
        // Hearts and fellows are added up because chance decides which of them a trap takes. The
        // sum starts at 20 + 2 and must fall by exactly one: 21 after the first trap, 6 after the
        // last.
        ASSERT_EQ(game().getHeart() + game().getCurrentFellowCount(), 22 - trap);
    }
    EXPECT_TRUE(rules().checkMyFellowIsEmpty());
}

}  // namespace
}  // namespace dunmarrow
