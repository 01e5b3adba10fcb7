#include "host/desktop/services/VorbisFile.h"

#include <algorithm>

namespace dunmarrow::desktop {

std::unique_ptr<VorbisFile> VorbisFile::open(const std::string& path) {
    std::unique_ptr<VorbisFile> sound(new VorbisFile);
    if (ov_fopen(path.c_str(), &sound->file_) != 0) return nullptr;
    return sound;
}

int VorbisFile::readLooping(std::span<char> buffer) {
    const auto read = [&] {
        constexpr int littleEndian = 0, bytesPerSample = 2, isSigned = 1;
        const int size = static_cast<int>(buffer.size());
        return static_cast<int>(ov_read(&file_, buffer.data(), size, littleEndian, bytesPerSample, isSigned, nullptr));
    };
    int bytes = read();
    if (bytes <= 0 && ov_pcm_seek(&file_, 0) == 0) bytes = read();
    return std::max(bytes, 0);
}

}  // namespace dunmarrow::desktop
