/// The sound card. Effects are decoded once and kept; loops are decoded as they play, so a tune costs no memory.
#pragma once

#include <memory>

#include "engine/host/Host.h"

namespace dunmarrow::desktop {

/// The longest that an effect may play, in seconds: ours last 2.2 at most, and one this long takes 1.8 MB decoded. A
/// longer one, such as a damaged file that decodes to hours, is refused once its decoding passes this, as a missing
/// one is.
constexpr float longestEffectSeconds = 10;

/// Without a sound card this is a `Silence`.
std::unique_ptr<engine::AudioDevice> openMixer();

}  // namespace dunmarrow::desktop
