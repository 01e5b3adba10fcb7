#pragma once

#include <vector>

#include "framework/Prelude.h"

namespace dunmarrow {

/// A strip of the stage's floors, which the hero's icon crosses from right to left. The board keeps one hidden; what
/// the player sees is the scene's ProcessBarLayer.
class FloorStrip : public Layer {
public:
    FloorStrip(int floors, int killsPerFloor);

    void showFloor(int floor);

private:
    int floors_;
    Label* label_;
    Sprite* heroIcon_;
    // Each from right to left.
    std::vector<Sprite*> bars_;
    std::vector<Sprite*> marks_;
    std::vector<Sprite*> monsterIcons_;
};

}  // namespace dunmarrow
