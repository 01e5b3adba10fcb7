#include "engine/graphics/Pictures.h"

#include <algorithm>
#include <cstdint>

#include "engine/Engine.h"

namespace engine {
namespace {

void reportMissingPicture(const std::string& name) {
    Engine::get().host.system.reportMissing(ContentKind::Picture, name);
}

/// Whether a span of more than no pixels lies within `room`. Wide, so that no sum of two ints overflows: a frame list
/// may give any int.
bool fits(std::int64_t start, std::int64_t length, std::int64_t room) {
    return start >= 0 && length > 0 && start + length <= room;
}

/// Within the picture that holds it, and within its size before trimming, so that the sums that place the kept part
/// stay in range.
bool liesWithin(const FrameRecord& frame, Size holder) {
    return fits(frame.x, frame.width, static_cast<std::int64_t>(holder.width)) &&
           fits(frame.y, frame.height, static_cast<std::int64_t>(holder.height)) &&
           fits(frame.left, frame.width, frame.sourceWidth) && fits(frame.top, frame.height, frame.sourceHeight);
}

}  // namespace

SpriteFrame SpriteFrame::whole(Texture* texture) {
    return texture ? part(texture, {{}, texture->size}) : SpriteFrame{};
}

SpriteFrame SpriteFrame::part(Texture* texture, const Rect& pixels) {
    if (!texture) return {};
    const auto [width, height] = texture->size;
    const TextureArea area{pixels.left() / width, pixels.origin.y / height, pixels.right() / width,
                           (pixels.origin.y + pixels.size.height) / height};
    return {texture, area, pixels.size, {{}, pixels.size}};
}

Texture* Pictures::texture(const std::string& file) {
    Texture* loaded = load(file);
    if (!loaded) reportMissingPicture(file);
    return loaded;
}

bool Pictures::addSheet(const std::string& frameList) {
    const auto path = files().find(frameList);
    const auto records = path ? graphics_.readFrameList(*path) : std::nullopt;
    if (!records) {
        reportMissingPicture(frameList);
        return false;
    }
    // A sheet is read only for the frames on it, so that one whose frames all lie apart may be damaged and harm none.
    const bool holdsFrames =
        std::ranges::any_of(*records, [](const FrameRecord& record) { return record.file.empty(); });
    Texture* sheet = holdsFrames ? texture(frameList.substr(0, frameList.rfind('.')) + ".png") : nullptr;
    if (sheet) graphics_.keepReady(sheet->id);

    for (const FrameRecord& record : *records) {
        // A frame apart stands or falls by its own file. Without that, the game finds it missing when it asks for it.
        Texture* holder = record.file.empty() ? sheet : load(record.file);
        if (!holder || !liesWithin(record, holder->size)) continue;
        SpriteFrame frame = SpriteFrame::part(holder, {{record.x, record.y}, {record.width, record.height}});
        frame.size = {record.sourceWidth, record.sourceHeight};
        frame.trimmed.origin = {record.left, record.sourceHeight - record.top - record.height};
        frames_[record.name] = std::move(frame);
    }
    return sheet || !holdsFrames;
}

const SpriteFrame& Pictures::frame(const std::string& name) const {
    static const SpriteFrame nothing;
    if (const auto known = frames_.find(name); known != frames_.end()) return known->second;
    reportMissingPicture(name);
    return nothing;
}

SpriteFrame Pictures::picture(const std::string& name, PictureSource source) {
    if (name.empty()) return {};
    return source == PictureSource::Frame ? frame(name) : SpriteFrame::whole(texture(name));
}

void Pictures::expect(const Texture& texture) {
    graphics_.prepare(texture.id);
}

void Pictures::expect(const std::string& name) {
    const SpriteFrame& picture = frame(name);
    if (picture && !picture.texture->blank) expect(*picture.texture);
}

Texture* Pictures::load(const std::string& file) {
    const auto path = files().find(file);
    if (!path) return nullptr;
    if (const auto known = textures_.find(*path); known != textures_.end()) return known->second;

    const auto info = graphics_.loadTexture(*path);
    if (!info) return nullptr;
    Texture* loaded = textures_[*path] = new Texture;
    loaded->id = info->id;
    loaded->size = info->size;
    loaded->blank = info->blank;
    return loaded;
}

void Pictures::purge() {
    std::erase_if(textures_, [this](const auto& entry) {
        const bool unused = entry.second->getReferenceCount() == 1;
        if (unused) graphics_.unloadTexture(entry.second->id);
        return unused;
    });
}

}  // namespace engine
