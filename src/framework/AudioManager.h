/// Plays music and sound effects by name, with the player's switches and volumes.
#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"

namespace dunmarrow {

enum AudioType { AUDIO_TYPE_BGM, AUDIO_TYPE_SFX };

/// One entry of the sound configuration.
struct SmartAudioInfo {
    AudioType type = AUDIO_TYPE_BGM;
    std::string name;
    std::string file;
};

/// A sound that was started and has not been stopped.
struct SmartAudio : SmartAudioInfo {
    int id = -1;
    /// Names its fade timer.
    std::string key;
    bool loop = false;

    bool operator==(const SmartAudio& other) const { return id == other.id; }
};

class AudioManager {
public:
    static AudioManager* getInstance();

    bool loadConfigFile(const std::string& path);
    // For these, and for stopping, pausing and resuming effects, an empty name means all.
    void preloadBgm(const std::string& name = {});
    void preloadSfx(const std::string& name = {});
    void preloadAll();

    /// Loops the music. One that is playing already goes on.
    void playBgm(const std::string& name, float fadeInSeconds = 0, float fadeOutSeconds = 0);
    void stopBgm(float fadeOutSeconds = 0);
    void pauseBgm();
    void resumeBgm();

    void playSfx(const std::string& name, bool loop = false);
    void stopSfx(const std::string& name = {});
    void pauseSfx(const std::string& name = {});
    void resumeSfx(const std::string& name = {});

    void pauseAll();
    void resumeAll();
    void stopAll();

    // The same as steps of a sequence
    ActionPtr playBgmWithAction(Node* node, const std::string& name, float fadeInSeconds = 0, float fadeOutSeconds = 0);
    ActionPtr stopBgmWithAction(Node* node, float fadeOutSeconds = 0);
    ActionPtr playSfxWithAction(Node* node, const std::string& name, bool loop = false);
    ActionPtr stopSfxWithAction(Node* node, const std::string& name);

    bool getAudio() const { return audioOn_; }
    bool getBgm() const { return bgm_.on; }
    bool getSfx() const { return sfx_.on; }
    void setAudio(bool on);
    void setBgm(bool on);
    void setSfx(bool on);

    /// From 0 to 1. The master volume sets the other two and does not scale them.
    float getVolume() const { return volume_; }
    float getBgmVolume() const { return bgm_.volume; }
    float getSfxVolume() const { return sfx_.volume; }
    void setVolume(float volume, bool save);
    void setBgmVolume(float volume, bool save);
    void setSfxVolume(float volume, bool save);

private:
    /// What music and effects each have.
    struct Channel {
        const char* switchKey;
        const char* volumeKey;
        bool on = true;
        float volume = 1;
        std::vector<SmartAudioInfo> entries;
        /// Oldest first; the last music is the current one.
        std::vector<SmartAudio> sounds;

        Channel(const char* switchKey, const char* volumeKey);
        const SmartAudioInfo* findEntry(const std::string& name) const;
        /// The first sound of that name, or all for an empty name.
        std::vector<SmartAudio> select(const std::string& name) const;
        const SmartAudio* start(const SmartAudioInfo& entry, bool loop);
        void preload(const std::string& name) const;
        void setVolume(float newVolume, bool save);
    };

    AudioManager();
    void fadeIn(const SmartAudio& sound, float seconds);
    void fadeOut(const SmartAudio& sound, float seconds);
    void stop(SmartAudio sound);
    void audioFinishCallback(const SmartAudio& sound, int id, const std::string& file);
    /// Forgets the sound, and ends its fade.
    void removeAudio(const SmartAudio& sound);
    void removeBgm(const SmartAudio& sound) { std::erase(bgm_.sounds, sound); }
    void removeSfx(const SmartAudio& sound) { std::erase(sfx_.sounds, sound); }

    bool audioOn_;
    float volume_;
    Channel bgm_;
    Channel sfx_;
};

}  // namespace dunmarrow
