#pragma once

#include "core/Package.h"

namespace bake {

/// Adds the loose pictures, and every language's folder of sheets and frame lists.
void bakeArt(const Path& content, Package& package);

}  // namespace bake
