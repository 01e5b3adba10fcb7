/// What a player can make out on the screen, found without drawing it.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"

namespace dunmarrow::drive {

/// Every node that is shown and not scaled to nothing, in the scene and above it.
void forEachShownNode(const std::function<void(engine::Node&)>& visit);

/// Whether `ancestor` is the node itself or one of those above it.
bool isWithin(const engine::Node& node, const engine::Node& ancestor);

/// The first shown node of a class, or null.
template <class T>
T* findShown() {
    T* found = nullptr;
    forEachShownNode([&found](engine::Node& node) {
        if (!found) found = dynamic_cast<T*>(&node);
    });
    return found;
}

/// From the top, then from the left.
std::vector<std::string> visibleTexts();
/// A line break on the screen counts as a space.
bool showsText(const std::string& part);

/// The visible sprites that show the frame of this name, from the top, then from the left.
std::vector<engine::Sprite*> shownSprites(const std::string& picture);

/// Whether a tap on its middle would reach it.
bool isTappable(const engine::Button& button);
/// The tappable buttons, from the top, then from the left.
/// With a `picture`, only those whose normal picture it is.
std::vector<engine::Button*> tappableButtons(const std::string& picture = {});
/// The topmost such button of the earliest of these pictures that has one, or null.
engine::Button* firstTappable(std::span<const char* const> pictures);
engine::Vec2 middleOf(const engine::Node& node);

}  // namespace dunmarrow::drive
