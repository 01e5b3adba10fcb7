/// Which pictures the player can see.
#pragma once

#include <string>

#include "support/GameTest.h"

namespace dunmarrow {

/// The visible sprites that show the frame of this name, less its ".png".
inline int countShown(const std::string& picture) {
    const SpriteFrame& wanted = pictures().frame(picture + ".png");
    int count = 0;
    drive::forEachShownNode([&](Node& node) {
        const auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite) return;
        const SpriteFrame& shown = sprite->getSpriteFrame();
        count += shown.texture.get() == wanted.texture.get() && shown.area.left == wanted.area.left &&
                 shown.area.top == wanted.area.top;
    });
    return count;
}

}  // namespace dunmarrow
