/// Turns a frame of the drawings into an SVG that any renderer can draw.
#pragma once

#include "art/Library.h"

namespace bake {

/// A frame as plain SVG that stands alone.
struct Drawing {
    std::string svg;
    bool lettered = false;  ///< It shows a caption, and so differs from language to language.
};

/// Resolves a frame's loops, formulas, parts, lettering and shorthand.
Drawing expand(const Library& library, const Frame& frame, const Language& language);

}  // namespace bake
