/// The bot as a player who means to get far: it opens the boxes, and on every floor it goes through the menus to claim
/// and to spend what it can.
#pragma once

#include <array>
#include <cstddef>

namespace dunmarrow::drive {

class Session;

class Spender {
public:
    /// One move, for `playUntil`.
    void operator()(Session& session);

private:
    bool runNextErrand(Session& session);

    /// The run, the stage and the floor that `nextErrand_` belongs to.
    std::array<int, 3> floor_{};
    std::size_t nextErrand_ = 0;
};

}  // namespace dunmarrow::drive
