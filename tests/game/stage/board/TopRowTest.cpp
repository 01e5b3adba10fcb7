#include <functional>

#include "engine/core/Random.h"
#include "game/stage/StageTest.h"
#include "game/stage/scene/StageLayout.h"
#include "screens/menus/collection/ItemPictures.h"
#include "support/Pictures.h"

namespace dunmarrow {
namespace {

/// The cells that an event plays on, from their bottom left.
struct Spot {
    int row;
    int column;
    int rows = 1;
    int columns = 1;
};

int cellAt(int row, int column) {
    return row * Grid::columns + column;
}

Block* blockAt(const Spot& spot) {
    return rules().getPanelBlock(cellAt(spot.row, spot.column));
}

/// Where what plays on the spot is counted: over its cells, with a cell more on either side and three above, as high
/// as an effect rises. What shows over the cells below shows in the wrong place, unless it is taller than the room
/// under a tall board's header.
Rect over(const Spot& spot, bool tallerThanTheRoom) {
    const Rect cells = blockAt(spot)->getWorldBox();
    const float below = tallerThanTheRoom ? 1 : 0;
    return {cells.origin - Vec2{1, below} * Grid::cellSize,
            Size{spot.columns + 2.0f, spot.rows + 3.0f + below} * Grid::cellSize};
}

struct Event {
    const char* name;
    /// Lays out the board for it, with the top of its spot in this row.
    std::function<Spot(int top)> layOut;
    /// Sets it off once the board has been seen at rest. Gives how long it plays, or 0 when it plays until the board
    /// awaits the next route and nothing of it shows.
    std::function<float(TestSession&, const Spot&)> play;
    /// What shows it. The shown ones are hidden to see what it shows.
    std::function<std::vector<Node*>(const Spot&)> nodes;
    /// A blast or a tree, which reaches the cell below where the header leaves no room above the top row.
    bool tallerThanTheRoom = false;
};

void PrintTo(const Event& event, std::ostream* out) {
    *out << event.name;
}

/// The spot of an event of one cell is in this column, and the party sets off two cells to the left of it.
constexpr int column = 2;

/// The monster's anchor in the bottom right corner, out of the way.
int corner() {
    return Grid::columns - footprintSize(monster().getMonsterSizeType()).columns;
}

Spot ahead(int top, const std::vector<CurrentBlockData>& items) {
    layOut(cellAt(top, 0), {corner()}, items);
    return {top, column};
}

Spot itemAhead(int top, BuffType item) {
    return ahead(top, {itemRecord(cellAt(top, column), item)});
}

float walkIn(TestSession& session, const Spot& spot) {
    session.drive(format("route %d %d %d", cellAt(spot.row, 0), cellAt(spot.row, 1), cellAt(spot.row, 2)));
    return 0;
}

/// The monster survives whatever the party does to it.
void sturdy() {
    monster().setHP(TrillionNumber("1000000000"), TrillionNumber("1000000000"));
}

/// And the shield book stops its blow.
void fightBack() {
    sturdy();
    game().addEquip(SHIELD_BOOK);
}

/// The monster with the top of its footprint in this row, and the party out of its way or beside it.
Spot monsterThere(int top, bool partyBeside) {
    const FootprintSize size = footprintSize(monster().getMonsterSizeType());
    const Spot spot{top - size.rows + 1, column, size.rows, size.columns};
    layOut(partyBeside ? cellAt(spot.row, spot.column - 1) : 0, {cellAt(spot.row, spot.column)});
    fightBack();
    return spot;
}

std::vector<Node*> showing(const std::vector<std::string>& frames) {
    const std::vector<Sprite*> sprites = shownSprites(frames);
    return {sprites.begin(), sprites.end()};
}

/// The sprites that show these frames, wherever they are.
std::function<std::vector<Node*>(const Spot&)> shownAs(std::vector<std::string> frames) {
    return [frames](const Spot&) { return showing(frames); };
}

const Event events[]{
    {"TheShieldBookSavingTheHero",
     [](int top) {
         game().addEquip(SHIELD_BOOK);
         return itemAhead(top, BUFF_TYPE_HERO_TRAP);
     },
     walkIn,
     [](const Spot&) {
         // The table of pictures is filled only once the test runs. Where a tall board's header leaves no room over
         // the hero's head, the book and the bubble cover him as they cover the ground elsewhere, so he is not counted.
         std::vector<Node*> nodes = showing(framesOf("effect/shield_%02d.png", 10));
         std::ranges::copy(showing({EQUIP_SPRITE_PATH[SHIELD_BOOK]}), std::back_inserter(nodes));
         return nodes;
     }},
    {"TheHeroLeaping",
     [](int top) {
         layOut(cellAt(top, column), {corner()});
         return Spot{top, column};
     },
     [](TestSession&, const Spot&) { return rules().getMyHero()->playJump(); },
     [](const Spot&) { return std::vector<Node*>{rules().getMyHero()}; }},
    {"AMissCarriedIntoTheRow",
     [](int top) {
         game().setGachaCount(GACHA_TRAP_AVOID_BONUS, 100);
         layOut(cellAt(top - 1, 0), {corner()}, {itemRecord(cellAt(top - 1, 1), BUFF_TYPE_TRAP_SMALL)});
         return Spot{top, column};
     },
     [](TestSession& session, const Spot& spot) {
         session.drive(format("route %d %d %d %d", cellAt(spot.row - 1, 0), cellAt(spot.row - 1, 1),
                              cellAt(spot.row, 1), cellAt(spot.row, 2)));
         return 0.0f;
     },
     shownAs({"effect/item/trap_miss.png"})},
    {"ABombsBlast", [](int top) { return itemAhead(top, BUFF_TYPE_TRAP_BIG); }, walkIn,
     shownAs(framesOf("effect/item/item_12_%02d.png", 4)), true},
    {"CoinsLost",
     [](int top) {
         game().setCoin(1000);
         return itemAhead(top, DEBUFF_TYPE_MONEY_MEDIUM);
     },
     walkIn, shownAs(framesOf("effect/item/lost_coin_%02d.png", 3))},
    {"AKeyTaken", [](int top) { return itemAhead(top, BUFF_TYPE_TREASURE_KEY); }, walkIn,
     [](const Spot& spot) {
         // Not the one that lies on the cell until it is taken.
         std::vector<Node*> nodes = showing({"panel/item_13.png"});
         std::erase(nodes, blockAt(spot)->getMyEventImg());
         return nodes;
     }},
    {"ASwordTaken", [](int top) { return itemAhead(top, BUFF_TYPE_ATTACK); }, walkIn,
     shownAs(framesOf("effect/item/get_atk_up_%02d.png", 3))},
    {"TheFlyingSwordAtAFloorsStart",
     [](int top) {
         game().setEquipCount(SWORD, 1);
         layOut(cellAt(top, column), {corner()});
         sturdy();
         return Spot{top, column};
     },
     [](TestSession&, const Spot&) {
         board().startTurnAnimation(Panel::TURN_START_SWORD);
         return 0.0f;
     },
     [](const Spot&) { return showing({EQUIP_SPRITE_PATH[SWORD]}); }},
    {"ABunnysIcon",
     [](int top) {
         return ahead(top, {{cellAt(top, column), BLOCK_EVENT_TYPE_BUNNY_BONUS_FELLOW, BUFF_TYPE_TOTAL,
                             CHARACTER_TYPE_NINJA, -1}});
     },
     walkIn, shownAs({"icon_bunny.png"})},
    {"TheKingsIcon",
     [](int top) {
         return ahead(top, {{cellAt(top, column), BLOCK_EVENT_TYPE_KING_BONUS, BUFF_TYPE_MONEY_SMALL,
                             CHARACTER_TYPE_TOTAL, -1}});
     },
     walkIn, shownAs({"icon_king.png"})},
    {"AMonsterThatLeaps", [](int top) { return monsterThere(top, false); },
     [](TestSession&, const Spot&) {
         // Away and back onto the same cells, as the board's escape would to others, and then up to strike.
         const float away = monster().playEscape(monster().getLocation());
         monster().run(sequence(delay(away), call([] { monster().playAttk(); })));
         return away + 0.6f;
     },
     [](const Spot&) { return std::vector<Node*>{&monster()}; }},
    {"ATreeInABattle",
     [](int top) {
         layOut(cellAt(0, corner() - 1), {corner()});
         fightBack();
         const Spot spot{top, 1};
         blockAt(spot)->setBlockType(BLOCK_EVENT_TYPE_ROADBLOCK, 0);
         return spot;
     },
     [](TestSession& session, const Spot&) {
         session.drive(format("route %d %d", cellAt(0, corner() - 1), corner()));
         return 0.0f;
     },
     [](const Spot& spot) {
         // Until the party's blow lands. Then the monster leaps away, and might land in front of it.
         if (monster().getMonsterBattleStatus() != MONSTER_BATTLE_BEGIN) return std::vector<Node*>{};
         return std::vector<Node*>{blockAt(spot)->getMyEventImg(), blockAt(spot)->getWithHegihtRoadBlock()};
     },
     true},
    {"ACoffinThatOpens", [](int top) { return itemAhead(top, BUFF_TYPE_COFFIN_RANDOM_FELLOW); }, walkIn,
     [](const Spot& spot) {
         std::vector<Node*> nodes = showing(framesOf("effect/item/coffin_%02d.png", 3, 1));
         nodes.push_back(blockAt(spot)->getMyEventImg());
         return nodes;
     }},
    {"ACriticalHit",
     [](int top) {
         game().setGachaCount(GACHA_GET_CRITICAL_PERCENTAGE, 100);
         return monsterThere(top, true);
     },
     [](TestSession& session, const Spot& spot) {
         session.drive(format("route %d %d", cellAt(spot.row, spot.column - 1), cellAt(spot.row, spot.column)));
         return 0.0f;
     },
     shownAs({"txt_critical.png"})},
};

/// The pixels that an event changed, summed over its frames.
struct Seen {
    int overItsSpot = 0;
    int overTheHeader = 0;
};

class TopRow : public StageTest, public testing::WithParamInterface<Event> {
protected:
    /// The same board each time, with the same monster on it and the same ground under it, once the start of its floor
    /// has played out.
    void enterAfresh(int stage) {
        pinRandomSeed(stage);
        enter(stage);
        session.wait(1);
    }

