/*
 * Looks up sounds by name in a loaded configuration, starts them in the audio engine and keeps a
 * record of each until it is stopped or finishes. Music and effects are two channels of the same
 * shape, each with its entries, running sounds, switch and volume. Switches and volumes are read
 * from the store at construction, and the configuration must be loaded before a name can be
 * played. Fades are timers under the sound's key, and they work on the engine's current volume.
 * Stopping, finishing and fading out meet in `removeAudio`, which ends the timer and drops the
 * record.
 */
#include "framework/AudioManager.h"

#include <algorithm>

#include "engine/scene/Scheduler.h"
#include "engine/services/Audio.h"
#include "engine/services/Device.h"
#include "engine/services/Files.h"
#include "engine/services/Store.h"
#include "platform/Json.h"

namespace dunmarrow {
namespace {

constexpr auto KEY_AUDIO = "KEY_AUDIO";
constexpr auto KEY_AUDIO_VOLUME = "KEY_AUDIO_VOLUME";

constexpr std::size_t mostEffects = 20;
constexpr float fadeTick = 0.1f;
/// A fade that is no longer than this is over at its first tick.
constexpr float instantFade = 0.09f;

/// Full volume in place of a damaged one.
float loadVolume(const char* key) {
    const float volume = store().getFloat(key, 1);
    // NaN fails both comparisons and so becomes 1 as well.
    return volume >= 0 && volume <= 1 ? volume : 1;
}

void readEntries(const Json* list, AudioType type, std::vector<SmartAudioInfo>& entries) {
    if (!list || !list->IsArray()) return;
    for (const Json& entry : list->GetArray()) {
        const auto name = findText(entry, {"name"});
        const auto file = findText(entry, {"file"});
        // Entries lacking a name or a file are skipped. The rest are appended, so loading a second
        // file adds to the first, and lookups take the earliest entry of a name.
        if (name && file) entries.push_back({type, *name, *file});
    }
}

}  // namespace

AudioManager::Channel::Channel(const char* switchKey, const char* volumeKey)
    : switchKey(switchKey), volumeKey(volumeKey), on(store().getBool(switchKey, true)), volume(loadVolume(volumeKey)) {}

// The pointer leads into `entries` and holds until another configuration is loaded. An empty name
// is ignored quietly, while an unknown name or an entry with an empty file is reported.
const SmartAudioInfo* AudioManager::Channel::findEntry(const std::string& name) const {
    if (name.empty()) return nullptr;
    const auto entry = std::ranges::find(entries, name, &SmartAudioInfo::name);
    if (entry != entries.end() && !entry->file.empty()) return &*entry;
    reportMissingSound(name);
    return nullptr;
}

// Returns copies, since `stopSfx` erases from `sounds` while it walks the result.
std::vector<SmartAudio> AudioManager::Channel::select(const std::string& name) const {
    if (name.empty()) return sounds;
    const auto first = std::ranges::find(sounds, name, &SmartAudio::name);
    return first == sounds.end() ? std::vector<SmartAudio>() : std::vector{*first};
}

// The result points into `sounds` and is good only until that vector next changes; null means that
// the engine did not start the sound. The id in the key keeps two runs of one effect apart: "door"
// with id 7 gets "audio_key_sfx_door_7".
const SmartAudio* AudioManager::Channel::start(const SmartAudioInfo& entry, bool loop) {
    const int id = audio().play(entry.file, loop, volume);
    if (id == Audio::noSound) return nullptr;
    const char* keyPattern = entry.type == AUDIO_TYPE_BGM ? "audio_key_bgm_%s_%d" : "audio_key_sfx_%s_%d";
    return &sounds.emplace_back(SmartAudio{entry, id, format(keyPattern, entry.name, id), loop});
}

void AudioManager::Channel::preload(const std::string& name) const {
    for (const SmartAudioInfo& entry : entries) {
        if (name.empty() || entry.name == name) audio().preload(entry.file);
        if (entry.name == name) return;
    }
}

void AudioManager::Channel::setVolume(float newVolume, bool save) {
    volume = newVolume;
    for (const SmartAudio& sound : sounds) {
        audio().setVolume(sound.id, volume);
    }
    if (save) store().setFloat(volumeKey, volume);
}

AudioManager* AudioManager::getInstance() {
    static AudioManager instance;
    return &instance;
}

AudioManager::AudioManager()
    : audioOn_(store().getBool(KEY_AUDIO, true)),
      volume_(loadVolume(KEY_AUDIO_VOLUME)),
      bgm_("KEY_AUDIO_BGM", "KEY_AUDIO_BGM_VOLUME"),
      sfx_("KEY_AUDIO_SFX", "KEY_AUDIO_SFX_VOLUME") {}

bool AudioManager::loadConfigFile(const std::string& path) {
    const auto config = parseJson(files().read(path));
    readEntries(findJson(config, {"BGM"}), AUDIO_TYPE_BGM, bgm_.entries);
    readEntries(findJson(config, {"SFX"}), AUDIO_TYPE_SFX, sfx_.entries);
    // A missing list is no failure; only a root that is not an object gives false.
    return config.IsObject();
}

void AudioManager::preloadBgm(const std::string& name) {
    bgm_.preload(name);
}

void AudioManager::preloadSfx(const std::string& name) {
    sfx_.preload(name);
}

void AudioManager::preloadAll() {
    preloadBgm();
    preloadSfx();
}

void AudioManager::playBgm(const std::string& name, float fadeInSeconds, float fadeOutSeconds) {
    const SmartAudioInfo* entry = audioOn_ && bgm_.on ? bgm_.findEntry(name) : nullptr;
    if (!entry) return;

    if (!bgm_.sounds.empty() && bgm_.sounds.back().name == name) {
        const int id = bgm_.sounds.back().id;
        if (audio().isPlaying(id)) return;
        // The current music has the right name but is not playing, so it restarts from the
        // beginning under its old id, without a fade.
        audio().rewind(id);
        audio().resume(id);
        return;
    }
    // This must come before the start, because `stopBgm` acts on the last record. With a fade-out
    // the old music stays in the list ahead of the new one, and the two overlap until its timer
    // removes it.
    stopBgm(fadeOutSeconds);
    const SmartAudio* music = bgm_.start(*entry, true);
    if (music && fadeInSeconds > 0) fadeIn(*music, fadeInSeconds);
}

void AudioManager::stopBgm(float fadeOutSeconds) {
    if (bgm_.sounds.empty()) return;
    if (fadeOutSeconds > 0) return fadeOut(bgm_.sounds.back(), fadeOutSeconds);
    stop(bgm_.sounds.back());
}

void AudioManager::pauseBgm() {
    if (!bgm_.sounds.empty()) audio().pause(bgm_.sounds.back().id);
}

void AudioManager::resumeBgm() {
    if (!bgm_.sounds.empty()) audio().resume(bgm_.sounds.back().id);
}

void AudioManager::playSfx(const std::string& name, bool loop) {
    // Effects beyond the limit are dropped, not queued: with 20 recorded, the next request does
    // nothing until one is removed.
    if (!audioOn_ || !sfx_.on || sfx_.sounds.size() >= mostEffects) return;
    const SmartAudioInfo* entry = sfx_.findEntry(name);
    const SmartAudio* effect = entry ? sfx_.start(*entry, loop) : nullptr;
    if (!effect) return;
    // The callback holds its own copy of the record, as `effect` points into a vector that later
    // effects may move.
    audio().setFinishCallback(effect->id, std::bind_front(&AudioManager::audioFinishCallback, this, *effect));
}

void AudioManager::stopSfx(const std::string& name) {
    for (const SmartAudio& sound : sfx_.select(name)) {
        stop(sound);
    }
}

void AudioManager::pauseSfx(const std::string& name) {
    for (const SmartAudio& sound : sfx_.select(name)) {
        audio().pause(sound.id);
    }
}

void AudioManager::resumeSfx(const std::string& name) {
    for (const SmartAudio& sound : sfx_.select(name)) {
        audio().resume(sound.id);
    }
}

void AudioManager::pauseAll() {
    audio().pauseAll();
}

void AudioManager::resumeAll() {
    audio().resumeAll();
}

void AudioManager::stopAll() {
    audio().stopAll();
    // A fade tick returns early when its sound is not playing and does not end its own timer, so
    // the timers have to be removed here.
    scheduler().unscheduleAll(this);
    bgm_.sounds.clear();
    sfx_.sounds.clear();
}

ActionPtr AudioManager::playBgmWithAction(Node* node, const std::string& name, float fadeInSeconds,
                                          float fadeOutSeconds) {
    // Name and times are copied into the step, and the switches are checked when it runs, not when
    // it is built.
    return targeted(node, call([=, this] { playBgm(name, fadeInSeconds, fadeOutSeconds); }));
}

ActionPtr AudioManager::stopBgmWithAction(Node* node, float fadeOutSeconds) {
    return targeted(node, call([=, this] { stopBgm(fadeOutSeconds); }));
}

ActionPtr AudioManager::playSfxWithAction(Node* node, const std::string& name, bool loop) {
    return targeted(node, call([=, this] { playSfx(name, loop); }));
}

ActionPtr AudioManager::stopSfxWithAction(Node* node, const std::string& name) {
    return targeted(node, call([=, this] { stopSfx(name); }));
}

void AudioManager::setAudio(bool on) {
    if (std::exchange(audioOn_, on) == on) return;
    // The master switch overwrites the other two: with music off and effects on, switching audio
    // off and on again leaves both on.
    setBgm(on);
    setSfx(on);
    store().setBool(KEY_AUDIO, on);
}

void AudioManager::setBgm(bool on) {
    if (std::exchange(bgm_.on, on) == on) return;
    // Switching off stops the current music at once and drops its record. Switching on starts
    // nothing; the next `playBgm` does.
    if (!on) stopBgm();
    store().setBool(bgm_.switchKey, on);
}

void AudioManager::setSfx(bool on) {
    if (std::exchange(sfx_.on, on) == on) return;
    if (!on) stopSfx();
    store().setBool(sfx_.switchKey, on);
}

void AudioManager::setVolume(float volume, bool save) {
    volume_ = volume;
    // Both channels take this value as it is: after 0.5 here, music set to 0.8 before plays at
    // 0.5.
    setBgmVolume(volume, save);
    setSfxVolume(volume, save);
    if (save) store().setFloat(KEY_AUDIO_VOLUME, volume);
}

void AudioManager::setBgmVolume(float volume, bool save) {
    bgm_.setVolume(volume, save);
}

void AudioManager::setSfxVolume(float volume, bool save) {
    sfx_.setVolume(volume, save);
}

/// Rises to full volume, not to the player's.
void AudioManager::fadeIn(const SmartAudio& sound, float seconds) {
    audio().setVolume(sound.id, 0);
    scheduler().schedule(this, sound.key, fadeTick, [=, this](float passed) {
        if (!audio().isPlaying(sound.id)) return;
        const float volume = audio().getVolume(sound.id);
        const bool rising = volume < 1 && seconds > instantFade;
        // Each tick adds its share of the whole range: over 2 seconds, a tick of 0.1 adds 0.05, so
        // full volume takes about 20 ticks. The tick after that ends the timer.
        audio().setVolume(sound.id, rising ? std::min(volume + passed / seconds, 1.0f) : 1);
        if (!rising) scheduler().unschedule(this, sound.key);
    });
}

void AudioManager::fadeOut(const SmartAudio& sound, float seconds) {
    scheduler().schedule(this, sound.key, fadeTick, [=, this](float passed) {
        if (!audio().isPlaying(sound.id)) return;
        const float volume = audio().getVolume(sound.id);
        // The sound is stopped on the tick after it reached silence. The slope is that of a fall
        // from 1, so music at 0.5 with a fade of 2 seconds is silent after about 1 second.
        if (volume <= 0 || seconds <= instantFade) return stop(sound);
        audio().setVolume(sound.id, std::max(volume - passed / seconds, 0.0f));
    });
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the caller's own may be gone before this returns.
void AudioManager::stop(SmartAudio sound) {
    audio().stop(sound.id);
    removeAudio(sound);
}

void AudioManager::audioFinishCallback(const SmartAudio& sound, int, const std::string&) {
    // Dropping the record frees a place under the limit in `playSfx`.
    removeAudio(sound);
}

void AudioManager::removeAudio(const SmartAudio& sound) {
    // The argument must not be an element of `sounds`, since erasing moves the elements it is
    // compared with; `stop` passes its own copy. Removing a sound that is already gone changes
    // nothing.
    scheduler().unschedule(this, sound.key);
    sound.type == AUDIO_TYPE_BGM ? removeBgm(sound) : removeSfx(sound);
}

}  // namespace dunmarrow
