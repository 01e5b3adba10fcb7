/// The sound card. Effects are decoded once and kept; loops are decoded as they play, so a tune costs no memory.
#pragma once

#include <memory>

#include "engine/host/Host.h"

namespace dunmarrow::desktop {

/// Without a sound card this is a `Silence`.
std::unique_ptr<engine::AudioDevice> openMixer();

}  // namespace dunmarrow::desktop
