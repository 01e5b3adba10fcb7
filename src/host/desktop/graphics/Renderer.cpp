/*
 * Draws all batches of a list from one vertex buffer, in order, switching clip, texture and
 * program between them. Batches that write stencil bits go through the mask program and leave no
 * colour; later batches test those bits. GL's bound buffers and fixed state are set up once in the
 * constructor and relied on from then on, so other code on this context must leave them as they
 * are.
 */
#include "host/desktop/graphics/Renderer.h"

#include <array>
#include <cstddef>

#include <GLES2/gl2.h>

#include "host/desktop/Fatal.h"
#include "host/desktop/graphics/Textures.h"

namespace dunmarrow::desktop {
namespace {

using engine::Vertex;

// Positions count from the frame's bottom left. `scale` takes them to 0 to 2, and the subtraction
// to GL's -1 to 1.
constexpr auto vertexShader = R"(
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 color;
    uniform vec2 scale;
    varying vec2 at;
    varying vec4 tint;
    void main() {
        at = texel;
        tint = color;
        gl_Position = vec4(position * scale - 1.0, 0.0, 1.0);
    })";

// Medium precision cannot address every texel of a large sheet.
constexpr auto fragmentPreamble = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 at;
    varying vec4 tint;
)";

constexpr auto paintShader = "void main() { gl_FragColor = texture2D(picture, at) * tint; }";

// A discarded fragment leaves the stencil untouched, which is how a picture's alpha shapes a mask.
// The colour given is not seen, as `applyClip` turns colour writes off.
constexpr auto maskShader = R"(
    uniform float threshold;
    void main() {
        if (texture2D(picture, at).a * tint.a <= threshold) discard;
        gl_FragColor = vec4(0.0);
    })";

// One field of a vertex as GL reads it. Its index in `attributes` is its location in both
// programs.
struct Attribute {
    const char* name;
    GLint components;
    GLenum type;
    std::size_t offset;
};

constexpr std::array<Attribute, 3> attributes{{
    {"position", 2, GL_FLOAT, offsetof(Vertex, position)},
    {"texel", 2, GL_FLOAT, offsetof(Vertex, u)},
    {"color", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
}};

constexpr std::size_t verticesPerQuad = 4;
constexpr std::array<GLushort, 6> quadTriangles{0, 1, 2, 0, 2, 3};
// Indices have 16 bits, and the highest here is 16383. It must stay a multiple of
// `verticesPerQuad`, or a quad would be split between two calls.
constexpr std::size_t mostVerticesPerCall = 16384;

void attach(GLuint program, GLenum kind, std::initializer_list<const char*> sources) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    // A failure to compile is not asked about here: it makes the linking fail, which `link`
    // checks.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader, which lives on until the program it is attached to is gone.
    glDeleteShader(shader);
}

// The buffer stays bound for good, and its name is not kept: later uploads and draws reach it
// through the binding.
void bindNewBuffer(GLenum target) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
}

template <class T>
void fillBuffer(GLenum target, const std::vector<T>& items, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

// The same for every draw: 0, 1, 2, 0, 2, 3 for the first quad, then 4, 5, 6, 4, 6, 7 and so on.
std::vector<GLushort> quadIndices() {
    std::vector<GLushort> indices;
    for (std::size_t first = 0; first < mostVerticesPerCall; first += verticesPerQuad) {
        for (const GLushort corner : quadTriangles) {
            indices.push_back(static_cast<GLushort>(first + corner));
        }
    }
    return indices;
}

void enableIf(bool enabled, GLenum capability) {
    (enabled ? glEnable : glDisable)(capability);
}

}  // namespace

Renderer::Renderer(Textures& textures) : textures_(textures), paint_(link(paintShader)), mask_(link(maskShader)) {
    bindNewBuffer(GL_ARRAY_BUFFER);
    bindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices(), GL_STATIC_DRAW);
    for (GLuint index = 0; index < attributes.size(); ++index) {
        glEnableVertexAttribArray(index);
    }
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // For premultiplied colours, whose alpha is already multiplied in.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

Renderer::Program Renderer::link(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, {vertexShader});
    attach(program, GL_FRAGMENT_SHADER, {fragmentPreamble, fragmentShader});
    for (GLuint index = 0; index < attributes.size(); ++index) {
        // Takes effect only at linking, so it must come before. Equal locations let one set of
        // attribute pointers serve both programs.
        glBindAttribLocation(program, index, attributes[index].name);
    }
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) throw Fatal("the graphics driver cannot compile OpenGL ES 2 shaders");
    // The paint program has no `threshold`, so its location is -1; `applyClip` sets it for the
    // mask program alone.
    return {program, glGetUniformLocation(program, "scale"), glGetUniformLocation(program, "threshold")};
}

