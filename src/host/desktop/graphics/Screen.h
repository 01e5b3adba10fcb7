/// Shows the engine's frames: in a window, or, where none was opened, on an unseen surface made on first use.
#pragma once

#include <optional>

#include "engine/host/Host.h"
#include "host/desktop/graphics/FreeTypeFonts.h"
#include "host/desktop/graphics/Renderer.h"
#include "host/desktop/graphics/Textures.h"
#include "host/desktop/window/Window.h"

namespace dunmarrow::desktop {

class Screen : public engine::Graphics {
public:
    explicit Screen(engine::Size size) : size_(size) {}

    /// What the game lays itself out for, in pixels.
    engine::Size size() const { return size_; }
    engine::Fonts& fonts() { return fonts_; }
    const Textures& textures() const { return textures_; }
    void openWindow(const std::string& title, const engine::ContextAttributes& attributes);
    /// From the coordinates of the window's events to design units.
    engine::Vec2 toUnits(engine::Vec2 windowPoint) const;

    /// As `Textures::checkPixelsAsAdded`.
    void checkPixelsAsAdded() { textures_.checkPixelsAsAdded(); }
    /// Stops reading pictures ahead while the game is away, and goes on when it is back.
    void setInBackground(bool inBackground) { textures_.setInBackground(inBackground); }
    /// Draws the running scene and shows it.
    void present();
    /// Draws it and reads it back, without the bars around it.
    Image grab();

    std::optional<engine::TextureInfo> loadTexture(const std::string& path) override { return textures_.addFile(path); }
    void keepReady(engine::TextureId id) override { textures_.keepReady(id); }
    void prepare(engine::TextureId id) override { textures_.prepare(id); }
    void unloadTexture(engine::TextureId id) override { textures_.remove(id); }
    std::optional<std::vector<engine::FrameRecord>> readFrameList(const std::string& path) override;
    bool captureScreen(const std::string& path) override { return writePng(grab(), path); }

private:
    Letterbox letterbox() const;
    void draw();

    engine::Size size_;
    std::optional<Window> window_;
    Textures textures_;
    FreeTypeFonts fonts_{textures_};
    std::optional<Renderer> renderer_;
    engine::DrawList list_;
};

}  // namespace dunmarrow::desktop
