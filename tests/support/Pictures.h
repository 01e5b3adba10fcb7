/// Which pictures the player can see, and the damaged picture files that the game must stand.
#pragma once

#include <cstdint>
#include <string>

#include "support/GameTest.h"

namespace dunmarrow {

/// The visible sprites that show the frame of this name, less its ".png".
inline int countShown(const std::string& picture) {
    return static_cast<int>(drive::shownSprites(picture + ".png").size());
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
