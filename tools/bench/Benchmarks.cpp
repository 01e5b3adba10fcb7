/*
 * Times four loads with Google Benchmark: the engine's own work on a crowded scene, whole frames
 * with drawing, play without drawing, and commits to the store. Crowd builds its scene in the
 * constructor, so that setting up stays out of the timed work. Each function hands its work to a
 * Timings and then writes its figures and their budgets into the benchmark's label.
 */
#include <iostream>

#include <GLES2/gl2.h>

#include "bench/Figures.h"
#include "drive/Session.h"
#include "engine/core/Clock.h"
#include "engine/services/Device.h"
#include "framework/ui/Ui.h"
#include "scenes/launch/SpriteSheets.h"

namespace dunmarrow::bench {
namespace {

// Enough that about 12 frames lie above the 99th percentile, so that one stray frame does not
// decide it.
constexpr int frameCount = 1200;

/// A backdrop, 500 cell-sized sprites on the move and 30 outlined labels, of which a few change in every frame.
class Crowd : public drive::Session {
public:
    Crowd() : Session({}, std::cout) {
        director().createView({});
        files().addSearchPath("artworks");
        loadSpriteSheets(LanguageEnglish);

        auto* scene = make<Scene>();
        addBackdrop(scene, 255);
        for (int index = 0; index < 500; ++index) {
            addWanderer(scene, index);
        }
        for (int index = 0; index < 30; ++index) {
            addCounter(scene, index);
        }
        director().runWithScene(scene);
        wait(1);
    }

private:
    static Vec2 anywhere() { return director().getVisibleSize().at({rollBetween(0.f, 1.f), rollBetween(0.f, 1.f)}); }

    static void addWanderer(Scene* scene, int index) {
        constexpr std::array pictures{"icon_coin.png", "icon_diamond.png", "life.png", "shop/icon_ticket.png"};
        Sprite* sprite = placeSprite(pictures[index % pictures.size()], scene, Anchor::Middle, anywhere());
        sprite->setContentSize({80, 80});
        // Both targets are drawn once, when the action is built. From then on the sprite goes to
        // and fro between the same two places.
        sprite->run(repeatForever(sequence(moveTo(2, anywhere()), moveTo(2, anywhere()))));
    }

    static void addCounter(Scene* scene, int index) {
        Label* label = place(makeLabel({}, 24), scene, Anchor::Middle, anywhere());
        label->enableOutline(Color::Black, 2);
        // The first five labels change in every frame, the other 25 twice a second.
        label->schedule("count", index < 5 ? 0 : 0.5f,
                        [label](float) { label->setString(format("Coins %d", randomBelow(1'000'000))); });
    }
};

void ownWorkInAFrame(benchmark::State& state) {
    Crowd crowd;
    DrawList list;
    const Timings timings(state, [&] {
        crowd.step();
        Engine::get().draw(list, 1);
    });
    // The list is read after the timing, so the draw calls are those that the last run left in it.
    state.SetLabel(atMost(0.3, " ms", "median", timings.median()) +
                   atMost(1.5, " ms", "99th percentile", timings.percentile(99)) +
                   atMost(40, "", "draw calls", list.batches().size()));
}

void wholeFrame(benchmark::State& state) {
    Crowd crowd;
    const auto frame = [&] {
        crowd.step();
        crowd.host().screen().present();
        // Waits until the drawing is really done. Without it the time would end while commands are
        // still queued.
        glFinish();
    };
    // One frame goes untimed, so that the costs of the first drawing stay out of the figures.
    frame();
    const Timings timings(state, frame);
    state.SetLabel(atMost(10, " ms", "99th percentile", timings.percentile(99)) +
                   atMost(200, " MB", "peak memory", peakMegabytes()));
}

void scriptedPlay(benchmark::State& state) {
    Crowd crowd;
    const Timings timings(state, [&] { crowd.wait(1); });
    // A run plays one second, so a median of 5 ms means 200 times real time.
    state.SetLabel(atLeast(100, " times real time", "speed", 1000 / timings.median()));
}

void commitOf400Keys(benchmark::State& state) {
    drive::Session session({}, std::cout);
    int round = 0;
    const Timings timings(state, [&] {
        ++round;
        for (int key = 0; key < 400; ++key) {
            // The round is part of the value, so each key changes every time: key 5 holds 6 in the
            // first round and 7 in the second.
            store().setString(format("CURRENT_BLOCK_KEY_[%d]", key), format("%016d", round + key));
        }
        store().commit();
    });
    state.SetLabel(atMost(2, " ms", "median", timings.median()) +
                   atMost(2, " ms", "99th percentile", timings.percentile(99)));
}

BENCHMARK(ownWorkInAFrame)->Iterations(frameCount)->Unit(benchmark::kMillisecond);
// Counts the CPU time of the whole process, and not only of the thread that runs the benchmark.
BENCHMARK(wholeFrame)->MeasureProcessCPUTime()->Iterations(frameCount)->Unit(benchmark::kMillisecond);
BENCHMARK(scriptedPlay)->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(commitOf400Keys)->Iterations(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dunmarrow::bench
