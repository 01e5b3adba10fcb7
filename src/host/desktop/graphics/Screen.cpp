/*
 * Ties the engine's drawing to the window, the textures, the fonts and the renderer. `present` and
 * `grab` both draw a whole new frame through `draw`, which makes what is still missing on first
 * use.
 */
#include "host/desktop/graphics/Screen.h"

#include "engine/Engine.h"
#include "host/desktop/graphics/FrameList.h"

namespace dunmarrow::desktop {

void Screen::openWindow(const std::string& title, const engine::ContextAttributes& attributes) {
    window_.emplace(title, size_, attributes);
}

// Needs a window, from `openWindow` or an earlier draw.
engine::Vec2 Screen::toUnits(engine::Vec2 windowPoint) const {
    return letterbox().toUnits(window_->toPixels(windowPoint));
}

void Screen::present() {
    draw();
    window_->swap();
}

Image Screen::grab() {
    draw();
    return Renderer::read(letterbox().viewport());
}

std::optional<std::vector<engine::FrameRecord>> Screen::readFrameList(const std::string& path) {
    return desktop::readFrameList(path);
}

Letterbox Screen::letterbox() const {
    return {engine::director().getVisibleSize(), window_->pixelSize()};
}

void Screen::draw() {
    if (!window_) window_.emplace(size_);
    // After the window, since the renderer needs its GL context.
    if (!renderer_) renderer_.emplace(textures_);
    const Letterbox box = letterbox();
    textures_.beginFrame();
    // Must precede the engine's drawing: emptying the atlas later would leave the list with
    // textures that are gone.
    fonts_.beginFrame(box.pixelsPerUnit());
    engine::Engine::get().draw(list_, box.pixelsPerUnit());
    renderer_->draw(list_, box);
}

}  // namespace dunmarrow::desktop
