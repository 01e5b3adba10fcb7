/// Everything that the engine needs of the program that hosts it. Paths are full paths.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/graphics/DrawList.h"
#include "engine/services/Http.h"

namespace engine {

struct ContextAttributes {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 0, stencilBits = 8, multisampling = 0;
};

enum class ContentKind { Picture, Sound, StringKey, Glyph, Markup };

class System {
public:
    virtual ~System() = default;

    /// Opens the window and returns the size of the screen that the game lays itself out for.
    virtual std::optional<Size> createView(const std::string& title, const ContextAttributes& attributes) = 0;
    virtual std::string packageFolder() const = 0;
    virtual std::string dataFolder() const = 0;
    /// Such as "en_GB" or "zh-Hans".
    virtual std::string locale() const = 0;
    virtual std::int64_t unixTime() const = 0;
    virtual bool openUrl(const std::string& url) = 0;
    virtual void log(const std::string& tag, const std::string& line) = 0;
    /// The game asked for something that the package lacks. It goes on without; a test tool may object.
    virtual void reportMissing(ContentKind, const std::string& /*name*/) {}
};

struct TextureInfo {
    TextureId id = plainTexture;
    Size size;
    /// No pixel shows, so drawing it can be skipped.
    bool blank = false;
};

/// One entry of a sheet's frame list, in pixels from the top left.
struct FrameRecord {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    /// What was trimmed off, and the size before that.
    int left = 0, top = 0, sourceWidth = 0, sourceHeight = 0;
    /// For a frame that lies apart from the sheet, the picture file that holds it.
    std::string file;
};

class Graphics {
public:
    virtual ~Graphics() = default;

    virtual std::optional<TextureInfo> loadTexture(const std::string& path) = 0;
    /// The texture may be drawn at any moment, so it is worth its memory to have it ready.
    virtual void keepReady(TextureId) {}
    /// Something is to show the texture, likely soon: the host may begin to read it. Cheap for one that is ready.
    virtual void prepare(TextureId) {}
    virtual void unloadTexture(TextureId id) = 0;
    virtual std::optional<std::vector<FrameRecord>> readFrameList(const std::string& path) = 0;
    /// Writes what `Engine::draw` gives now as a PNG. Called between steps.
    virtual bool captureScreen(const std::string& path) = 0;
};

using FontId = int;

struct GlyphRequest {
    FontId font = 0;
    char32_t letter = 0;
    /// The em in design units.
    float size = 0;
    /// Thickens the strokes and leaves the advance alone.
    bool bold = false;
    /// How far the shape is grown on every side, for an outline, and how far it is blurred, for a glow.
    float spread = 0;
    float blur = 0;

    auto operator<=>(const GlyphRequest&) const = default;  // NOLINT(modernize-use-nullptr): its "== 0" is no pointer.
};

/// A white shape in an atlas, rendered for the window's real resolution.
struct GlyphImage {
    TextureId texture = plainTexture;
    /// In design units from the pen on the baseline; empty for a blank.
    Rect bounds;
    TextureArea area;
};

class Fonts {
public:
    virtual ~Fonts() = default;

    virtual std::optional<FontId> open(const std::string& path) = 0;
    /// In ems; nothing when the font lacks the letter. The engine remembers the answer.
    virtual std::optional<float> advance(FontId font, char32_t letter) = 0;
    /// Only asked while drawing. Labels keep the answer until `generation` changes.
    virtual GlyphImage render(const GlyphRequest& request) = 0;
    /// Changes when the atlas was emptied, which may happen between frames only.
    virtual unsigned generation() const = 0;
};

/// Makes the noise. The engine keeps the time and says when a sound has finished; a voice ends by itself.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// In seconds, also when there is no sound card; nothing when the file is no sound.
    virtual std::optional<float> duration(const std::string& path) = 0;
    virtual void play(int voice, const std::string& path, bool loop, float volume) = 0;
    virtual void setVolume(int voice, float volume) = 0;
    virtual void setPaused(int voice, bool paused) = 0;
    virtual void rewind(int voice) = 0;
    virtual void stop(int voice) = 0;
    virtual void forgetLoadedSounds() = 0;
};

class StoreFile {
public:
    using Values = std::map<std::string, std::string>;
    /// A key without a value is deleted.
    using Changes = std::map<std::string, std::optional<std::string>>;

    virtual ~StoreFile() = default;

    virtual Values load() = 0;
    /// All or nothing. After a failure, of which the host tells the player, the changes are offered again.
    virtual bool commit(const Changes& changes) = 0;
    /// Makes the file hold all that was committed by itself, without a journal beside it that damage could cut short.
    /// Slower than a commit. A file that keeps no journal has nothing to do.
    virtual void settle() {}
};

class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    /// Returns at once. `done` is called once, on any thread, and never after the transport is destroyed.
    virtual void send(HttpRequest request, std::function<void(HttpResponse)> done) = 0;
};

/// All of these outlive the engine.
struct Host {
    System& system;
    Graphics& graphics;
    Fonts& fonts;
    AudioDevice& audio;
    StoreFile& store;
    HttpTransport& http;
};

}  // namespace engine
