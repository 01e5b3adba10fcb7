/// The engine's everyday vocabulary, made at home in the game's namespace.
#pragma once

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace engine {
class AtlasLabel;
class ClippingNode;
class DrawNode;
class PageView;
class RichText;
class ScrollView;
class Slider;
class TableView;
}  // namespace engine

namespace dunmarrow {
using namespace engine;
}
