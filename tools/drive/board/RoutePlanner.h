/// How the bot chooses its route.
#pragma once

#include <vector>

namespace dunmarrow::drive {

/// A legal route on the present board, the hero's cell first, that gathers gifts, shuns traps and attacks when that
/// pays.
std::vector<int> planRoute();

}  // namespace dunmarrow::drive
