/// How the counter of a quest or an achievement takes a report.
#pragma once

#include <algorithm>

#include "game/state/saving/Stored.h"

namespace dunmarrow {

enum class Tally { Count, Sum, KeepLargest };

/// Returns whether the counter has changed. Some are reported every frame, and only a change is worth storing.
template <class Number>
bool tallyUp(Tally tally, Number& counter, const Number& value) {
    const Number before = counter;
    switch (tally) {
        case Tally::Count: counter += 1; break;
        case Tally::Sum: counter += value; break;
        case Tally::KeepLargest: counter = std::max(counter, value); break;
    }
    if constexpr (std::is_integral_v<Number>) counter = std::min(counter, stored::maxCount);
    return counter != before;
}

}  // namespace dunmarrow
