/// An empty node that carries the number of a battle's state.
#pragma once

#include "framework/Prelude.h"

namespace dunmarrow {

class BattleState : public Node {
public:
    static BattleState* create() { return make<BattleState>(); }
    void setup() {}

    int state = 1;
};

}  // namespace dunmarrow
