/// Every texture, by id. Pixels reach GL only on `bind` or `uploadAll`, so all else works without a context.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/host/Host.h"
#include "host/desktop/graphics/Image.h"

namespace dunmarrow::desktop {

class Textures {
public:
    Textures();

    std::optional<engine::TextureInfo> addFile(const std::string& path);
    /// A clear square to `paint` on.
    engine::TextureId addCanvas(int side);
    /// `patch` is premultiplied, and placed from the top left.
    void paint(engine::TextureId id, int x, int y, Image patch);
    void remove(engine::TextureId id);

    void bind(engine::TextureId id);
    void uploadAll();

private:
    struct Patch {
        int x, y;
        Image image;
    };
    struct Entry {
        /// Empty for a canvas.
        std::string path;
        int canvasSide = 0;
        std::vector<Patch> patches;
        /// GL's name for it, 0 until it is uploaded.
        unsigned name = 0;
    };

    static void create(Entry& entry);

    std::unordered_map<engine::TextureId, Entry> entries_;
    engine::TextureId nextId_ = engine::plainTexture;
};

}  // namespace dunmarrow::desktop
