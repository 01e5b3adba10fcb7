#pragma once

#include "core/Package.h"

namespace bake {

/// Adds every tune and effect, and the configuration that names them.
void bakeSounds(const Path& content, Package& package);

}  // namespace bake
