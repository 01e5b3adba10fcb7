/// An audio device that knows how long sounds are and plays none of them.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/host/Host.h"

namespace dunmarrow::desktop {

class Silence : public engine::AudioDevice {
public:
    std::optional<float> duration(const std::string& path) override;
    void play(int, const std::string&, bool, float) override {}
    void setVolume(int, float) override {}
    void setPaused(int, bool) override {}
    void rewind(int) override {}
    void stop(int) override {}
    void forgetLoadedSounds() override {}

private:
    std::unordered_map<std::string, std::optional<float>> durations_;
};

}  // namespace dunmarrow::desktop
