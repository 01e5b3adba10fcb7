/// Plays sound files. It keeps their time itself, so sounds finish on the same frame with or without a sound card.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

class AudioDevice;

class Audio {
public:
    static constexpr int noSound = -1;
    static constexpr std::size_t voiceCount = 32;
    using FinishCallback = std::function<void(int id, const std::string& file)>;

    explicit Audio(AudioDevice& device) : device_(device) {}

    /// A new id, or `noSound`. Every other operation ignores an id that it does not know.
    int play(const std::string& file, bool loop, float volume);
    void preload(const std::string& file);
    void setFinishCallback(int id, FinishCallback callback);
    bool isPlaying(int id) const;
    float getVolume(int id) const;
    void setVolume(int id, float volume);
    void pause(int id) { setPaused(id, true); }
    void resume(int id) { setPaused(id, false); }
    void rewind(int id);
    void stop(int id);

    void pauseAll();
    void resumeAll();
    void stopAll();
    /// Stops everything and frees the loaded sounds.
    void uncacheAll();

    void advance(float seconds);
    /// Silences the device while the game is in the background; the sounds' own states stay.
    void setSuspended(bool suspended);

private:
    struct Voice {
        std::string file;
        float duration = 0;
        float volume = 1;
        bool loop = false;
        float position = 0;
        bool paused = false;
        FinishCallback onFinish;
    };

    Voice* find(int id);
    void setPaused(int id, bool paused);

    AudioDevice& device_;
    std::map<int, Voice> voices_;
    int nextId_ = 0;
    bool suspended_ = false;
};

Audio& audio();

}  // namespace engine
