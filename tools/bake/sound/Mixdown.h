/// From a score to a finished recording.
#pragma once

#include <string>

#include "sound/Score.h"

namespace bake {

/// One channel for an effect, two for a tune.
using Recording = std::vector<Samples>;

/// Plays the score and brings it to the common loudness of its kind, below full scale.
Recording mixDown(const Score& score);

/// The loudness that the mixdown evens out, in decibels below full scale: of the whole for a tune, and of the
/// loudest tenth of a second for an effect. As for the ear, deep tones count for less.
double loudnessOf(const Samples& samples, bool isTune);

std::string encodeVorbis(const Recording& recording);

}  // namespace bake
