/// What play has done to the stored totals since the board was last stored. Totals are saved as they change and the
/// board only between turns, so a resumed run takes these changes back to make the two agree again.
#pragma once

#include <functional>

#include "framework/numbers/TrillionNumber.h"
#include "game/state/GameConstant.h"

namespace dunmarrow {

class UndoLog {
public:
    void beginRoute();
    void beginAttack();
    /// `amount` is decimal digits, with a sign for steps lost.
    void add(GameConstant::BuffType kind, const std::string& amount);
    /// A kill, with the floor's remaining count before it.
    void addKill(int remaining);
    /// A fellow who was counted towards the power of ten people.
    void addRecruit(GameConstant::CharacterType type);
    /// Runs `change` and logs its net effect, whatever `change` logs on its own.
    void addEffectOf(const std::function<void()>& change);

    /// Takes every entry back, the last one first, and empties the log.
    void undo();
    void clear();

private:
    bool measuring_ = false;
};

}  // namespace dunmarrow
