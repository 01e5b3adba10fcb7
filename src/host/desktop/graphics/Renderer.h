/// Draws a draw list with OpenGL ES 2, one call a batch. Its GL objects end with the context.
#pragma once

#include <vector>

#include "engine/graphics/DrawList.h"
#include "host/desktop/graphics/Image.h"
#include "host/desktop/graphics/Letterbox.h"

namespace dunmarrow::desktop {

class Textures;

class Renderer {
public:
    /// Needs a current context. Throws `Fatal` when its shaders do not compile.
    explicit Renderer(Textures& textures);

    void draw(const engine::DrawList& list, const Letterbox& box);
    /// What was drawn there.
    static Image read(PixelRect area);

private:
    struct Program {
        unsigned name;
        int scale;
        int threshold;
    };

    static Program link(const char* fragmentShader);
    void uploadVertices(const engine::DrawList& list);
    void applyClip(const engine::ClipState& clip, const Letterbox& box) const;
    static void clearStencil(std::uint8_t bits);
    static void drawQuads(std::size_t firstVertex, std::size_t vertexCount);

    Textures& textures_;
    Program paint_;
    /// Apart from `paint_`, since a shader that may discard is slower even where it does not.
    Program mask_;
    std::vector<engine::Vertex> vertices_;
};

}  // namespace dunmarrow::desktop
