/*
 * Runs two loads on the engine without the game's own scenes: frames with 500 moving sprites, and
 * commits of 400 keys to the store. BENCHMARK registers them while the program starts, and
 * engineAlone runs what was registered. No budgets are judged here; the library reports the times.
 */
#include <array>
#include <iostream>

#include <benchmark/benchmark.h>

#include "bench/Trials.h"
#include "drive/Session.h"
#include "drive/Signals.h"
#include "framework/ui/Ui.h"

namespace dunmarrow::bench {
namespace {

/// A backdrop, 500 cell-sized sprites on the move and 30 outlined labels, of which a few change in every frame.
class Crowd : public drive::Session {
public:
    Crowd() : Session({}, std::cout) {
        director().createView({});
        files().addSearchPath("artworks");
        // Added before the sprites are made, since addWanderer asks for its pictures by name.
        pictures().addSheet("plist_en/Game-3.plist");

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
        constexpr std::array pictures{"icon_coin.png", "icon_diamond.png", "shop/icon_ticket.png"};
        Sprite* sprite = placeSprite(pictures[index % pictures.size()], scene, Anchor::Middle, anywhere());
        sprite->setContentSize({80, 80});
        // The two targets are rolled once and then repeated, so no random numbers are drawn for
        // the sprites during the timed frames.
        sprite->run(repeatForever(sequence(moveTo(2, anywhere()), moveTo(2, anywhere()))));
    }

    static void addCounter(Scene* scene, int index) {
        Label* label = place(makeLabel({}, 24), scene, Anchor::Middle, anywhere());
        label->enableOutline(Color::Black, 2);
        label->schedule("count", index < 5 ? 0 : 0.5f,
                        [label](float) { label->setString(format("Coins %d", randomBelow(1'000'000))); });
    }
};

void frameOf500Sprites(benchmark::State& state) {
    Crowd crowd;
    DrawList list;
    // Only the body of this loop is timed. The scene and the list are made before it, and the list
    // is used again in every round.
    for ([[maybe_unused]] auto round : state) {
        crowd.step();
        Engine::get().draw(list, 1);
    }
    state.counters["draw calls"] = static_cast<double>(list.batches().size());
}

void commitOf400Keys(benchmark::State& state) {
    const drive::Session session({}, std::cout);
    int value = 0;
    for ([[maybe_unused]] auto round : state) {
        // Asked in every round, so that an ending signal need not wait for all 500.
        drive::endIfSignalled();
        for (int key = 0; key < 400; ++key) {
            // The value counts on across the rounds, so no key is ever given the one it had: key 0
            // gets 1, then 401.
            store().setString(format("CELL_[%d]", key), format("%016d", ++value));
        }
        store().commit();
    }
}

// The counts are fixed, so that the library does not choose its own and each run does the same
// amount of work.
BENCHMARK(frameOf500Sprites)->Iterations(1200)->Unit(benchmark::kMillisecond);
BENCHMARK(commitOf400Keys)->Iterations(500)->Unit(benchmark::kMillisecond);

}  // namespace

void engineAlone() {
    benchmark::RunSpecifiedBenchmarks();
}

}  // namespace dunmarrow::bench
