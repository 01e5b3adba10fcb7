#include "host/desktop/services/Mixer.h"

#include <array>
#include <cmath>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/services/Audio.h"
#include "host/desktop/Owned.h"
#include "host/desktop/services/Silence.h"
#include "host/desktop/services/VorbisFile.h"

namespace dunmarrow::desktop {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int framesPerBuffer = 1024;
constexpr int bytesPerBuffer = framesPerBuffer * stereo * sizeof(Sint16);
constexpr int bytesPerSecond = sampleRate * stereo * sizeof(Sint16);
/// Twice the engine's voices: it counts a sound as over a moment before the card has played its tail.
constexpr int channelCount = 2 * engine::Audio::voiceCount;
constexpr int forever = -1;

using Chunk = Owned<Mix_Chunk, Mix_FreeChunk>;
using Converter = Owned<SDL_AudioStream, SDL_FreeAudioStream>;

/// From the file's own rate and channels to the card's.
Converter converterFor(const VorbisFile& file) {
    return Converter(SDL_NewAudioStream(AUDIO_S16LSB, file.channels(), file.rate(), AUDIO_S16SYS, stereo, sampleRate));
}

/// An effect as the card plays it. SDL_mixer plays the samples without owning them.
struct Effect {
    std::vector<Uint8> samples;
    Chunk chunk;
};

/// No chunk for a file that is no sound or that plays longer than `longestEffectSeconds`, which shows while it is
/// decoded: no more than that is ever decoded.
Effect decodeEffect(const std::string& path) {
    constexpr auto mostBytes = static_cast<int>(longestEffectSeconds * bytesPerSecond);
    const auto file = VorbisFile::open(path);
    if (!file) return {};
    const Converter converted = converterFor(*file);
    std::array<char, bytesPerBuffer> decoded;
    while (const int count = file->read(decoded)) {
        if (SDL_AudioStreamPut(converted.get(), decoded.data(), count) != 0) return {};
        if (SDL_AudioStreamAvailable(converted.get()) > mostBytes) return {};
    }
    if (SDL_AudioStreamFlush(converted.get()) != 0) return {};
    const int bytes = SDL_AudioStreamAvailable(converted.get());
    if (bytes > mostBytes) return {};
    Effect effect{std::vector<Uint8>(bytes), nullptr};
    if (SDL_AudioStreamGet(converted.get(), effect.samples.data(), bytes) == bytes) {
        effect.chunk.reset(Mix_QuickLoad_RAW(effect.samples.data(), bytes));
    }
    return effect;
}

/// SDL_mixer streams one music only, so a loop is an effect that overwrites a channel playing endless silence.
class Loop {
public:
    explicit Loop(std::unique_ptr<VorbisFile> file) : file_(std::move(file)), converted_(converterFor(*file_)) {}

    /// On the audio thread.
    static void fill(int /*channel*/, void* samples, int bytes, void* loop) {
        static_cast<Loop*>(loop)->decode(samples, bytes);
    }

private:
    void decode(void* samples, int bytes) {
        std::array<char, bytesPerBuffer> decoded;
        while (SDL_AudioStreamAvailable(converted_.get()) < bytes) {
            const int count = file_->readLooping(decoded);
            if (count == 0 || SDL_AudioStreamPut(converted_.get(), decoded.data(), count) != 0) return;
        }
        SDL_AudioStreamGet(converted_.get(), samples, bytes);
    }

    std::unique_ptr<VorbisFile> file_;
    Converter converted_;
};

class Mixer : public Silence {
public:
    Mixer() { Mix_AllocateChannels(channelCount); }

    ~Mixer() override {
        Mixer::forgetLoadedSounds();
        endlessSilence_.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void play(int voice, const std::string& path, bool loop, float volume) override {
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0) return;
        channels_[channel] = {voice, path, loop};
        setVolume(voice, volume);
        start(channel);
    }

    void setVolume(int voice, float volume) override {
        if (const auto channel = channelOf(voice)) Mix_Volume(*channel, std::lround(volume * MIX_MAX_VOLUME));
    }

    void setPaused(int voice, bool paused) override {
        if (const auto channel = channelOf(voice)) (paused ? Mix_Pause : Mix_Resume)(*channel);
    }

    void rewind(int voice) override {
        const auto channel = channelOf(voice);
        if (!channel) return;
        const bool paused = Mix_Paused(*channel) != 0;
        Mix_HaltChannel(*channel);
        start(*channel);
        setPaused(voice, paused);
    }

    void stop(int voice) override {
        const auto channel = channelOf(voice);
        if (!channel) return;
        Mix_HaltChannel(*channel);
        channels_[*channel] = {};
    }

    void forgetLoadedSounds() override {
        Mix_HaltChannel(-1);
        channels_ = {};
        effects_.clear();
    }

private:
    struct Channel {
        int voice = engine::Audio::noSound;
        std::string path;
        bool loops = false;
        std::unique_ptr<Loop> loop;
    };

    std::optional<int> channelOf(int voice) const {
        for (int channel = 0; channel < channelCount; ++channel) {
            if (channels_[channel].voice == voice) return channel;
        }
        return std::nullopt;
    }

    void start(int index) {
        Channel& channel = channels_[index];
        if (!channel.loops) {
            // A file that is refused is not decoded again for every play.
            const auto [effect, isNew] = effects_.try_emplace(channel.path);
            if (isNew) effect->second = decodeEffect(channel.path);
            if (effect->second.chunk) Mix_PlayChannel(index, effect->second.chunk.get(), 0);
        } else if (auto file = VorbisFile::open(channel.path)) {
            channel.loop = std::make_unique<Loop>(std::move(file));
            Mix_PlayChannel(index, endlessSilence_.get(), forever);
            Mix_RegisterEffect(index, &Loop::fill, nullptr, channel.loop.get());
        }
    }

    std::array<Channel, channelCount> channels_;
    std::unordered_map<std::string, Effect> effects_;
    /// Exactly one buffer long, as SDL_mixer skips the effects where a chunk starts over within a buffer.
    std::array<Uint8, bytesPerBuffer> zeros_{};
    Chunk endlessSilence_{Mix_QuickLoad_RAW(zeros_.data(), bytesPerBuffer)};
};

}  // namespace

std::unique_ptr<engine::AudioDevice> openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        constexpr int exactlyThisFormat = 0;
        if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, stereo, framesPerBuffer, nullptr, exactlyThisFormat) == 0) {
            return std::make_unique<Mixer>();
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return std::make_unique<Silence>();
}

}  // namespace dunmarrow::desktop
