/// The board: looking at it, and drawing routes on it.
#include <array>
#include <ostream>

#include "drive/Session.h"
#include "drive/Sight.h"
#include "drive/board/BoardPlay.h"
#include "game/stage/board/Block.h"
#include "game/stage/board/Panel.h"
#include "game/stage/figures/Fellow.h"
#include "game/stage/figures/Hero.h"
#include "game/stage/figures/Monster.h"
#include "game/stage/rules/PanelManager.h"
#include "game/state/GameManager.h"

namespace dunmarrow::drive {
namespace {

using namespace GameConstant;

// Indexed by the buff type, so the order must follow that enum. One word too many fails to
// compile, but one too few leaves a null pointer at the end.
constexpr std::array<const char*, BUFF_TYPE_TOTAL> itemWords{
    "+$",   "+$$", "+$$$",   "+sword", "+step",  "-$",   "-$$",  "-$$$",  "-sword", "-step", "pot",
    "bomb", "key", "coffin", "heart",  "spikes", "mire", "jaws", "snare", "video",  "grass"};

std::string wordFor(const Block& block) {
    // Comes first, so the hero's cell shows the hero and not what the block holds.
    if (block.getTag() == PanelManager::getInstance()->getMyHero()->getLocation()) return "HERO";
    switch (block.getBlockEventType()) {
        case BLOCK_EVENT_TYPE_BUFF: return itemWords[block.getBuffType()];
        case BLOCK_EVENT_TYPE_KING_BONUS: return std::string("K") + itemWords[block.getBuffType()];
        case BLOCK_EVENT_TYPE_BUNNY_BONUS_FELLOW: return format("bunny%d", block.getFellowType());
        case BLOCK_EVENT_TYPE_ROADBLOCK: return "####";
        case BLOCK_EVENT_TYPE_MONSTER: return "FOE";
        default: return ".";
    }
}

void printCells(std::ostream& out) {
    const auto& blocks = PanelManager::getInstance()->getBlockList();
    // Cells are numbered from the bottom row up, so the last row is printed first to match the
    // screen. With 6 columns and 42 blocks, the rows would start at 36, 30 and so on down to 0.
    // The index must be signed, since the loop ends when it drops below zero.
    for (int first = static_cast<int>(blocks.size()) - Grid::columns; first >= 0; first -= Grid::columns) {
        // The label is the number of the row's first cell; counting on to the right gives the
        // numbers that the route command takes.
        out << format("%2d |", first);
        for (int column = 0; column < Grid::columns; ++column) {
            // Seven places hold the longest item words even with the K in front, such as Kcoffin.
            out << format(" %-7s", wordFor(*blocks[first + column].get()));
        }
        out << "|\n";
    }
}

void printFigures(std::ostream& out) {
    const PanelManager* board = PanelManager::getInstance();
    out << "hero at " << board->getMyHero()->getLocation() << "\nfellows:";
    for (const Fellow* fellow : board->getMyFellowList()) {
        out << ' ' << fellow->getCharaType();
    }
    out << '\n';

    for (const Monster* monster : board->getMonsterList()) {
        // The list can still hold monsters that have died.
        if (monster->isDead()) continue;
        // A monster may cover several cells, while its location names just one, so the size is
        // printed too.
        const FootprintSize size = footprintSize(monster->getMonsterSizeType());
        out << format("monster at %d: %d x %d, HP %s/%s, strikes in %d\n", monster->getLocation(), size.columns,
                      size.rows, monster->getMonsterHP().toString(), monster->getMonsterMaxHP().toString(),
                      monster->getAttkCD());
    }
}

void printBoard(Session& session, const Arguments&) {
    // Asks only for a shown panel, not for boardAwaitsRoute, so the board can also be printed in
    // the middle of a turn.
    const Panel* panel = findShown<Panel>();
    if (!panel) throw Failure("no board is on the screen");

    const GameManager* game = GameManager::getInstance();
    session.out() << format("stage %d, floor %d: %d x %d\n", game->getStageNum(), game->getCurrentFloor(),
                            Grid::columns, static_cast<int>(panel->getPanelSize().height / Grid::cellSize))
                  << format("hearts %d, coins %s, swords %d, steps %d\n", game->getHeart(), game->getCoin().toString(),
                            game->getTotalAtkItem(), panel->getStepsLeft());
    printCells(session.out());
    printFigures(session.out());
}

void route(Session& session, const Arguments& arguments) {
    if (!boardAwaitsRoute()) throw Failure("no board is waiting for a route");
    // With the finger down, dragThrough would carry the old stroke on instead of starting a new
    // one at the first cell.
    if (session.isTouching()) throw Failure("the finger is down already");

    // All words become numbers before the first touch, so a bad one is met with the finger still
    // up.
    std::vector<int> cells;
    for (const std::string& word : arguments) {
        cells.push_back(toInteger(word));
    }
    dragThrough(session, cells);
    session.release();
}

// "until turn" waits for the same condition that route demands, so a script should put it before
// each route.
const CommandFamily board{
    {"board", "", When::AfterLaunch, printBoard},
    {"route", "CELL...", When::AfterLaunch, route},
    {"until turn", "", When::AfterLaunch,
     [](Session& session, auto&) { session.waitUntil(boardAwaitsRoute, "a turn"); }},
};

}  // namespace
}  // namespace dunmarrow::drive
