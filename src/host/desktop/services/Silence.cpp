/*
 * Reads a sound's length from its file once and remembers it, even when the file could not be
 * opened.
 */
#include "host/desktop/services/Silence.h"

#include "host/desktop/services/VorbisFile.h"

namespace dunmarrow::desktop {

std::optional<float> Silence::duration(const std::string& path) {
    const auto [known, isNew] = durations_.try_emplace(path);
    if (isNew) {
        if (const auto file = VorbisFile::open(path)) known->second = file->seconds();
    }
    return known->second;
}

}  // namespace dunmarrow::desktop
