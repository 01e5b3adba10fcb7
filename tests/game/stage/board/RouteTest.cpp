/*
 * Checks how a finger's path becomes a route and when lifting it starts a walk. Drags do not lift
 * the finger, so a route grows or shrinks over several calls until it is released or erased by
 * leaving the grid. The board has seven columns and six rows, numbered from the bottom left, so
 * the cell above 5 is 12. Layouts keep the monster at 33 as an obstacle or a target.
 */
#include "engine/text/AtlasLabel.h"
#include "game/stage/StageTest.h"
#include "game/stage/scene/StepsLeftBadge.h"

namespace dunmarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The number on the badge that follows the finger.
std::string badge() {
    std::string number;
    drive::findShown<StepsLeftBadge>()->forEachInDrawOrder([&](Node& node) {
        if (const auto* digits = dynamic_cast<AtlasLabel*>(&node)) number = digits->getString();
    });
    return number;
}

class Route : public StageTest {
protected:
    Route() { enter(1); }
};

TEST_F(Route, SixStepsAreCountedDownAndAStepBackReturnsOne) {
    layOut(0, {33});
    drag({0});
    drive("wait 0.5");
    std::string counted = badge();
    for (const int cell : {1, 2, 3, 4, 5, 6, 13, 6, 5}) {
        drag({cell});
        counted += badge();
    }
    // Starts at 6 and falls to 0 on reaching cell 6. Cell 13 is refused with no steps left, 6 is
    // already the end of the route, and going back to 5 returns one step.
    EXPECT_EQ(counted, "6543210001");
    EXPECT_THAT(board().getRoute(), ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST_F(Route, IllegalStepsAreRefused) {
    const struct {
        const char* what;
        int hero;
        // The first list is the finger's path, the second the part of it that the board accepts.
        std::vector<int> dragged, drawn;
    } cases[]{
        {"onto a road block", 8, {8, 9, 10}, {8, 9}},
        {"through a monster", 31, {31, 32, 33, 26}, {31, 32, 33}},
        {"across itself", 0, {0, 1, 2, 9, 8, 1}, {0, 1, 2, 9, 8}},
    };
    for (const auto& [what, hero, dragged, drawn] : cases) {
        layOut(hero, {33}, {{10, BLOCK_EVENT_TYPE_ROADBLOCK, BUFF_TYPE_TOTAL, CHARACTER_TYPE_TOTAL, 0}});
        drag(dragged);
        EXPECT_EQ(board().getRoute(), drawn) << what;
        // Moves the finger off the grid, which erases the route, so the release starts no walk and
        // the next case finds the board idle.
        drive("move 0 1135\nrelease");
        EXPECT_THAT(board().getRoute(), IsEmpty());
    }
}

// Cells 6 and 7 have successive numbers but lie at opposite ends of two rows, so they are no
// neighbours.
TEST_F(Route, DoesNotWrapIntoTheNextRow) {
    layOut(5, {33});
    drag({5, 6});
    // Along the leeway below and beside the grid, which touches no cell on the way.
    for (const Vec2 point : {drive::cellPoint(6) + Vec2{0, -50}, drive::cellPoint(0) + Vec2{-45, -50},
                             drive::cellPoint(7) + Vec2{-45, 0}}) {
        session.move(point);
    }
    drag({7});
    EXPECT_THAT(board().getRoute(), ElementsAre(5, 6));
}

TEST_F(Route, AMireCostsTwoStepsEvenAfterAnErasedRoute) {
    layOut(0, {33}, {itemRecord(1, BUFF_TYPE_MOVE_STEP_DOWN)});
    drag({0, 1});
    // The mire on cell 1 takes 2 of the 6 steps, and stepping back returns both.
    EXPECT_EQ(badge(), "4");
    drag({0});
    EXPECT_EQ(badge(), "6");

    drag({1});
    session.move(drive::cellPoint(1) + Vec2{0, -150});
    ASSERT_THAT(board().getRoute(), IsEmpty());
    session.move(drive::cellPoint(0) + Vec2{0, -150});
    drag({0, 7});
    // Going up to 7 costs one step of a full 6. A mire's cost left over from the erased route
    // would show as a lower number.
    EXPECT_EQ(badge(), "5");
    drag({0, 1});
    EXPECT_EQ(badge(), "4");
}

TEST_F(Route, ReleasingOnTheHeroCancelsAndAnywhereElseOnTheGridWalks) {
    layOut(8, {33});
    drive("route 8 9 16 15 8");
    EXPECT_FALSE(board().isBusy());

    // Eight steps are drawn but six are allowed: 9, 10, 11, 12, 13 and 6. The finger is lifted
    // over 4, outside the route, and the party still walks to its end.
    drag({8, 9, 10, 11, 12, 13, 6, 5, 4});
    drive("release\nuntil turn");
    EXPECT_EQ(rules().getMyHero()->getLocation(), 6);
}

TEST_F(Route, NoSecondTurnStartsInsideARunningOne) {
    layOut(0, {33});
    drive("route 0 1 2 3\nwait 0.5");
    ASSERT_EQ(rules().getMyHero()->getLocation(), 2);

    // The scene forwards a drag that began anywhere, so the board itself must refuse it.
    board().onTouchMoved(drive::cellPoint(2));
    board().onTouchMoved(drive::cellPoint(9));
    board().onTouchEnded(drive::cellPoint(9));
    for (const Vec2 corner : {Vec2{1, 1}, Vec2{639, 1135}}) {
        // Something must catch touches in opposite corners of the screen while the turn runs.
        EXPECT_TRUE(Engine::get().touches.widgetAt(corner));
    }
    drive("until turn");
    EXPECT_EQ(rules().getMyHero()->getLocation(), 3);
    EXPECT_EQ(rules().getGameTurn(), 2);
}

TEST_F(Route, HoldingACellTellsWhatItIsUntilARouteBegins) {
    EXPECT_THAT(drive("board"), HasSubstr("7 x 6"));
    ASSERT_EQ(rules().getMonsterList().size(), 1u);
    layOut(31, {33}, {itemRecord(32, BUFF_TYPE_MONEY_MEDIUM)});

    drag({33});
    drive("wait 0.2");
    // The text needs a longer hold: nothing shows after 0.2 s, but it does after 0.8 s.
    EXPECT_FALSE(drive::showsText("HP:8/8"));
    drive("wait 0.6");
    EXPECT_TRUE(drive::showsText("HP:8/8"));
    // Once a text is open, sliding to another cell changes it without a new wait.
    drag({32});
    EXPECT_TRUE(drive::showsText("Gain 80 coins"));
    // The hero's cell begins a route, which puts the description away.
    drag({31});
    drive("wait 1");
    EXPECT_FALSE(drive::showsText("Gain 80 coins"));
}

TEST_F(Route, TheAutomaticRouteFollowsTheFingerAndBacksOutOfAMonster) {
    game().debugSwitches().autoRoute = true;
    layOut(31, {33});
    drag({31});
    // Goes straight to the board with no points in between, so the board itself has to fill in
    // cell 32.
    board().onTouchMoved(drive::cellPoint(33));
    EXPECT_THAT(board().getRoute(), ElementsAre(31, 32, 33));
    board().onTouchMoved(drive::cellPoint(18));
    // The route may not pass through the monster, so it drops 33 and goes on from 32 down to 18.
    EXPECT_THAT(board().getRoute(), ElementsAre(31, 32, 25, 18));
    board().onTouchMoved(drive::cellPoint(31));
    EXPECT_THAT(board().getRoute(), ElementsAre(31));
    EXPECT_THAT(board().autoPathFindHandlde(33, 0, {33}, {}), IsEmpty());
}

}  // namespace
}  // namespace dunmarrow
