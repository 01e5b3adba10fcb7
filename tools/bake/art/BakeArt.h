/// Adds the loose pictures, and every language's folder of sheets and frame lists.
#pragma once

#include "core/Package.h"

namespace bake {

void bakeArt(const Path& content, Package& package);

/// The memory that one language's sheets take once they are loaded.
double textureMegabytes(const Path& packageFolder);

}  // namespace bake
