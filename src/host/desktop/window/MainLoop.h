/// Turns the window's events into touches and lifecycle calls, and real time into fixed steps.
#pragma once

#include <chrono>

#include "host/desktop/window/Finger.h"

union SDL_Event;

namespace engine {
class Engine;
}

namespace dunmarrow::desktop {

class DesktopHost;

class MainLoop {
public:
    MainLoop(engine::Engine& engine, DesktopHost& host);

    /// Until the window is closed or the process is asked to end.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    void handle(const SDL_Event& event);
    void setMinimised(bool minimised);
    void catchUp();
    engine::Vec2 pointAt(int x, int y) const;

    engine::Engine& engine_;
    DesktopHost& host_;
    Finger finger_;
    Clock::time_point nextStep_ = Clock::now();
    bool minimised_ = false;
    bool closed_ = false;
};

}  // namespace dunmarrow::desktop
