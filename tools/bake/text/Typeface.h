/// A bold Noto CJK face: it letters the pictures, and is cut down to make the game's fonts.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "text/Language.h"

struct hb_font_t;

namespace bake {

class Typeface {
public:
    enum class Style { Sans, Serif };

    struct Setting {
        double x = 0;
        double y = 0;  ///< The middle of the block of lines.
        double size = 24;
        double maxWidth = 0;  ///< Zero for any width.
        double anchor = 0.5;  ///< The share of a line that lies left of x.
    };

    static const Typeface& of(const Language& language, Style style = Style::Sans);

    /// SVG path data for the text. One that is too wide is first narrowed a little and then made smaller.
    std::string outline(const std::string& text, const Setting& setting) const;

    /// A font file that holds only these characters.
    std::string subset(const std::set<char32_t>& characters) const;

    bool has(char32_t character) const;

private:
    Typeface(const char* file, unsigned faceIndex);

    std::shared_ptr<hb_font_t> font_;
};

}  // namespace bake
