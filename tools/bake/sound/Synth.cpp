/*
 * Computes the samples of single notes and the echoes of a room. For a note, the envelope, the
 * bend of the pitch, the oscillator or noise and the filter are worked out afresh at every sample,
 * so all of them can move while it sounds. The reverberation runs over a finished channel and
 * changes it in place. Phases are counted in turns, not radians.
 */
#include "sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace bake {
namespace {

constexpr double turn = 2 * std::numbers::pi;

/// Rounds off the jump of a saw or a square, which would otherwise alias.
double smoothing(double phase, double step) {
    // `phase` must lie between 0 and 1, and `step` is its advance per sample. Only the sample on
    // either side of the jump is changed: at phase 0 the saw's -1 becomes 0, halfway up the jump.
    if (phase < step) return -std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return std::pow(1 - (1 - phase) / step, 2);
    return 0;
}

double saw(double phase, double step) {
    // The square's second saw and the modulation take the phase out of its range.
    phase -= std::floor(phase);
    return 2 * phase - 1 - smoothing(phase, step);
}

double oscillate(const Instrument& instrument, double phase, double step) {
    switch (instrument.wave) {
        case Instrument::Wave::Triangle: return 4 * std::abs(phase - std::floor(phase) - 0.5) - 1;
        case Instrument::Wave::Saw: return saw(phase, step);
        // Two saws that are `width` apart cancel their slopes and leave a pulse; at 0.5 it swings
        // between -0.7 and 0.7.
        case Instrument::Wave::Square: return 0.7 * (saw(phase, step) - saw(phase + instrument.width, step));
        default: return std::sin(turn * phase);
    }
}

/// A state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    struct Output {
        double low, band;
    };

    Output operator()(double input, double hertz, double resonance) {
        // The limit of 0.45 keeps the tangent away from its pole at half the sample rate.
        const double g = std::tan(turn / 2 * std::min(hertz / sampleRate, 0.45));
        const double band = (first_ + g * (input - second_)) / (1 + g * (g + 1 / resonance));
        const double low = second_ + g * band;
        first_ = 2 * band - first_;
        second_ = 2 * low - second_;
        return {low, band};
    }

private:
    double first_ = 0, second_ = 0;
};

// A ring buffer in which oldest() is what was pushed a full length ago, or 0 before that. It has
// to be read before push, which overwrites it.
class DelayLine {
public:
    explicit DelayLine(int length) : line_(static_cast<std::size_t>(length)) {}

    float oldest() const { return line_[at_]; }
    void push(float sample) {
        line_[at_] = sample;
        at_ = (at_ + 1) % line_.size();
    }

private:
    Samples line_;
    std::size_t at_ = 0;
};

}  // namespace

Samples playNote(const Instrument& instrument, double pitch, double seconds) {
    Samples samples(static_cast<std::size_t>((seconds + instrument.release) * sampleRate));
    // Seeded from the note itself, so the same note has the same noise in each run.
    std::minstd_rand chance(static_cast<unsigned>(pitch * 7919 + seconds * 104729));
    Filter filter;
    double phase = 0;
    const double detune = std::exp2(instrument.detune / 12);

    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        // Stays at 1 through the attack and then falls towards 0; after `decay` seconds more it is
        // at 0.37. It moves both the level and the filter.
        const double fading = std::exp(-std::max(time - instrument.attack, 0.0) / instrument.decay);
        const double body = std::lerp(instrument.sustain, 1.0, fading);
        // Runs from 0 to 1 over the release, where the samples end.
        const double released = std::max(time - seconds, 0.0) / instrument.release;
        const double wobble = std::sin(turn * instrument.rate * time);
        const double level = std::min(time / instrument.attack, 1.0) * body * std::pow(1 - released, 2) *
                             (1 - instrument.tremolo * (wobble + 1) / 2);

        // The slide reaches its full interval after `glide` seconds and stays there. Vibrato grows
        // over its first cycle, so the note begins in tune.
        const double bend = instrument.slide * std::min(time / instrument.glide, 1.0) +
                            instrument.vibrato * wobble * std::min(time * instrument.rate, 1.0);
        const double hertz = 440 * std::exp2((pitch + bend - 69) / 12);
        const double step = hertz / sampleRate;
        // Adding up the steps keeps the wave unbroken while the pitch bends.
        phase += step;

        double sample = 0;
        if (instrument.wave == Instrument::Wave::Noise) {
            // A narrow or a low band holds less of the noise, and is made up for that.
            const double white = 2.0 * static_cast<double>(chance()) / std::minstd_rand::max() - 1;
            sample = filter(white, hertz, instrument.resonance).band * std::sqrt(6000 / hertz / instrument.resonance);
        } else {
            // Scaling by the envelope makes the tone grow duller as it fades. Dividing by `turn`
            // brings radians to turns.
            const double modulation = instrument.fm * body * std::sin(turn * phase * instrument.ratio) / turn;
            sample = oscillate(instrument, phase + modulation, step);
            if (instrument.detune != 0) sample = 0.6 * sample + 0.5 * oscillate(instrument, phase * detune + 0.3, step);
            // A cutoff of 0 means no filter. A cutoff of 800 with a sweep of 3 starts at 2400 Hz
            // and sinks to 800.
            if (instrument.cutoff > 0) {
                sample =
                    filter(sample, instrument.cutoff * std::lerp(1.0, instrument.sweep, fading), instrument.resonance)
                        .low;
            }
        }
        samples[i] = static_cast<float>(sample * level * instrument.gain);
    }
    return samples;
}

void reverberate(Samples& samples, double amount, int channel, bool loops) {
    // Damped echoes side by side, smeared by two all-passes. The two channels' lengths differ, which gives width.
    struct Echo {
        DelayLine line;
        float damped = 0;
    };
    std::vector<Echo> echoes;
    for (const int length : {1201, 1361, 1493, 1657, 1789, 1951})
        echoes.push_back({DelayLine(length + 37 * channel)});
    DelayLine smears[] = {DelayLine(523 + 19 * channel), DelayLine(211)};

    // Takes one dry sample and gives its echo alone. The state is held by reference, so it lives
    // on from call to call, even when an algorithm copies the lambda.
    const auto ring = [&](float dry) {
        float wet = 0;
        for (auto& [line, damped] : echoes) {
            wet += line.oldest();
            // Averaging with the previous value takes off the highs on each round, and a feedback
            // of 0.78 lets the echo die away.
            damped = std::lerp(line.oldest(), damped, 0.4f);
            line.push(dry + 0.78f * damped);
        }
        for (DelayLine& line : smears) {
            const float fed = wet + 0.5f * line.oldest();
            wet = line.oldest() - 0.5f * fed;
            line.push(fed);
        }
        return wet * static_cast<float>(amount) / 5;
    };
    // The first round throws its output away and only fills the delay lines, so the second begins
    // with the echoes of the loop's end.
    if (loops) std::for_each(samples.begin(), samples.end(), ring);
    for (float& sample : samples)
        sample += ring(sample);
}

}  // namespace bake
