/*
 * Mixes a score's notes into one or two channels, adds reverberation, evens out the loudness and
 * encodes the result as Ogg Vorbis. mixDown fixes the length first, because notes and echoes are
 * laid into buffers that do not grow. Loudness is measured after the reverberation, so that the
 * echoes count, and the gain and the limiter come last.
 */
#include "sound/Mixdown.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <vorbis/vorbisenc.h>

#include "core/Error.h"

namespace bake {
namespace {

// Targets on the scale of loudnessOf, in decibels; the score's own level is added to them.
constexpr double tuneLoudness = -23;
constexpr double effectLoudness = -18;
/// Leaves room for the encoder's overshoot.
constexpr float ceiling = 0.8f;
constexpr double reverbTailSeconds = 0.6;
constexpr float vorbisQuality = 0.4f;

std::size_t sampleAt(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

// A loop is exactly one round long. Other sounds last until the latest release ends, plus room for
// the echoes or a hundredth of a second. Without notes this still gives 441 samples, which mixDown
// then rejects as silent.
std::size_t lengthOf(const Score& score) {
    if (score.loopSeconds > 0) return sampleAt(score.loopSeconds);
    double end = 0;
    for (const Note& note : score.notes)
        end = std::max(end, note.start + note.seconds + note.instrument.release);
    return sampleAt(end + (score.reverb > 0 ? reverbTailSeconds : 0.01));
}

// Counts back from the end, so the very last sample becomes 0. `length` must not exceed the number
// of samples; lengthOf sees to that by adding the same tail.
void fadeTail(Samples& samples, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(length);
}

}  // namespace

double loudnessOf(const Samples& samples, bool isTune) {
    // For a tune the window spans everything, so the largest difference below is simply the total
    // energy.
    const std::size_t window = isTune ? samples.size() : sampleAt(0.1);
    std::vector<double> energyUpTo{0};
    double deep = 0, loudest = 0;
    for (const float sample : samples) {
        // Follows the slow part of the wave; subtracting it weakens what lies below about 100 Hz.
        deep = std::lerp(deep, sample, 0.015);
        energyUpTo.push_back(energyUpTo.back() + std::pow(sample - deep, 2));
        // The energy of a window is the difference of two running sums, which saves adding it up
        // anew at every sample. Near the start the window is cut short.
        loudest = std::max(
            loudest, energyUpTo.back() - energyUpTo[energyUpTo.size() - 1 - std::min(window, energyUpTo.size() - 1)]);
    }
    // A short window is still divided by the full length, so a click of 0.01 s measures 10 dB
    // below the same sound held for 0.1 s. Silence gives minus infinity.
    return 10 * std::log10(loudest / static_cast<double>(window));
}

Recording mixDown(const Score& score) {
    const bool loops = score.loopSeconds > 0;
    Recording channels(score.isTune ? 2 : 1, Samples(lengthOf(score)));
    for (const Note& note : score.notes) {
        const Samples sound = playNote(note.instrument, note.pitch, note.seconds);
        // Pan -1 gives an angle of 0 and puts all into the first channel; pan 0 gives both 0.707.
        // The squares add up to 1, so the power stays the same across the stereo field.
        const double angle = (note.instrument.pan + 1) * std::numbers::pi / 4;
        const double shares[] = {std::cos(angle), std::sin(angle)};
        for (std::size_t channel = 0; channel < channels.size(); ++channel) {
            Samples& track = channels[channel];
            std::size_t at = sampleAt(note.start);
            // The index wraps, so a release that outlasts a loop sounds on at its start. A sound
            // that plays once is long enough not to wrap.
            for (const float sample : sound)
                track[at++ % track.size()] += sample * static_cast<float>(shares[channel]);
        }
    }

    double loudness = 0;
    for (std::size_t channel = 0; channel < channels.size(); ++channel) {
        reverberate(channels[channel], score.reverb, static_cast<int>(channel), loops);
        if (!loops && score.reverb > 0) fadeTail(channels[channel], sampleAt(reverbTailSeconds));
        loudness += loudnessOf(channels[channel], score.isTune) / static_cast<double>(channels.size());
    }
    if (!std::isfinite(loudness)) throw Error(score.place, score.name + " is silent");

    const double wanted = (score.isTune ? tuneLoudness : effectLoudness) + score.level;
    // From -33 dB to a wanted -23 dB is 10 dB, a factor of 10^0.5 or about 3.16.
    const auto gain = static_cast<float>(std::pow(10, (wanted - loudness) / 20));
    for (Samples& track : channels) {
        // Bends peaks instead of clipping them: 0.1 stays at about 0.1, 0.8 becomes 0.61, and
        // nothing gets past the ceiling.
        for (float& sample : track)
            sample = ceiling * std::tanh(sample * gain / ceiling);
    }
    return channels;
}

std::string encodeVorbis(const Recording& recording) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, static_cast<long>(recording.size()), sampleRate, vorbisQuality) != 0) {
        throw Error("the Vorbis encoder does not start");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state encoder;
    vorbis_analysis_init(&encoder, &info);
    vorbis_block block;
    vorbis_block_init(&encoder, &block);
    ogg_stream_state stream;
    // The fixed serial number keeps the bytes from differing between runs.
    ogg_stream_init(&stream, 1);

    std::string bytes;
    const auto flushPages = [&] {
        for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
            bytes.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
        }
    };
    ogg_packet headers[3];
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers)
        ogg_stream_packetin(&stream, &header);
    // Vorbis wants the audio to begin on a fresh page, so the headers are flushed before it.
    flushPages();

    // The last piece is empty, which ends the stream.
    constexpr std::size_t pieceLength = 8192;
    // The count of 1 only lets the loop begin. 10000 samples go in as 8192, 1808 and 0. The first
    // channel's length stands for all of them.
    for (std::size_t at = 0, count = 1; count > 0; at += count) {
        count = std::min(pieceLength, recording[0].size() - at);
        float** buffers = vorbis_analysis_buffer(&encoder, pieceLength);
        for (const Samples& track : recording)
            std::copy_n(track.data() + at, count, *buffers++);
        vorbis_analysis_wrote(&encoder, static_cast<int>(count));
        while (vorbis_analysis_blockout(&encoder, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&encoder, &packet) == 1;)
                ogg_stream_packetin(&stream, &packet);
        }
        flushPages();
    }

    // The block and the encoder refer to `info`, so it is cleared last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&encoder);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return bytes;
}

}  // namespace bake
