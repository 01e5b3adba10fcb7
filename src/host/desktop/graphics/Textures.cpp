#include "host/desktop/graphics/Textures.h"

#include <algorithm>
#include <utility>

#include <GLES2/gl2.h>

namespace dunmarrow::desktop {
namespace {

/// The clear pictures are the one-pixel ones stretched into touch blockers; larger ones are not worth decoding early.
constexpr float mostPixelsOfABlank = 64;

bool isBlank(const Image& image) {
    return std::ranges::all_of(image.pixels, [](engine::Color pixel) { return pixel.a == 0; });
}

}  // namespace

Textures::Textures() {
    paint(addCanvas(1), 0, 0, Image(1, 1, engine::Color::White));
}

std::optional<engine::TextureInfo> Textures::addFile(const std::string& path) {
    const auto size = readPngSize(path);
    if (!size) return std::nullopt;
    const bool small = size->width * size->height <= mostPixelsOfABlank;
    bool blank = false;
    if (small || checksPixels_) {
        // The header was believed. Where the pixels then fail, the size that it claimed goes with them.
        const auto image = readPng(path);
        if (!image) return std::nullopt;
        blank = small && isBlank(*image);
    }
    entries_[nextId_] = {path, static_cast<std::size_t>(size->width * size->height) * sizeof(engine::Color)};
    return engine::TextureInfo{nextId_++, *size, blank};
}

void Textures::keepReady(engine::TextureId id) {
    entries_.at(id).stays = true;
    prepare(id);
}

void Textures::prepare(engine::TextureId id) {
    Entry& entry = entries_.at(id);
    if (entry.path.empty()) return;
    entry.awaited = true;
    // Asked for again, it is as young as any asked for now, so that it gives way last.
    entry.asked = ++asked_;
    if (entry.reading) {
        // Whether it has waited too long to be drawn, and whether it was asked for in this frame, count from now.
        entry.readFrom = frame_;
    } else if (entry.name == 0 && frame_ != 0) {
        // A screen that never draws, such as a script's, reads nothing ahead.
        startReading(entry);
    }
}

engine::TextureId Textures::addCanvas(int side) {
    entries_[nextId_] = {.canvasSide = side, .stays = true};
    return nextId_++;
}

void Textures::paint(engine::TextureId id, int x, int y, Image patch) {
    entries_.at(id).patches.push_back({x, y, std::move(patch)});
}

void Textures::remove(engine::TextureId id) {
    auto removed = entries_.extract(id);
    if (!removed) return;
    stopReading(removed.mapped());
    if (removed.mapped().name != 0) glDeleteTextures(1, &removed.mapped().name);
}

void Textures::bind(engine::TextureId id) {
    Entry& entry = entries_.at(id);
    if (entry.name == 0) {
        // What was read ahead has had its room made already.
        if (!entry.stays) makeRoom(entry.reading ? 0 : entry.fileBytes, Awaited::MakesRoomLast);
        create(entry);
    }
    entry.lastDrawn = frame_;
    entry.awaited = false;
    glBindTexture(GL_TEXTURE_2D, entry.name);
    for (const auto& [x, y, image] : entry.patches) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
    }
    entry.patches.clear();
}

void Textures::beginFrame() {
    if (frame_++ == 0) {
        // In the order asked, as that decides which are read when they are more than the budget.
        std::vector<Entry*> awaited;
        for (auto& [id, entry] : entries_) {
            if (entry.awaited && entry.name == 0 && !entry.reading) awaited.push_back(&entry);
        }
        std::ranges::sort(awaited, {}, &Entry::asked);
        for (Entry* entry : awaited) {
            startReading(*entry);
        }
    }
    // What asked for a picture that is read and still not drawn is not showing it, and it need not wait in memory.
    for (auto& [id, entry] : entries_) {
        const bool stale = entry.reading && !entry.stays && frame_ - entry.readFrom > framesToBeDrawn;
        if (stale && decoder_.isDone(entry.reading)) stopReading(entry);
    }
    for (auto& [id, entry] : entries_) {
        if (entry.stays && entry.name == 0 && (!entry.reading || decoder_.isDone(entry.reading))) return create(entry);
    }
}

std::size_t Textures::residentBytes() const {
    std::size_t bytes = 0;
    for (const auto& [id, entry] : entries_) {
        if (entry.canMakeRoom()) bytes += entry.fileBytes;
    }
    return bytes;
}

std::size_t Textures::waitingBytes() const {
    std::size_t bytes = 0;
    for (const auto& [id, entry] : entries_) {
        if (entry.reading && !entry.stays) bytes += entry.fileBytes;
    }
    return bytes;
}

bool Textures::isRead(engine::TextureId id) const {
    const Entry& entry = entries_.at(id);
    return entry.name != 0 || (entry.reading && decoder_.isDone(entry.reading));
}

bool Textures::isReadingAhead() const {
    return std::ranges::any_of(entries_, [this](const auto& item) {
        const Entry& entry = item.second;
        return entry.reading && !decoder_.isDone(entry.reading);
    });
}

void Textures::setInBackground(bool inBackground) {
    if (inBackground) {
        decoder_.pause();
    } else {
        decoder_.resume();
    }
}

// Pictures read ahead count as though GL held them already.
void Textures::makeRoom(std::size_t bytes, Awaited awaited) {
    while (residentBytes() + waitingBytes() + bytes > budget) {
        Entry* stalest = nullptr;
        for (auto& [id, entry] : entries_) {
            // What the last frame showed may be still to come in this one. What is to be shown soon goes last.
            if (!entry.canMakeRoom() || entry.lastDrawn >= frame_ - 1) continue;
            if (entry.awaited && awaited == Awaited::Stays) continue;
            if (!stalest ||
                std::pair(entry.awaited, entry.lastDrawn) < std::pair(stalest->awaited, stalest->lastDrawn)) {
                stalest = &entry;
            }
        }
        if (!stalest) return;
        glDeleteTextures(1, &stalest->name);
        stalest->name = 0;
    }
}

// A picture read ahead takes its room in the budget at once. When those alone are over it, the ones asked for in
// earlier frames and not drawn since are let go, the oldest first; of those asked for in this frame, the later ones
// are not read ahead, since a scene shows first what it asks for first, its backdrop. Either is read when it is drawn
// after all. The sheets are not counted, as they are all drawn soon.
void Textures::startReading(Entry& entry) {
    // Until the frame that needs the room, a screen that one scene leaves and another enters may be over the budget.
    if (!entry.stays) makeRoom(entry.fileBytes, Awaited::Stays);
    while (!entry.stays && waitingBytes() + entry.fileBytes > budget) {
        Entry* first = nullptr;
        for (auto& [id, other] : entries_) {
            if (other.reading && !other.stays && (!first || other.asked < first->asked)) first = &other;
        }
        if (!first) break;
        if (first->readFrom == frame_) return;
        stopReading(*first);
    }
    entry.reading = decoder_.start(entry.path);
    entry.readFrom = frame_;
}

void Textures::stopReading(Entry& entry) {
    if (entry.reading) decoder_.cancel(std::exchange(entry.reading, {}));
}

void Textures::create(Entry& entry) {
    const Image image = entry.path.empty() ? Image(entry.canvasSide, entry.canvasSide)
                        : entry.reading    ? decoder_.take(std::exchange(entry.reading, {}))
                                           : readPicture(entry.path);
    // A single pixel looks the same unfiltered, and a software driver fills the screen with it far sooner.
    const GLint filter = image.pixels.size() == 1 ? GL_NEAREST : GL_LINEAR;

    glGenTextures(1, &entry.name);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
}

}  // namespace dunmarrow::desktop
