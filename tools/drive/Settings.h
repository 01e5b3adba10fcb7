/// What a session of scripted play starts from.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "host/desktop/Options.h"

namespace dunmarrow::drive {

/// Without a data folder the session uses a fresh one and removes it.
struct Settings : desktop::Options {
    std::uint32_t seed = 1;
    /// The wall clock at the start, in seconds since 1970.
    std::int64_t time = std::time(nullptr);
    /// Such as "ja_JP"; empty for the environment's.
    std::string locale;
    /// The process exists for this session alone, so `kill` may end it.
    bool ownsProcess = false;
    /// Every picture is read as it is loaded, so that one whose pixels are damaged is missing content too.
    bool checksPixels = false;
};

}  // namespace dunmarrow::drive
