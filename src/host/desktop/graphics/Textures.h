/// Every texture, by id. Pixels reach GL only on `bind`, so all else works without a context. The sheets together
/// are more than the game should hold in memory, so those drawn longest ago make room and are read again on need.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/host/Host.h"
#include "host/desktop/graphics/Image.h"

namespace dunmarrow::desktop {

class Textures {
public:
    /// In bytes. It gives way when one screen needs more.
    static constexpr std::size_t budget = 56 << 20;

    Textures();

    std::optional<engine::TextureInfo> addFile(const std::string& path);
    /// A clear square to `paint` on.
    engine::TextureId addCanvas(int side);
    /// `patch` is premultiplied, and placed from the top left.
    void paint(engine::TextureId id, int x, int y, Image patch);
    void remove(engine::TextureId id);

    void bind(engine::TextureId id);
    void beginFrame() { ++frame_; }
    /// Of the pictures that GL holds now.
    std::size_t residentBytes() const;

private:
    struct Patch {
        int x, y;
        Image image;
    };
    struct Entry {
        /// Empty for a canvas.
        std::string path;
        std::size_t fileBytes = 0;
        int canvasSide = 0;
        std::vector<Patch> patches;
        /// GL's name for it, 0 while GL does not hold it.
        unsigned name = 0;
        std::int64_t lastDrawn = 0;
    };

    void makeRoom(std::size_t bytes);
    static void create(Entry& entry);

    std::int64_t frame_ = 0;
    std::unordered_map<engine::TextureId, Entry> entries_;
    engine::TextureId nextId_ = engine::plainTexture;
};

}  // namespace dunmarrow::desktop
