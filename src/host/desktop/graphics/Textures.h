/// Every texture, by id. Pixels reach GL only while a frame is drawn, so all else works without a context. The sheets
/// stay there. Of the other pictures, those drawn longest ago make room and are read again on need. Once the screen
/// draws, a picture is read on other threads from the moment that it is expected, and its first frame waits for it
/// alone if that is not done by then.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/host/Host.h"
#include "host/desktop/graphics/Decoder.h"
#include "host/desktop/graphics/Image.h"

namespace dunmarrow::desktop {

class Textures {
public:
    /// In bytes, for the pictures that come and go. It gives way when one screen needs more.
    static constexpr std::size_t budget = 20 << 20;
    /// A picture read ahead is let go when it has not been drawn in so many frames.
    static constexpr std::int64_t framesToBeDrawn = 60;

    Textures();

    /// None where the header is refused, or where the pixels fail of a picture that is read as it is added: a small
    /// one, or any after `checkPixelsAsAdded`.
    std::optional<engine::TextureInfo> addFile(const std::string& path);
    /// From now on every picture is read as it is added, so that one whose pixels fail is missing, as one whose header
    /// is refused is, and not shown as clear pixels. A launch then waits until all that it loads has been read once,
    /// which a game that reads only what it shows, and on other threads, does not.
    void checkPixelsAsAdded() { checksPixels_ = true; }
    void keepReady(engine::TextureId id);
    /// Something is to show the picture: it is read now, unless GL holds it already.
    void prepare(engine::TextureId id);
    /// A clear square to `paint` on.
    engine::TextureId addCanvas(int side);
    /// `patch` is premultiplied, and placed from the top left.
    void paint(engine::TextureId id, int x, int y, Image patch);
    void remove(engine::TextureId id);

    void bind(engine::TextureId id);
    /// Also reads one of the textures that are to be kept ready, so that no single frame waits for them all.
    void beginFrame();
    /// Of the pictures that come and go, those that GL holds now.
    std::size_t residentBytes() const;
    /// Whether its pixels are in memory or in GL, so that drawing it reads nothing.
    bool isRead(engine::TextureId id) const;
    /// Whether another thread is still reading a picture.
    bool isReadingAhead() const;
    /// In the background no thread reads; what is left waits for the foreground, or for being drawn.
    void setInBackground(bool inBackground);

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
        bool stays = false;
        /// Given to a sprite and not drawn since.
        bool awaited = false;
        std::vector<Patch> patches;
        /// Its reading ahead, until GL has it. `asked` orders the pictures by when they were last asked for, and
        /// `readFrom` is the frame of that, or of the read's start if later.
        Decoder::Ticket reading;
        std::int64_t asked = 0;
        std::int64_t readFrom = 0;
        /// GL's name for it, 0 while GL does not hold it.
        unsigned name = 0;
        std::int64_t lastDrawn = 0;

        bool canMakeRoom() const { return name != 0 && !stays; }
    };

    /// Of the pictures that come and go, those read ahead and not in GL yet.
    std::size_t waitingBytes() const;
    /// Whether what is expected and not drawn yet may make room too.
    enum class Awaited { Stays, MakesRoomLast };
    void makeRoom(std::size_t bytes, Awaited awaited);
    void startReading(Entry& entry);
    void stopReading(Entry& entry);
    void create(Entry& entry);

    Decoder decoder_;
    bool checksPixels_ = false;
    std::int64_t frame_ = 0;
    std::int64_t asked_ = 0;
    std::unordered_map<engine::TextureId, Entry> entries_;
    engine::TextureId nextId_ = engine::plainTexture;
};

}  // namespace dunmarrow::desktop
