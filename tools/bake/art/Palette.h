/// The named colours from which every picture is painted.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bake {

/// Straight red, green, blue and alpha, each from 0 to 1.
struct Colour {
    double red = 0, green = 0, blue = 0, alpha = 1;

    /// The next tone towards sunlight, which is warm, and towards shadow, which is violet.
    Colour lighter() const;
    Colour darker() const;
    Colour mixedWith(const Colour& other, double share) const;

    /// "#rrggbb", or "#rrggbbaa" when it is not opaque.
    std::string hex() const;
};

class Palette {
public:
    void add(const std::string& name, std::string_view hex);
    bool has(const std::string& name) const { return colours_.contains(name); }

    /// Reads a name or a hex colour, then any number of "+" (lighter) and "-" (darker), then perhaps "/opacity".
    Colour parse(std::string_view text) const;

private:
    std::map<std::string, Colour, std::less<>> colours_;
};

}  // namespace bake