void Renderer::draw(const engine::DrawList& list, const Letterbox& box) {
    const PixelRect viewport = box.viewport();
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // By the viewport's whole pixels rather than the frame's size, so that glyphs land on pixels exactly.
    for (const Program& program : {mask_, paint_}) {
        glUseProgram(program.name);
        // With a frame 960 units wide at 1.5 pixels a unit, the viewport is 1440 wide and the
        // scale 1/480, so that x = 960 lands on 2 - 1 = 1, the right edge.
        glUniform2f(program.scale, 2 * box.pixelsPerUnit() / viewport.width, 2 * box.pixelsPerUnit() / viewport.height);
    }
    // Clearing obeys the scissor and the colour mask that the last frame's final batch left, so
    // they are reset first. The viewport does not limit it, and the bars turn black too.
    applyClip({}, box);
    glClear(GL_COLOR_BUFFER_BIT);
    uploadVertices(list);

    std::size_t firstVertex = 0;
    for (const engine::Batch& batch : list.batches()) {
        // Before `applyClip`, since it changes the scissor and the stencil mask, which that sets
        // anew. A batch may have no vertices and still ask for this.
        if (batch.clearBits != 0) clearStencil(batch.clearBits);
        if (batch.vertices.empty()) continue;
        applyClip(batch.clip, box);
        textures_.bind(batch.texture);
        drawQuads(firstVertex, batch.vertices.size());
        firstVertex += batch.vertices.size();
    }
}

// Joins the batches in the order in which `draw` counts `firstVertex`. `vertices_` is a member so
// that its memory is reused from frame to frame.
void Renderer::uploadVertices(const engine::DrawList& list) {
    vertices_.clear();
    for (const engine::Batch& batch : list.batches()) {
        vertices_.insert(vertices_.end(), batch.vertices.begin(), batch.vertices.end());
    }
    fillBuffer(GL_ARRAY_BUFFER, vertices_, GL_STREAM_DRAW);
}

void Renderer::applyClip(const engine::ClipState& clip, const Letterbox& box) const {
    enableIf(clip.scissor.has_value(), GL_SCISSOR_TEST);
    if (clip.scissor) {
        const PixelRect area = box.toPixels(*clip.scissor);
        glScissor(area.x, area.y, area.width, area.height);
    }

    const bool masks = clip.writeBits != 0;
    // GL writes no stencil while the test is off, so a mask needs it on even with nothing to test.
    // With no test bits the comparison passes everywhere.
    enableIf(masks || clip.testBits != 0, GL_STENCIL_TEST);
    // One reference serves both the test and the write. With test bits 1, test value 1 and write
    // bits 2 it is 3: the test compares only bit 1, and the stencil mask lets only bit 2 be
    // written, so a nested mask lands inside its parent.
    glStencilFunc(GL_EQUAL, clip.testValue | clip.writeBits, clip.testBits);
    glStencilOp(GL_KEEP, GL_KEEP, masks ? GL_REPLACE : GL_KEEP);
    glStencilMask(clip.writeBits);
    glColorMask(!masks, !masks, !masks, !masks);
    glUseProgram(masks ? mask_.name : paint_.name);
    // Sets the program in use, so it must follow `glUseProgram`.
    if (masks) glUniform1f(mask_.threshold, clip.alphaThreshold);
}

void Renderer::clearStencil(std::uint8_t bits) {
    // The scissor would limit the clear, and the bits must go in the whole window.
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(bits);
    glClear(GL_STENCIL_BUFFER_BIT);
}

// OpenGL ES 2 cannot add a base to the indices, so the attribute pointers move on instead and each
// call starts from index 0. 20000 vertices take two calls, of 4096 and 904 quads.
void Renderer::drawQuads(std::size_t firstVertex, std::size_t vertexCount) {
    for (std::size_t done = 0; done < vertexCount; done += mostVerticesPerCall) {
        for (GLuint index = 0; index < attributes.size(); ++index) {
            const auto& [name, components, type, offset] = attributes[index];
            // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into its buffer as a pointer.
            const auto* start = reinterpret_cast<const void*>((firstVertex + done) * sizeof(Vertex) + offset);
            // Bytes are normalized, so that a colour value of 255 reaches the shader as 1.
            glVertexAttribPointer(index, components, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), start);
        }
        const std::size_t quads = std::min(vertexCount - done, mostVerticesPerCall) / verticesPerQuad;
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * quadTriangles.size()), GL_UNSIGNED_SHORT, nullptr);
    }
}

Image Renderer::read(PixelRect area) {
    Image image(area.width, area.height);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL gives the bottom row first and an `Image` starts at the top, so rows are swapped in
    // pairs. Of five rows, the middle one stays.
    for (int y = 0; y < image.height / 2; ++y) {
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + image.width, &image.at(0, image.height - 1 - y));
    }
    return image;
}

}  // namespace dunmarrow::desktop
