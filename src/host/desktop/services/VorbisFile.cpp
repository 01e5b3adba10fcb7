#include "host/desktop/services/VorbisFile.h"

#include <algorithm>

namespace dunmarrow::desktop {

std::unique_ptr<VorbisFile> VorbisFile::open(const std::string& path) {
    std::unique_ptr<VorbisFile> sound(new VorbisFile);
    if (ov_fopen(path.c_str(), &sound->file_) != 0) return nullptr;
    return sound;
}

int VorbisFile::read(std::span<char> buffer) {
    constexpr int littleEndian = 0, bytesPerSample = 2, isSigned = 1;
    const int size = static_cast<int>(buffer.size());
    long bytes = 0;
    // A hole is a page lost: the decoder says so once, then reads on after it.
    do {
        bytes = ov_read(&file_, buffer.data(), size, littleEndian, bytesPerSample, isSigned, nullptr);
    } while (bytes == OV_HOLE);
    return static_cast<int>(std::max(bytes, 0L));
}

int VorbisFile::readLooping(std::span<char> buffer) {
    const int bytes = read(buffer);
    return bytes == 0 && ov_pcm_seek(&file_, 0) == 0 ? read(buffer) : bytes;
}

}  // namespace dunmarrow::desktop
