/*
 * Keeps a table of sounding voices by id and passes each change on to the device. play adds an
 * entry, the setters change it and then the device, and advance runs the voices' own clock and
 * drops those that have run out. Suspension is one flag laid over the voices' own pauses, so that
 * neither overwrites the other.
 */
#include "engine/services/Audio.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/services/Device.h"

namespace engine {

int Audio::play(const std::string& file, bool loop, float volume) {
    const auto path = files().find(file);
    const auto duration = path ? device_.duration(*path) : std::nullopt;
    if (!duration) reportMissingSound(file);
    if (!duration || voices_.size() >= voiceCount) return noSound;

    const int id = nextId_++;
    const Voice& voice = voices_[id] = {file, *duration, std::clamp(volume, 0.0f, 1.0f), loop};
    device_.play(id, *path, loop, voice.volume);
    // Its own paused flag stays false, so the end of the suspension sets it going.
    if (suspended_) device_.setPaused(id, true);
    return id;
}

void Audio::preload(const std::string& file) {
    if (const auto path = files().find(file)) device_.duration(*path);
}

Audio::Voice* Audio::find(int id) {
    const auto entry = voices_.find(id);
    return entry == voices_.end() ? nullptr : &entry->second;
}

void Audio::setFinishCallback(int id, FinishCallback callback) {
    if (Voice* voice = find(id)) voice->onFinish = std::move(callback);
}

bool Audio::isPlaying(int id) const {
    return voices_.contains(id) && !voices_.at(id).paused;
}

float Audio::getVolume(int id) const {
    return voices_.contains(id) ? voices_.at(id).volume : 0;
}

void Audio::setVolume(int id, float volume) {
    if (Voice* voice = find(id)) {
        voice->volume = std::clamp(volume, 0.0f, 1.0f);
        device_.setVolume(id, voice->volume);
    }
}

void Audio::setPaused(int id, bool paused) {
    if (Voice* voice = find(id)) {
        voice->paused = paused;
        device_.setPaused(id, paused || suspended_);
    }
}

void Audio::rewind(int id) {
    if (Voice* voice = find(id)) {
        voice->position = 0;
        device_.rewind(id);
    }
}

void Audio::stop(int id) {
    if (voices_.erase(id)) device_.stop(id);
}

void Audio::pauseAll() {
    for (const auto& [id, voice] : voices_)
        pause(id);
}

void Audio::resumeAll() {
    for (const auto& [id, voice] : voices_)
        resume(id);
}

void Audio::stopAll() {
    // stop erases the entry, so the loop takes the first one anew instead of walking the map. No
    // finish callback runs.
    while (!voices_.empty())
        stop(voices_.begin()->first);
}

void Audio::uncacheAll() {
    stopAll();
    device_.forgetLoadedSounds();
}

void Audio::setSuspended(bool suspended) {
    suspended_ = suspended;
    // Giving each voice its own flag again is enough, since setPaused joins it with the new
    // suspended_.
    for (const auto& [id, voice] : voices_)
        setPaused(id, voice.paused);
}

void Audio::advance(float seconds) {
    // The ids are gathered first, since a callback may play or stop sounds and so change the map.
    std::vector<int> finished;
    for (auto& [id, voice] : voices_) {
        if (voice.loop || voice.paused) continue;
        voice.position += seconds;
        if (voice.position >= voice.duration) finished.push_back(id);
    }
    for (const int id : finished) {
        // The voice leaves the map before its callback is used. An id that an earlier callback
        // stopped yields an empty handle and is passed over.
        if (auto entry = voices_.extract(id)) notify(entry.mapped().onFinish, id, entry.mapped().file);
    }
}

}  // namespace engine
