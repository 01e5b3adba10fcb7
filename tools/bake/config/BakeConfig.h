/// Adds the plugin and ad configurations, enciphered with the keys that the game is built with.
#pragma once

#include "core/Package.h"

namespace bake {

void bakeConfig(const Path& content, Package& package);

}  // namespace bake
