/// A colour of four bytes, not premultiplied.
#pragma once

#include <cstdint>

namespace engine {

// The alpha defaults to 255, so three numbers make an opaque colour.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    // Multiplies channel by channel as fractions of 255, rounded to nearest: 128 * 128 gives
    // (16384 + 127) / 255 = 64. White therefore leaves a colour unchanged.
    constexpr Color operator*(Color other) const {
        constexpr auto mix = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
        return {mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a)};
    }

    // Only declared here, because the struct is incomplete inside its own body; the constexpr
    // definitions follow below it.
    static const Color White, Black, Gray, Red, Green, Blue, Yellow, Orange, Clear;
};

inline constexpr Color Color::White{255, 255, 255};
inline constexpr Color Color::Black{0, 0, 0};
inline constexpr Color Color::Gray{166, 166, 166};
inline constexpr Color Color::Red{255, 0, 0};
inline constexpr Color Color::Green{0, 255, 0};
inline constexpr Color Color::Blue{0, 0, 255};
inline constexpr Color Color::Yellow{255, 255, 0};
inline constexpr Color Color::Orange{255, 127, 0};
inline constexpr Color Color::Clear{0, 0, 0, 0};

}  // namespace engine
