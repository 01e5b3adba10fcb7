/// Adds every tune and effect, and the configuration that names them.
#pragma once

#include "core/Package.h"

namespace bake {

void bakeSounds(const Path& content, Package& package);

}  // namespace bake
