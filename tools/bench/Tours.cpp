/// The budgets that hold on every screen, watched over long play.
#include <chrono>
#include <set>
#include <thread>

#include "bench/Figures.h"
#include "bench/MeasuredSession.h"
#include "bench/Trials.h"
#include "engine/core/Clock.h"

namespace dunmarrow::bench {
namespace {

using namespace engine;

constexpr auto everyMenu = R"(
    tap select/select_next.png
    until turn
    tap btn_party_off.png
    wait 1
    tap shop/icon_char_00.png
    wait 1
    tap btn_close_off.png
    wait 1
    tap btn_skill_off.png
    wait 1
    tap btn_item_off.png
    wait 1
    tap btn_record_off.png
    wait 1
    tap tab_right_off.png
    wait 1
    tap btn_config_off.png
    wait 1
    tap btn_shop_off.png
    wait 1
    tap shop/btn_gatcha_off.png
    wait 1
    tap btn_close_off.png
    wait 1
    tap btn_shop_on.png
    wait 1
)";

/// Drawing every frame would take hours, so a tour glances at the draw list ten times a second, and draws only when
/// that shows a texture which it has not drawn within the last minute or so. While a scene changes or a picture is
/// being read it keeps to real time and glances at every frame, as the player's screen would show them, since the
/// reading goes on meanwhile.
class Tour : public MeasuredSession {
public:
    explicit Tour(const std::string& preparation) : MeasuredSession(preparation) {
        onStep([this] {
            if (++steps_ % stepsPerMinute == 0) drawnLately_.clear();
            const bool live = director().isChangingScene() || host().screen().textures().isReadingAhead();
            if (live || steps_ % stepsPerGlance == 0) glance();
            // The frame's time passes after it is drawn, before the next step.
            if (live) keepPace();
            lastStep_ = std::chrono::steady_clock::now();
        });
    }

    void report() {
        atMost(40, "", "draw calls, worst screen (" + busiestScene_ + ")", mostDrawCalls_);
        atMost(200, "MB", "peak resident memory", peakMegabytes());
        aside("ms", "frame that shows a new picture, 99th percentile", drawn_.wall(99));
        aside("ms", "  the same in CPU time of all threads", drawn_.cpu(99));
        aside("ms", "  drawn again at once, 99th percentile", again_.wall(99));
        aside("min", "game time played", host().secondsPassed() / 60);
    }

private:
    static constexpr int stepsPerGlance = stepsPerSecond / 10;
    static constexpr int stepsPerMinute = 60 * stepsPerSecond;

    void keepPace() const {
        constexpr auto stepTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / stepsPerSecond;
        std::this_thread::sleep_until(lastStep_ + stepTime);
    }

    void glance() {
        Engine::get().draw(list_, 1);
        if (list_.batches().size() > mostDrawCalls_) {
            mostDrawCalls_ = list_.batches().size();
            std::istringstream(follow("scene")) >> busiestScene_;
        }

        const std::size_t known = drawnLately_.size();
        for (const Batch& batch : list_.batches()) {
            drawnLately_.insert(batch.texture);
        }
        if (drawnLately_.size() > known) {
            drawn_.measure([this] { drawFrame(); });
            // What the first showing costs is the difference; the rest is the scene's own drawing.
            again_.measure([this] { drawFrame(); });
        }
    }

    int steps_ = 0;
    std::chrono::steady_clock::time_point lastStep_;
    DrawList list_;
    std::set<TextureId> drawnLately_;
    Timings drawn_;
    Timings again_;
    std::size_t mostDrawCalls_ = 0;
    std::string busiestScene_;
};

}  // namespace

void newPlayer() {
    Tour tour("set GAME_DIAMON_KEY 500");
    tour.follow("play 0");
    tour.follow(everyMenu);
    tour.follow("monkey 1200");
    tour.report();
}

void wholeGame() {
    Tour tour("profile champion");
    tour.follow("play 1");
    tour.follow(everyMenu);
    tour.follow("play 10");
    const double atStage10 = peakMegabytes();
    tour.follow("play 80");
    tour.follow(everyMenu);
    tour.follow("play 81");
    tour.report();
    atMost(10, "MB", "growth of that peak from stage 10 to stage 81", peakMegabytes() - atStage10);
}

}  // namespace dunmarrow::bench