    /// Plays the event with the top of its spot in this row, looking at it every 0.1 s of game time.
    Seen watch(const Event& event, int top) {
        constexpr float step = 0.1f;
        game().setHeart(3);
        const Spot spot = event.layOut(top);
        // It does not strike of its own accord.
        monster().setAttkCD(9);
        const Rect counted = over(spot, event.tallerThanTheRoom);
        const Rect header{{0, StageLayout::headerLine()}, {1e4f, 1e4f}};
        Seen seen;
        // Whether anything of it shows.
        const auto look = [&] {
            std::vector<Node*> shown;
            for (Node* node : event.nodes(spot)) {
                if (node && node->isVisible()) shown.push_back(node);
            }
            if (shown.empty()) return false;
            const desktop::Image with = session.picture();
            for (Node* node : shown) {
                node->setVisible(false);
            }
            const desktop::Image without = session.picture();
            for (Node* node : shown) {
                node->setVisible(true);
            }
            // The pictures are drawn alike wherever it is not, so every pixel that it touches counts.
            seen.overItsSpot += changedPixels(with, without, counted, 0);
            seen.overTheHeader += changedPixels(with, without, header, 0);
            return true;
        };

        for (int frame = 0; frame < 2; ++frame, session.wait(step)) {
            look();
        }
        const float seconds = event.play(session, spot);
        float time = 0;
        for (bool shows = true; (seconds > 0 ? time < seconds : shows || !drive::boardAwaitsRoute()) && time < 20;
             time += step) {
            shows = look();
            session.wait(step);
        }
        EXPECT_LT(time, 20) << event.name << " plays on";
        drive("until turn");
        return seen;
    }
};

TEST_P(TopRow, ShowsWhatPlaysThereAsWholeAsARowLowerDown) {
    const Event& event = GetParam();
    // Their fields have trees among the road blocks.
    for (const auto& [stage, rows] : {std::pair(8, 6), std::pair(11, 8), std::pair(28, 10)}) {
        enterAfresh(stage);
        ASSERT_EQ(board().getPanelSize().height, rows * Grid::cellSize) << "stage " << stage;
        const Seen top = watch(event, rows - 1);
        enterAfresh(stage);
        const int lowerRow = rows - 4;
        const Seen lower = watch(event, lowerRow);

        const std::string what = format("%s on %d rows: the top row shows %d pixels, row %d from the bottom %d",
                                        event.name, rows, top.overItsSpot, lowerRow + 1, lower.overItsSpot);
        EXPECT_GT(lower.overItsSpot, 2000) << what;
        EXPECT_GE(top.overItsSpot, 0.9 * lower.overItsSpot) << what;
        EXPECT_EQ(top.overTheHeader, 0) << event.name << " on " << rows << " rows covers the header with these pixels";
    }
}

INSTANTIATE_TEST_SUITE_P(Events, TopRow, testing::ValuesIn(events),
                         [](const testing::TestParamInfo<Event>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dunmarrow
