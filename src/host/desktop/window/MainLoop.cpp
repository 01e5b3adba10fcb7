#include "host/desktop/window/MainLoop.h"

#include <thread>

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "host/desktop/DesktopHost.h"

namespace dunmarrow::desktop {
namespace {

constexpr auto stepTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / engine::stepsPerSecond;
/// Time lost beyond this is not made up for, or a stall would be followed by a rush.
constexpr auto longestLag = 10 * stepTime;
/// Between looks for events while minimised. Where a driver cannot block, SDL's own wait looks every millisecond.
constexpr auto napTime = std::chrono::milliseconds(100);
constexpr float unitsPerWheelNotch = 80;

}  // namespace

MainLoop::MainLoop(engine::Engine& engine, DesktopHost& host) : engine_(engine), host_(host), finger_(engine.touches) {}

void MainLoop::run() {
    SDL_Event event;
    while (!closed_) {
        std::this_thread::sleep_until(minimised_ ? Clock::now() + napTime : nextStep_);
        while (SDL_PollEvent(&event)) {
            handle(event);
        }
        if (minimised_) continue;
        catchUp();
        host_.tellOfStoreTroubles();
        host_.screen().present();
    }
}

void MainLoop::catchUp() {
    const auto now = Clock::now();
    for (nextStep_ = std::max(nextStep_, now - longestLag); nextStep_ <= now; nextStep_ += stepTime) {
        engine_.step();
    }
}

// SDL reports a finger as the left button, SIGINT and SIGTERM as SDL_QUIT, and captures the pointer while it is held.
void MainLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) setMinimised(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) setMinimised(false);
            if (event.window.event == SDL_WINDOWEVENT_MAXIMIZED) setMinimised(false);
            break;
        case SDL_MOUSEBUTTONDOWN: {
            const engine::Vec2 point = pointAt(event.button.x, event.button.y);
            const bool inFrame = engine::Rect{{}, engine_.director.getVisibleSize()}.contains(point);
            if (event.button.button == SDL_BUTTON_LEFT && inFrame) finger_.press(point);
            break;
        }
        case SDL_MOUSEMOTION: finger_.moveTo(pointAt(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) finger_.release();
            break;
        case SDL_MOUSEWHEEL:
            engine_.touches.wheel(pointAt(event.wheel.mouseX, event.wheel.mouseY),
                                  event.wheel.preciseY * unitsPerWheelNotch);
            break;
        default: break;
    }
}

void MainLoop::setMinimised(bool minimised) {
    if (minimised == minimised_) return;
    minimised_ = minimised;
    host_.screen().setInBackground(minimised);
    if (minimised) {
        finger_.cancel();
        engine_.enterBackground();
    } else {
        engine_.enterForeground();
        nextStep_ = Clock::now();
    }
}

engine::Vec2 MainLoop::pointAt(int x, int y) const {
    return host_.screen().toUnits({x + 0.5f, y + 0.5f});
}

}  // namespace dunmarrow::desktop
