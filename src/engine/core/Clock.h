/// The game's two kinds of time: the fixed step of its logic and the wall clock.
#pragma once

#include <cstdint>

namespace engine {

inline constexpr int stepsPerSecond = 60;
inline constexpr float stepSeconds = 1.0f / stepsPerSecond;
/// Times this close count as equal, so that 0.2 s and then 0.3 s end in the same step as 0.5 s.
inline constexpr double timeTolerance = 1e-4;

/// Seconds since 1970 as the host tells them. Nothing else in the game reads a clock.
std::int64_t unixTime();

}  // namespace engine
