/// Adds each language's string table and its font. A font holds Latin-1, its table's characters and those that the
/// game's code spells out itself, such as the units of big numbers.
#pragma once

#include "core/Package.h"

namespace bake {

void bakeTexts(const Path& content, const Path& code, Package& package);

}  // namespace bake
