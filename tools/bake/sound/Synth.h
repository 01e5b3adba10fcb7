/// The synthesiser: one voice with an envelope and a filter, and the room that its notes ring in.
#pragma once

#include <string>
#include <vector>

namespace bake {

inline constexpr int sampleRate = 44100;
using Samples = std::vector<float>;

/// Times are in seconds and intervals in semitones. docs/content.md describes each setting.
struct Instrument {
    enum class Wave { Sine, Triangle, Saw, Square, Noise };

    Wave wave = Wave::Sine;
    double gain = 1, pan = 0;
    double attack = 0.004, decay = 0.3, sustain = 0, release = 0.06;
    double slide = 0, glide = 0.1, vibrato = 0, tremolo = 0, rate = 5.5, detune = 0;
    double fm = 0, ratio = 1, width = 0.5;
    double cutoff = 0, sweep = 1, resonance = 0.7;
};

/// A note held for `seconds`, and its release. `pitch` counts semitones, with 69 at 440 Hz.
Samples playNote(const Instrument& instrument, double pitch, double seconds);

/// Adds reverberation. In a loop, what rings on past the end is heard at the start.
void reverberate(Samples& samples, double amount, int channel, bool loops);

}  // namespace bake
