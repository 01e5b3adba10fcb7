/// Which pictures the player can see, and the damaged picture files that the game must stand.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Text.h"
#include "support/GameTest.h"

namespace dunmarrow {

/// The visible sprites that show the frame of this name, less its ".png".
inline int countShown(const std::string& picture) {
    return static_cast<int>(drive::shownSprites(picture + ".png").size());
}

/// The visible sprites that show any of these frames.
inline std::vector<engine::Sprite*> shownSprites(const std::vector<std::string>& frames) {
    std::vector<engine::Sprite*> sprites;
    for (const std::string& frame : frames) {
        std::ranges::copy(drive::shownSprites(frame), std::back_inserter(sprites));
    }
    return sprites;
}

/// The frames of an animation, from this one.
inline std::vector<std::string> framesOf(const char* pattern, int count, int first = 0) {
    std::vector<std::string> frames;
    for (int frame = first; frame < first + count; ++frame) {
        frames.push_back(engine::format(pattern, frame));
    }
    return frames;
}

/// The pixels of an area of the screen, in design units, that differ by more than a shade from one picture of it to
/// the other: by more than this sum of their channels. What lies beyond the screen counts for nothing.
inline int changedPixels(const desktop::Image& one, const desktop::Image& other, const engine::Rect& area,
                         int shade = 60) {
    const int left = std::max(0, static_cast<int>(area.left()));
    const int right = std::min(one.width, static_cast<int>(area.right()));
    const int bottom = std::max(0, static_cast<int>(area.bottom()));
    const int top = std::min(one.height, static_cast<int>(area.top()));
    int changed = 0;
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            // The pictures' rows run from the top.
            const engine::Color a = one.at(x, one.height - 1 - y);
            const engine::Color b = other.at(x, one.height - 1 - y);
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > shade;
        }
    }
    return changed;
}

/// The same between two heights of the screen, across its width.
inline int changedPixels(const desktop::Image& one, const desktop::Image& other, float bottom, float top) {
    return changedPixels(one, other, engine::Rect{{0, bottom}, {static_cast<float>(one.width), top - bottom}});
}

/// Whether a header given another size has its check sum made right for it, so that a reader believes the size, or
/// keeps the one of the old size, as a file damaged on the way would.
enum class HeaderSum { Right, AsItWas };

/// The same PNG with another size in its header and the pixels of the old one, as a file damaged or made to harm
/// would claim.
inline std::string withClaimedSize(std::string png, std::uint32_t width, std::uint32_t height,
                                   HeaderSum sum = HeaderSum::Right) {
    // The header's fields start after the signature and the chunk's length and type, and its check sum covers the
    // type and the fields.
    constexpr std::size_t type = 12, fields = 16, checkSum = 29;
    const auto put = [&png](std::size_t at, std::uint32_t value) {
        for (int byte = 0; byte < 4; ++byte) {
            png[at + byte] = static_cast<char>(value >> (24 - 8 * byte));
        }
    };
    put(fields, width);
    put(fields + 4, height);
    if (sum == HeaderSum::AsItWas) return png;
    std::uint32_t crc = ~0u;
    for (std::size_t at = type; at < checkSum; ++at) {
        crc ^= static_cast<std::uint8_t>(png[at]);
        for (int bit = 0; bit < 8; ++bit) {
            crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320u : 0);
        }
    }
    put(checkSum, ~crc);
    return png;
}

}  // namespace dunmarrow
