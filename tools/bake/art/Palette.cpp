/*
 * Reads colour expressions and derives lighter and darker tones from them. Palette::parse strips
 * modifiers from the end of the text until a name or hex colour remains, then applies them on the
 * way back. The tones are computed in hue, saturation and value, where hue is in degrees and the
 * other two run from 0 to 1, and converted back with alpha unchanged.
 */
#include "art/Palette.h"

#include <algorithm>
#include <cmath>

#include "core/Error.h"
#include "core/Strings.h"

namespace bake {
namespace {

constexpr double sunlightHue = 55;
constexpr double shadowHue = 265;

struct Hsv {
    double hue, saturation, value;
};

Hsv toHsv(const Colour& colour) {
    const auto [red, green, blue, alpha] = colour;
    const double high = std::max({red, green, blue});
    const double range = high - std::min({red, green, blue});
    // A grey has no hue, and the divisions below would be by zero. Giving it the shadow's hue
    // means that darker(), which adds saturation, tints greys violet, while lighter() leaves them
    // grey.
    if (range == 0) return {shadowHue, 0, high};
    const double sector = high == red     ? (green - blue) / range
                          : high == green ? (blue - red) / range + 2
                                          : (red - green) / range + 4;
    // Reds that lean to blue get a negative hue here, which fromHsv accepts.
    return {sector * 60, range / high, high};
}

Colour fromHsv(const Hsv& hsv, double alpha) {
    const auto channel = [&](double offset) {
        // Adding 12, two full turns, keeps fmod's argument positive for slightly negative hues.
        // Pure red, with hue 0, gives sectors 5, 3 and 1, hence channels 1, 0 and 0.
        const double sector = std::fmod(offset + hsv.hue / 60 + 12, 6);
        return hsv.value * (1 - hsv.saturation * std::clamp(std::min(sector, 4 - sector), 0.0, 1.0));
    };
    return {channel(5), channel(3), channel(1), alpha};
}

double turnTowards(double hue, double target, double degrees) {
    // The remainder is the shorter way round the circle, from -180 to 180. From 350 towards 55 it
    // is 65 rather than -295, so a limit of 6 gives 356.
    return hue + std::clamp(std::remainder(target - hue, 360), -degrees, degrees);
}

Colour parseHex(std::string_view text) {
    // On empty text substr(1) would throw a standard exception; this way the check below reports
    // it as an Error.
    const std::string digits(text.substr(text.empty() ? 0 : 1));
    const std::size_t count = digits.size();
    if (!text.starts_with('#') || (count != 3 && count != 6 && count != 8) || !std::ranges::all_of(digits, isxdigit)) {
        throw Error("\"" + std::string(text) + "\" is not a colour of the palette");
    }
    const auto channel = [&](std::size_t index) {
        // Each digit of the short form is doubled, so "#f80" reads as ff, 88, 00.
        return std::stoi(count == 3 ? std::string(2, digits[index]) : digits.substr(2 * index, 2), nullptr, 16) / 255.0;
    };
    return {channel(0), channel(1), channel(2), count == 8 ? channel(3) : 1};
}

}  // namespace

Colour Colour::lighter() const {
    const auto [hue, saturation, value] = toHsv(*this);
    // The added 0.07 lets even black grow lighter. A value of 0.5 becomes 0.62.
    return fromHsv({turnTowards(hue, sunlightHue, 6), saturation * 0.74, std::min(1.0, value * 1.1 + 0.07)}, alpha);
}

Colour Colour::darker() const {
    const auto [hue, saturation, value] = toHsv(*this);
    const double dimming = 0.74 + 0.13 * value * value;  // Bright colours turn muddy when dimmed much.
    // At most 0.22 of the distance to full saturation is added, so the sum stays within 1: 0.5
    // becomes 0.59 and 0.9 becomes 0.922.
    const double deepening = std::min(0.09, 0.22 * (1 - saturation));
    return fromHsv({turnTowards(hue, shadowHue, 7), saturation + deepening, value * dimming}, alpha);
}

Colour Colour::mixedWith(const Colour& other, double share) const {
    return {std::lerp(red, other.red, share), std::lerp(green, other.green, share), std::lerp(blue, other.blue, share),
            std::lerp(alpha, other.alpha, share)};
}

std::string Colour::hex() const {
    const auto byte = [](double channel) {
        return static_cast<unsigned char>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
    };
    // Room for "#", eight digits and the closing zero. The last two digits are cut off below when
    // the colour is opaque.
    char text[10];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(red), byte(green), byte(blue), byte(alpha));
    return std::string(text, alpha < 1 ? 9 : 7);
}

void Palette::add(const std::string& name, std::string_view hex) {
    // Takes plain hex colours, so a swatch cannot be defined through another name.
    if (!colours_.emplace(name, parseHex(hex)).second) throw Error("the colour \"" + name + "\" is named twice");
}

Colour Palette::parse(std::string_view text) const {
    // Opacity is the outermost modifier, so it comes off first. It multiplies the alpha that is
    // already there. In "leaf+-/0.5" leaf is made lighter, then darker, then half as opaque.
    if (const auto slash = text.rfind('/'); slash != text.npos) {
        Colour colour = parse(text.substr(0, slash));
        colour.alpha *= toNumber(text.substr(slash + 1));
        return colour;
    }
    if (text.ends_with('+')) return parse(text.substr(0, text.size() - 1)).lighter();
    if (text.ends_with('-')) return parse(text.substr(0, text.size() - 1)).darker();
    const auto named = colours_.find(text);
    // A name that is not in the palette ends up in parseHex, whose Error quotes it.
    return named != colours_.end() ? named->second : parseHex(text);
}

}  // namespace bake
