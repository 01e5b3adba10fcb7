/// The budgets on the busiest screen of the game.
#include "bench/Figures.h"
#include "bench/MeasuredSession.h"
#include "bench/Trials.h"
#include "drive/board/BoardPlay.h"
#include "game/stage/figures/Hero.h"
#include "game/stage/rules/PanelManager.h"
#include "game/stage/scene/GameScene.h"
#include "game/state/GameManager.h"
#include "game/state/RunSnapshot.h"

namespace dunmarrow::bench {
namespace {

using namespace GameConstant;

constexpr int stageIndex = 71;
// The failure text and the labels in measureSnapshot spell this number out, so they must change
// with it.
constexpr int rows = 10;
constexpr int partySize = 30;

/// The party is too weak to win and is never allowed to lose, so the stage goes on for ever.
class BusyBoard : public MeasuredSession {
public:
    BusyBoard() : MeasuredSession("profile graduate") {
        run("until scene title");
        GameManager* game = GameManager::getInstance();
        // The stage is set before the scene is created, and the script then runs on until the
        // board awaits a turn. The frame drawn at the end comes before any timing.
        game->setCurrentStage(stageIndex);
        game->goToScene(GameScene::create(), false);
        run("until turn");
        drawFrame();
    }

    void measureFrames(const std::string& where, bool plays) {
        DrawList list;
        std::size_t drawCalls = 0;
        // The step and the filling of the draw list, without the screen. Of 6000 frames, 60 lie
        // above the 99th percentile.
        const Timings ownWork = time(6000, plays, [&] {
            step();
            Engine::get().draw(list, 1);
            // The largest count of all the frames is kept, so the budget holds for the worst frame
            // and not just for the last.
            drawCalls = std::max(drawCalls, list.batches().size());
        });
        atMost(0.3, "ms", where + ": own work in a frame, median", ownWork.wall(50));
        atMost(1.5, "ms", where + ": own work in a frame, 99th percentile", ownWork.wall(99));
        aside("ms", "  the same in CPU time", ownWork.cpu(99));

        // A pass of its own, so that the cost of drawing does not mix with the figures above.
        const Timings frames = time(plays ? 1800 : 600, plays, [this] {
            step();
            drawFrame();
        });
        atMost(10, "ms", where + ": whole frame, 99th percentile", frames.wall(99));
        aside("ms", "  the same in CPU time of all threads", frames.cpu(99));
        aside("ms", where + ": whole frame, median", frames.wall(50));
        aside("ms", "  the same in CPU time of all threads", frames.cpu(50));
        atMost(40, "", where + ": draw calls", drawCalls);
    }

    /// The bot's thinking counts too.
    void measureScriptedPlay() {
        const double before = host().secondsPassed();
        // The clock around the whole call also takes in the turns, which time leaves out of its
        // own figures. If 500 seconds of play take 4000 ms, the speed is 125x.
        const double taken = millisecondsOf([this] { time(30'000, true, [this] { step(); }); });
        atLeast(100, "x", "scripted play against real time", (host().secondsPassed() - before) * 1000 / taken);
    }

    /// It is written into an emptied store, so that every one of its keys changes. That is the end of this game.
    void measureSnapshot() {
        // Loaded before the loop, which empties the store in each round.
        const auto snapshot = RunSnapshot::load(rows);
        if (!snapshot) throw drive::Failure("there is no snapshot of ten rows");
        Timings commits;
        for (int count = 0; count < 300; ++count) {
            while (!store().values().empty()) {
                // The key is passed as a copy, because the original goes away with its entry.
                // Starting again from the first entry avoids an iterator that the removal would
                // spoil.
                store().remove(std::string(store().values().begin()->first));
            }
            // The removals are committed here, untimed, so that the timed commit has only the
            // saved snapshot to write.
            store().commit();
            snapshot->save();
            commits.measure([] { store().commit(); });
        }
        atMost(2, "ms", "commit of a 10-row snapshot, median", commits.wall(50));
        aside("ms", "commit of a 10-row snapshot, 99th percentile", commits.wall(99));
        // After the last round the store holds nothing but the snapshot, so its size is the number
        // of keys.
        aside("", "keys in it", store().values().size());
    }

    void measureIdleness(const std::string& where) {
        const int before = host().commitCount();
        wait(60);
        // With a budget of zero a single commit is a miss.
        atMost(0, "", where + ": commits in an idle minute", host().commitCount() - before);
    }

private:
    /// Times each frame of the turns that are played out. The bot's thinking and dragging lie between them.
    Timings time(int frameCount, bool plays, const std::function<void()>& frame) {
        Timings timings;
        for (int count = 0; count < frameCount; ++count) {
            // Outside the measured part, so that the bot does not count as work of a frame.
            if (plays && drive::boardAwaitsRoute()) takeTurn();
            timings.measure(frame);
        }
        return timings;
    }

    void takeTurn() {
        GameManager* game = GameManager::getInstance();
        PanelManager* board = PanelManager::getInstance();
        // Hearts and route steps are filled up before every turn, and lost fellows replaced, so
        // that each turn meets the same full board.
        game->setHeart(GameManager::maxHearts);
        game->addRouteStep(GameManager::maxRouteSteps);
        for (int count = game->getCurrentFellowCount(); count < partySize; ++count) {
            // The remainder runs from 0 to CHARACTER_TYPE_TOTAL - 2, so the types run from 1
            // upwards and type 0 is never made.
            const auto type = static_cast<CharacterType>(1 + count % (CHARACTER_TYPE_TOTAL - 1));
            board->createFellow(board->getMyHero()->getLocation(), type, false, false);
        }
        drive::playBoardTurn(*this);
    }
};

}  // namespace

void busyBoard() {
    BusyBoard board;
    board.measureFrames("board", true);
    board.measureScriptedPlay();
    // Lets the turn that was under way come to its end, so that the idle minute starts with the
    // board at rest.
    board.run("until turn");
    board.measureIdleness("board");

    board.run("tap btn_party_off.png");
    board.wait(1);
    board.measureFrames("menu", false);
    board.measureIdleness("menu");
    // Must come after everything that still needs the game, since it empties the store.
    board.measureSnapshot();
    // The peak of the whole process up to now, so it belongs after the other measurements.
    atMost(200, "MB", "peak resident memory", peakMegabytes());
}

}  // namespace dunmarrow::bench
