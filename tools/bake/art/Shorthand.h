/// The attributes that give the house look in a few letters (ink, shade, rim, glow and so on), as plain SVG.
#pragma once

#include <optional>

#include <pugixml.hpp>

#include "art/Palette.h"

namespace bake {

/// Rewrites one element, whose children are already plain. It may be replaced by a group.
void resolveShorthand(pugi::xml_node element, const Palette& palette, pugi::xml_node defs);

void set(pugi::xml_node element, const char* attribute, const std::string& value);

/// Removes an attribute and gives its value.
std::optional<std::string> take(pugi::xml_node element, const char* attribute);

/// Gives the newest child of <defs> an id, and returns the "url(#id)" that refers to it.
std::string publish(pugi::xml_node definition);

}  // namespace bake
