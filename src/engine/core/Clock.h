/// The game's two kinds of time: the fixed step of its logic and the wall clock.
#pragma once

#include <cstdint>

namespace engine {

inline constexpr int stepsPerSecond = 60;
inline constexpr float stepSeconds = 1.0f / stepsPerSecond;

/// Seconds since 1970 as the host tells them. Nothing else in the game reads a clock.
std::int64_t unixTime();

}  // namespace engine
