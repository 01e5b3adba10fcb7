/// The badge that follows the finger while a route is drawn, and counts the steps that are left.
#pragma once

#include "framework/Prelude.h"

namespace dunmarrow {

class StepsLeftBadge : public Sprite {
public:
    StepsLeftBadge();

    void showAt(Vec2 position, int stepsLeft, bool popsIn);
    /// Flashes the two steps that a cell has just cost or given back. 0 only ends an earlier flash.
    void flashChange(int steps);

private:
    AtlasLabel* count_;
    Weak<Sprite> flash_;
};

}  // namespace dunmarrow
