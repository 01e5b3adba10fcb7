/// The budgets on the busiest screen of the real game: ten rows, on which thirty fellows walk and fight.
#include <iostream>

#include <GLES2/gl2.h>

#include "bench/Figures.h"
#include "drive/Session.h"
#include "drive/board/BoardPlay.h"
#include "engine/core/Clock.h"
#include "game/stage/figures/Hero.h"
#include "game/stage/rules/PanelManager.h"
#include "game/stage/scene/GameScene.h"
#include "game/state/GameManager.h"

namespace dunmarrow::bench {
namespace {

using namespace GameConstant;

constexpr int stageIndex = 71;
constexpr int partySize = 30;
constexpr int frameCount = 6000;

/// The party is too weak to win and is never allowed to lose, so the stage goes on for ever.
class BusyBoard : public drive::Session {
public:
    BusyBoard() : Session({}, std::cout) {
        for (const char* command : {"profile graduate", "launch", "until scene title"}) {
            run(command);
        }
        GameManager* game = GameManager::getInstance();
        game->setCurrentStage(stageIndex);
        game->goToScene(GameScene::create(), false);
        run("until turn");
    }

    /// Times each frame of the turns that are played out. The bot's thinking and dragging lie between them.
    Timings time(const auto& frame) {
        Timings timings;
        for (int count = 0; count < frameCount; ++count) {
            if (drive::boardAwaitsRoute()) takeTurn();
            timings.measure(frame);
        }
        return timings;
    }

private:
    void takeTurn() {
        GameManager* game = GameManager::getInstance();
        PanelManager* board = PanelManager::getInstance();
        game->setHeart(GameManager::maxHearts);
        game->addRouteStep(GameManager::maxRouteSteps);
        for (int count = game->getCurrentFellowCount(); count < partySize; ++count) {
            const auto type = static_cast<CharacterType>(1 + count % (CHARACTER_TYPE_TOTAL - 1));
            board->createFellow(board->getMyHero()->getLocation(), type, false, false);
        }
        drive::playBoardTurn(*this);
    }
};

/// One benchmark for all the figures, since the game can be launched only once in a process.
void busyBoard(benchmark::State& state) {
    BusyBoard board;
    DrawList list;
    std::size_t drawCalls = 0;
    Timings steps, ownWork, wholeFrames;

    for ([[maybe_unused]] auto iteration : state) {
        steps = board.time([&] { board.step(); });
        ownWork = board.time([&] {
            board.step();
            Engine::get().draw(list, 1);
            drawCalls = std::max(drawCalls, list.batches().size());
        });
        wholeFrames = board.time([&] {
            board.step();
            board.host().screen().present();
            glFinish();
        });
    }
    state.SetLabel(atMost(0.3, " ms", "own work, median", ownWork.median()) +
                   atMost(1.5, " ms", "99th percentile", ownWork.percentile(99)) +
                   atMost(10, " ms", "whole frame, 99th percentile", wholeFrames.percentile(99)) +
                   atMost(40, "", "draw calls", drawCalls) + atMost(200, " MB", "peak memory", peakMegabytes()) +
                   atLeast(100, " times real time", "scripted play", 1000 / (stepsPerSecond * steps.median())));
}

BENCHMARK(busyBoard)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace dunmarrow::bench
