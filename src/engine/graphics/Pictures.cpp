#include "engine/graphics/Pictures.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {
namespace {

void reportMissingPicture(const std::string& name) {
    Engine::get().host.system.reportMissing(ContentKind::Picture, name);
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
        if (!holder) continue;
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
    if (const auto known = textures_.find(file); known != textures_.end()) return known->second;

    const auto path = files().find(file);
    const auto info = path ? graphics_.loadTexture(*path) : std::nullopt;
    if (!info) return nullptr;
    Texture* loaded = textures_[file] = new Texture;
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
