/// How one scene gives way to the next.
#pragma once

namespace dunmarrow {

inline constexpr float sceneFadeSeconds = 0.3f;

}  // namespace dunmarrow
