/*
 * Walks a party over laid-out boards and checks where its members stand, what the items on the
 * route change and what remains on screen. A typical test enters a stage, lays out a known board,
 * starts a route through drive and then stops at a chosen moment: mid-walk, before the party
 * gathers, or at the next turn. That moment matters, because a later stop would find an effect
 * already over or the whole party on one cell. Three tests use the loading screen's own board,
 * where a hero moves without touching the run.
 */
#include "game/stage/StageTest.h"
#include "game/stage/board/BoardDepth.h"
#include "game/stage/board/LoadingPanel.h"
#include "game/stage/board/PanelAnimationManager.h"
#include "support/Pictures.h"

namespace dunmarrow {
namespace {

using testing::ElementsAre;
using Walk = StageTest;

// Returns the cells in party order, the hero first. It also checks that the figure stands within
// 0.1 of the position of the cell it reports, so a location that runs ahead of its picture fails
// here. Call it only while nobody is between two cells.
std::vector<int> partyCells() {
    std::vector<int> cells;
    for (const Character* member : rules().getMyCharaList()) {
        cells.push_back(member->getLocation());
        EXPECT_LT(member->getPosition().distance(rules().getPanelBlockPos(cells.back())), 0.1f) << cells.back();
    }
    return cells;
}

// Counts whatever the draw order visits, so a picture left behind by an item shows up as a higher
// number than before.
int nodesOnBoard() {
    int count = 0;
    board().forEachInDrawOrder([&](Node&) { ++count; });
    return count;
}

/// Until the walk is over and the monster has counted down, but before the party gathers.
void untilMonsterStirs(TestSession& session) {
    // The count has to start at 2 or more, as it does in the first stages. With a monster that
    // starts at 1 the wait would end at once, before the walk.
    session.waitUntil([] { return monster().getAttkCD() < 2; }, "the monster's turn");
}

TEST_F(Walk, ItemsOnTheRouteTakeEffectAndLeaveNothingBehind) {
    enter(2);
    // Starting from an empty purse makes the final sum the result of this route alone.
    game().setCoin(0);
    // The hero starts on cell 0 and the monster stands on 33, away from the route. The same layout
    // without items gives the node count to return to, so a difference at the end can come only
    // from the items or the walk.
    layOut(0, {33});
    const int bare = nodesOnBoard();
    layOut(
        0, {33},
        {itemRecord(1, BUFF_TYPE_MONEY_MEDIUM), itemRecord(2, DEBUFF_TYPE_MONEY_SMALL), itemRecord(3, BUFF_TYPE_ATTACK),
         itemRecord(4, DEBUFF_TYPE_SHOE), itemRecord(5, BUFF_TYPE_HERO_TRAP), itemRecord(6, BUFF_TYPE_TREASURE_KEY)});
    drive("route 0 1 2 3 4 5 6\nuntil turn");

    EXPECT_EQ(game().getCoin().toString(), "145");
    EXPECT_EQ(game().getTotalAtkItem(), 6);
    EXPECT_EQ(board().getStepsLeft(), 4);
    // The hero trap on cell 5 takes one of the three hearts.
    EXPECT_EQ(game().getHeart(), 2);
    EXPECT_EQ(game().getTreasureKey(), 1);
    EXPECT_EQ(nodesOnBoard(), bare);
}

TEST_F(Walk, FellowsFollowInLineMakeRoomForARecruitAndGather) {
    enter(1);
    // The recruit waits on cell 3, in the middle of the route, so the line has to open up while it
    // is moving.
    layOut(0, {33}, {{3, BLOCK_EVENT_TYPE_BUNNY_BONUS_FELLOW, BUFF_TYPE_TOTAL, CHARACTER_TYPE_NINJA, -1}});
    drive("route 0 1 2 3 4 11");
    untilMonsterStirs(session);
    // Four members hold the last four cells of the route: the hero on 11, the others on 4, 3 and 2
    // behind him. This must be read before the turn begins, because by then they have gathered on
    // the hero's cell.
    EXPECT_THAT(partyCells(), ElementsAre(11, 4, 3, 2));
    EXPECT_THAT(drive("board"), testing::HasSubstr("fellows: 7 1 2"));

    drive("until turn");
    EXPECT_THAT(partyCells(), ElementsAre(11, 11, 11, 11));
}

// Follows both icons in the order in which the route reaches them. The second wait begins while
// the party is still walking from cell 2 to cell 5, so the whole check of the first icon has to
// fit into that time.
TEST_F(Walk, ATakenBonusIconRisesAndFadesBeforeItsCellLetsGoOfThePictures) {
    enter(1);
    layOut(0, {33},
           {{2, BLOCK_EVENT_TYPE_BUNNY_BONUS_FELLOW, BUFF_TYPE_TOTAL, CHARACTER_TYPE_NINJA, -1},
            {5, BLOCK_EVENT_TYPE_KING_BONUS, BUFF_TYPE_MONEY_SMALL, CHARACTER_TYPE_TOTAL, -1}});
    drive("route 0 1 2 3 4 5 6");
    for (const auto& [cell, icon] : {std::pair(2, "icon_bunny.png"), std::pair(5, "icon_king.png")}) {
        const Block* block = rules().getPanelBlock(cell);
        // The block stops being a bonus block as soon as the bonus is taken, while its pictures
        // are still on the board. That gap is where the rising icon can be measured.
        session.waitUntil([block] { return !block->isBonusBlock(); }, "the bonus taken");
        const std::vector<Sprite*> rising = drive::shownSprites(icon);
        ASSERT_EQ(rising.size(), 1u) << icon;
        EXPECT_EQ(rising[0]->getLocalZOrder(), depth::takenBonusIcon);
        // The king's coins stay in sight over the party; the bunny has become the new fellow.
        const Sprite* picture = block->getMyEventImg();
        // The conditional turns a hidden picture into 0, so one comparison covers both cells: the
        // picture on 5 must be visible at the depth of a new fellow, the one on 2 must be hidden.
        EXPECT_EQ(picture->isVisible() ? picture->getLocalZOrder() : 0, cell == 5 ? depth::newFellow : 0);
        const float start = rising[0]->getPositionY();
        // Taken at some point of its bobbing, it may be faded in only in part.
        const int opacity = rising[0]->getOpacity();

        drive("wait 0.5");
        EXPECT_NEAR(rising[0]->getPositionY() - start, 50, 5) << icon;
        // The fade is measured against the opacity at the start and not against full opacity. An
        // icon taken at 200 should be near 100 after half a second.
        EXPECT_NEAR(rising[0]->getOpacity(), opacity / 2, 10) << icon;
        // Together with the first wait this makes 1.05 seconds, just past the end of the
        // animation. From here the old sprite pointer is no longer used; the icon is looked up by
        // name again.
        drive("wait 0.55");
        EXPECT_TRUE(drive::shownSprites(icon).empty()) << icon;
        EXPECT_FALSE(block->getMyEventImg()) << icon;
    }
    drive("until turn");
    // Two fellows from the start and the recruit from cell 2.
    EXPECT_EQ(game().getCurrentFellowCount(), 3);
}

TEST_F(Walk, TheLineClosesBehindAFallenFellow) {
    enter(1);
    for (int extra = 0; extra < 2; ++extra) {
        // Two more fellows make a party of five, long enough for a gap to show wherever the fallen
        // one stood.
        rules().createFellow(0, CHARACTER_TYPE_WIZARD, true, false);
    }
    layOut(0, {33});
    drive("route 0 1 2 3 4 5 6");
    session.waitUntil([] { return rules().getMyHero()->getLocation() == 5; }, "the fifth step");
    // A moment after the fifth step the party is on its way to the last cell, so the line has to
    // close while it moves.
    drive("wait 0.1");
    rules().killRandomFellow(1);
    untilMonsterStirs(session);
    // Which fellow falls is left to chance, but the four who remain must fill four neighbouring
    // cells in any case.
    EXPECT_THAT(partyCells(), ElementsAre(6, 5, 4, 3));
}

TEST_F(Walk, LowerRowsStandInFrontAndTheWholePartyUnderTheEffects) {
    enter(1);
    layOut(0, {33});
    // The route turns upwards at cell 3, as adding 7 leads one row up. The hero ends on 24 with
    // his fellows on 17 and 10, three different rows, so their depths must rise from the first
    // member to the third.
    drive("route 0 1 2 3 10 17 24");
    untilMonsterStirs(session);
    const auto& party = rules().getMyCharaList();
    EXPECT_LT(party[0]->getLocalZOrder(), party[1]->getLocalZOrder());
    EXPECT_LT(party[1]->getLocalZOrder(), party[2]->getLocalZOrder());
    EXPECT_LT(party[2]->getLocalZOrder(), depth::effect);
}

TEST_F(Walk, LowerDownAHeroWhoRaisesHisShieldLeapsInFrontOfTheBlast) {
    game().addEquip(SHIELD_BOOK);
    enter(2);
    layOut(0, {33}, {itemRecord(1, BUFF_TYPE_TRAP_BIG)});
    drive("route 0 1");
    const std::vector<std::string> blast = framesOf("effect/item/item_12_%02d.png", 4);
    session.waitUntil([&] { return !shownSprites(blast).empty(); }, "the blast");
    std::vector<const Node*> drawn;
    board().forEachInDrawOrder([&](Node& node) { drawn.push_back(&node); });
    // A place is an index in the draw order. The higher one is drawn later and so covers the lower
    // one.
    const auto place = [&](const Node* node) { return std::ranges::find(drawn, node) - drawn.begin(); };
    EXPECT_LT(place(shownSprites(blast).at(0)), place(rules().getMyHero()));
    // The shield takes the blast, so the three hearts are untouched.
    EXPECT_EQ(game().getHeart(), 3);
}

TEST_F(Walk, ASnareEndsTheWalk) {
    enter(1);
    // Each one misses a fifth of the time.
    layOut(0, {33},
           {itemRecord(1, BUFF_TYPE_MOVE_END), itemRecord(2, BUFF_TYPE_MOVE_END), itemRecord(3, BUFF_TYPE_MOVE_END),
            itemRecord(4, BUFF_TYPE_MOVE_END)});
    drive("route 0 1 2 3 4 5 6\nuntil turn");
    EXPECT_LE(rules().getMyHero()->getLocation(), 4);
}

TEST_F(Walk, GrassBurstsInTheColoursOfThePresentField) {
    enter(1);
    // Entering a second stage is what gives the test its force: after a single entry, an animation
    // kept from an earlier field could not be told from one made for the present field.
    enter(12);
    auto* sprite = make<Sprite>();
    board().addChild(sprite);
    sprite->run(PanelAnimationManager::getInstance()->getAnimate_wildGrass());
    drive("wait 1");
    // Frames are compared by the corner of their area in the picture, which tells one frame of a
    // sheet from another.
    const auto corner = [](const SpriteFrame& frame) { return std::pair(frame.area.left, frame.area.top); };
    EXPECT_EQ(corner(sprite->getSpriteFrame()), corner(pictures().frame("effect/item/item_21_02_02.png")));
}

TEST_F(Walk, TheShieldStopsOneTrapAndGoesWithItsBook) {
    game().addEquip(SHIELD_BOOK);
    enter(1);
    layOut(0, {33}, {itemRecord(1, BUFF_TYPE_HERO_TRAP), itemRecord(2, BUFF_TYPE_HERO_TRAP)});
    drive("route 0 1 2\nuntil turn");
    // The shield stops the trap on cell 1 and is spent along with its book, so the trap on cell 2
    // costs a heart: 3 becomes 2.
    EXPECT_EQ(game().getHeart(), 2);
    EXPECT_EQ(game().getEquipCount(SHIELD_BOOK), 0);
    EXPECT_THAT(partyCells(), ElementsAre(2, 2, 2));

    // The shield is raised by hand although no book is left. Entering the next stage must drop it
    // again.
    rules().setShield(true);
    enter(2);
    EXPECT_FALSE(rules().hasShield());
}

TEST_F(Walk, TheLoadingBoardChangesNothingAndLeaksNothingIntoTheNextWalk) {
    game().addEquip(SHIELD_BOOK);
    const TrillionNumber coins = game().getCoin();
    drive("until button title/btn_start_off.png\ntap title/btn_start_off.png\nuntil scene loading");
    const Hero* hero = drive::findShown<LoadingPanel>()->getmyHero();
    // Waiting for cell 6 makes sure the demonstration has walked its strip before the run is
    // compared with its earlier state.
    session.waitUntil([&] { return hero->getLocation() == 6; }, "the far end");
    drive("until scene map");
    EXPECT_EQ(game().getCoin(), coins);
    EXPECT_EQ(game().getHeart(), 3);
    EXPECT_EQ(game().getEquipCount(SHIELD_BOOK), 1);

    enter(1);
    layOut(0, {33}, {itemRecord(1, BUFF_TYPE_ATTACK)});
    drive("route 0 1 2 3\nwait 0.7");
    // Only the sword on cell 1 may count. Anything carried over from the loading board would push
    // the number above 1.
    EXPECT_EQ(game().routeState().itemsTaken, 1);
}

TEST_F(Walk, TheLoadingStripsHeroHopsWhole) {
    drive("until button title/btn_start_off.png\ntap title/btn_start_off.png\nuntil scene loading");
    Hero* hero = drive::findShown<LoadingPanel>()->getmyHero();
    session.waitUntil([&] { return hero->getLocation() == 6; }, "the far end");
    // The height at rest is taken on arrival, before the hop, and serves as the base for both the
    // hop and the upper edge of the row.
    const float rest = hero->getPositionY();
    session.waitUntil([&] { return hero->getPositionY() > rest + 20; }, "the hop");

    // Above his cell, where a frame or a ceiling would cut him at the chest.
    const float rowTop = hero->getParent()->convertToWorldSpace({0, rest + Grid::cellSize}).y;
    // Two pictures are taken with nothing but the hero's visibility changed between them, so the
    // pixels that differ in the 32 rows above his cell are his own. A hero cut off at the row's
    // edge would leave too few.
    const desktop::Image hopping = session.picture();
    hero->setVisible(false);
    EXPECT_GT(changedPixels(hopping, session.picture(), rowTop, rowTop + 32), 900);
}

TEST_F(Walk, TheLoadingBoardTakesItsFootstepsWithIt) {
    // The board is put into the running scene directly, so it can be removed in the middle of its
    // walk.
    LoadingPanel* demonstration = LoadingPanel::create();
    director().getRunningScene()->addChild(demonstration);
    demonstration->startTurnAnimation(0);
    drive("wait 0.2");
    demonstration->removeFromParent();

    // Footsteps that were still sounding would not be started again.
    const auto started = session.host().soundsStarted().size();
    game().playMoveSfx();
    EXPECT_EQ(session.host().soundsStarted().size(), started + 1);
}

}  // namespace
}  // namespace dunmarrow
