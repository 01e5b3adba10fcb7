/// The budgets that hold on every screen, watched over long play.
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>

#include "bench/Figures.h"
#include "bench/Trials.h"
#include "drive/Session.h"
#include "host/desktop/services/Mixer.h"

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

/// A session that holds all that the real program would. Drawing every frame would take hours, so it glances at the
/// draw list ten times a second and draws only when that shows a texture which the last drawn frame did not.
class Tour : public drive::Session {
public:
    Tour() : Session(fixedSettings(), out_) {
        loadEverySoundEffect();
        onStep([this] {
            if (++steps_ % 6 == 0) glance();
        });
    }

    void follow(const std::string& script) {
        std::istringstream lines(script);
        runScript(lines, "tour");
    }

    void report() {
        atMost(40, "", "draw calls, worst screen (" + busiestScene_ + ")", mostDrawCalls_);
        atMost(200, "MB", "peak resident memory", peakMegabytes());
        aside("ms", "frame that shows a new picture, 99th percentile", drawn_.wall(99));
        aside("ms", "  the same in CPU time of all threads", drawn_.cpu(99));
        aside("min", "game time played", host().secondsPassed() / 60);
    }

private:
    void loadEverySoundEffect() {
        constexpr float shortestTune = 10;
        for (const auto& file : std::filesystem::directory_iterator(host().packageFolder() + "/sounds")) {
            if (mixer_->duration(file.path()) >= shortestTune) continue;
            mixer_->play(0, file.path(), false, 0);
            mixer_->stop(0);
        }
    }

    void glance() {
        Engine::get().draw(list_, 1);
        if (list_.batches().size() > mostDrawCalls_) {
            mostDrawCalls_ = list_.batches().size();
            out_.str({});
            run("scene");
            std::istringstream(out_.str()) >> busiestScene_;
            if (std::getenv("SHOT")) host().screen().captureScreen(std::getenv("SHOT"));
        }

        std::set<TextureId> textures;
        for (const Batch& batch : list_.batches()) {
            textures.insert(batch.texture);
        }
        if (std::ranges::includes(lastDrawn_, textures)) return;
        lastDrawn_ = std::move(textures);
        drawn_.measure([this] { host().screen().present(); });
    }

    static inline std::ostringstream out_;
    std::unique_ptr<AudioDevice> mixer_ = desktop::openMixer();
    int steps_ = 0;
    DrawList list_;
    std::set<TextureId> lastDrawn_;
    Timings drawn_;
    std::size_t mostDrawCalls_ = 0;
    std::string busiestScene_;
};

}  // namespace

void newPlayer() {
    Tour tour;
    tour.follow("set GAME_DIAMON_KEY 500\nlaunch\nplay 0");
    tour.follow(everyMenu);
    tour.follow("monkey 1200");
    tour.report();
}

void wholeGame() {
    Tour tour;
    tour.follow("profile champion\nlaunch\nplay 1");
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
