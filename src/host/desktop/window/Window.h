/// A window with a current OpenGL ES 2 context. Its constructors throw `Fatal` without a display or without GL.
#pragma once

#include <string>

#include "engine/host/Host.h"

struct SDL_Window;

namespace dunmarrow::desktop {

/// Connects to the display for the rest of the process. Throws `Fatal` when there is none.
void openDisplay();

class Window {
public:
    /// As large as fits the desktop in the shape of `frame`, and resizable.
    Window(const std::string& title, engine::Size frame, const engine::ContextAttributes& attributes);
    /// Unseen, and of exactly this many pixels.
    explicit Window(engine::Size size);
    Window(const Window&) = delete;
    ~Window();

    engine::Size pixelSize() const;
    /// From the coordinates of events, which run down from the top left, to pixels from the bottom left.
    engine::Vec2 toPixels(engine::Vec2 point) const;
    void swap();

private:
    void open(const std::string& title, engine::Size size, const engine::ContextAttributes& attributes, unsigned flags);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace dunmarrow::desktop
