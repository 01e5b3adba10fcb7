/// A tiny application on the desktop host that prints what reaches it, for the tests of the real window.
#include <cstdio>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/Ui.h"
#include "host/desktop/Program.h"

namespace dunmarrow {
namespace {

// Flushed line by line, because stdout into a file is buffered and the tests read it while the
// probe runs.
void say(const std::string& line) {
    std::puts(line.c_str());
    std::fflush(stdout);
}

/// 20 units square around (100, 1000).
void addButton(Scene* scene) {
    auto* button = place(make<Button>("black.png", "", "", PictureSource::File), scene, Anchor::Middle, {100, 1000});
    button->setScale(20);
    // The count starts at 0 in each run and replaces the stored one. It is stored before it is
    // printed, so a test that has seen "click 2" can end the probe.
    button->onClick([clicks = std::make_shared<int>()] {
        store().setInt("clicks", ++*clicks);
        say(format("click %d", *clicks));
    });
}

/// The bottom quarter of the screen.
void addList(Scene* scene) {
    auto* list = place(make<ScrollView>(Size{640, 284}), scene, Anchor::BottomLeft, {0, 0});
    list->setInnerContainerSize({640, 2000});
    list->onScroll([list](ScrollEvent) {
        if (list->getOffset() > 0) say("scrolled down");
    });
}

// Takes touches anywhere in the scene. The scene is 640 units wide, so a larger x at the end lies
// beyond the right edge.
void listenToDrags(Scene* scene) {
    scene->addTouchListener({
        .onBegan = [](const Touch&) { return true; },
        .onMoved =
            [](const Touch& touch) {
                // 20 units are 10 pixels while the window is at half size.
                if (touch.location.distance(touch.previous) > 20) say("leap");
            },
        .onEnded = [](const Touch& touch) { say(touch.location.x > 640 ? "released outside" : "released"); },
    });
}

class Probe : public Application {
    void initGLContextAttrs() override {}
    bool applicationDidFinishLaunching() override {
        director().createView("Probe");
        // Refuses only after the view exists, which the tests expect to end in "could not start".
        if (std::getenv("PROBE_REFUSES")) return false;
        files().addSearchPath("artworks");
        auto* scene = make<Scene>();
        addButton(scene);
        addList(scene);
        listenToDrags(scene);
        // Runs once the scene does, so tests wait for this line before sending input. The number
        // comes from the store, hence from an earlier run.
        scene->run(after(0.1f, [] { say(format("ready after %d clicks", store().getInt("clicks"))); }));
        director().runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { say("background"); }
    void applicationWillEnterForeground() override { say("foreground"); }
};

}  // namespace
}  // namespace dunmarrow

int main(int argc, char** argv) {
    dunmarrow::Probe probe;
    return dunmarrow::desktop::runProgram(argc, argv, [&]() -> engine::Application& { return probe; });
}
