/// An Ogg Vorbis file, decoded a little at a time.
#pragma once

#include <memory>
#include <span>
#include <string>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace dunmarrow::desktop {

class VorbisFile {
public:
    /// Null when the file is no sound.
    static std::unique_ptr<VorbisFile> open(const std::string& path);
    VorbisFile(const VorbisFile&) = delete;
    ~VorbisFile() { ov_clear(&file_); }

    float seconds() { return static_cast<float>(ov_time_total(&file_, -1)); }
    int channels() const { return file_.vi->channels; }
    int rate() const { return static_cast<int>(file_.vi->rate); }

    /// Signed little-endian 16-bit samples. Returns the bytes read: 0 at the end or for a damaged file. A lost page
    /// is passed over.
    int read(std::span<char> buffer);
    /// As `read`, starting over at the end.
    int readLooping(std::span<char> buffer);

private:
    VorbisFile() = default;

    OggVorbis_File file_{};
};

}  // namespace dunmarrow::desktop
