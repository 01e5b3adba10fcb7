/// The caches of textures and of the named frames on sprite sheets.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/graphics/DrawList.h"

namespace engine {

class Graphics;

struct Texture : RefCounted {
    TextureId id = plainTexture;
    Size size;
    bool blank = false;
};

/// A picture: part of a texture. Without a texture it is empty and has no size.
struct SpriteFrame {
    Ref<Texture> texture;
    TextureArea area;
    /// The untrimmed size, and where the pixels that were kept lie in it.
    Size size;
    Rect trimmed;

    static SpriteFrame whole(Texture* texture);
    /// `pixels` counts from the texture's top left.
    static SpriteFrame part(Texture* texture, const Rect& pixels);
    explicit operator bool() const { return texture != nullptr; }
};

/// Whether a picture's name is that of a frame on a sheet or of a file.
enum class PictureSource { Frame, File };

class Pictures {
public:
    explicit Pictures(Graphics& graphics) : graphics_(graphics) {}

    /// Loads the file on first use; null when it is missing.
    Texture* texture(const std::string& file);
    /// Adds the frames of a frame list, whose sheet is the ".png" of the same name, and replaces known names. A frame
    /// whose picture is missing, whose rectangle has no area or reaches outside that picture, or outside its size
    /// before it was trimmed, is left out, and the game finds it missing. False when the list is missing, or the sheet
    /// that some of its frames lie on.
    bool addSheet(const std::string& frameList);
    bool hasFrame(const std::string& name) const { return frames_.contains(name); }
    /// An empty frame when there is none of that name.
    const SpriteFrame& frame(const std::string& name) const;
    /// An empty name is no picture, and no fault.
    SpriteFrame picture(const std::string& name, PictureSource source);

    /// Called as what will draw the picture is shown in a running scene, or is given it there, so that the host can
    /// read it ahead of that frame. What is built hidden asks for nothing until it is shown.
    void expect(const Texture& texture);
    /// Asks for a frame's picture before anything shows it, as for a room that is to come in behind a fade.
    void expect(const std::string& frame);

    void removeAllFrames() { frames_.clear(); }
    /// Frees the textures that nothing shows and no frame lies on. The director does so after each scene change.
    void purge();

private:
    /// As `texture`, and quiet.
    Texture* load(const std::string& file);

    Graphics& graphics_;
    /// By their full paths, so that each picture is read once by whatever name it is asked for.
    std::unordered_map<std::string, Ref<Texture>> textures_;
    std::unordered_map<std::string, SpriteFrame> frames_;
};

Pictures& pictures();

}  // namespace engine
