#include "host/desktop/graphics/FrameList.h"

#include <cstdint>
#include <cstring>

#include <pugixml.hpp>

#include "engine/services/Files.h"

namespace dunmarrow::desktop {
namespace {

/// In a dict, each value follows its key.
pugi::xml_node valueOf(pugi::xml_node dict, const char* name) {
    for (const pugi::xml_node key : dict.children("key")) {
        if (std::strcmp(key.child_value(), name) == 0) return key.next_sibling();
    }
    return {};
}

/// Whether a span of more than no pixels lies within `room`. Wide, so that no sum of two ints overflows: the reader
/// gives the nearest int for a number beyond them.
bool fits(std::int64_t start, std::int64_t length, std::int64_t room) {
    return start >= 0 && length > 0 && start + length <= room;
}

/// Within the picture that holds it, and within its size before trimming, so that the sums that place the kept part
/// stay in range.
bool liesWithin(const engine::FrameRecord& frame, engine::Size holder) {
    return fits(frame.x, frame.width, static_cast<std::int64_t>(holder.width)) &&
           fits(frame.y, frame.height, static_cast<std::int64_t>(holder.height)) &&
           fits(frame.left, frame.width, frame.sourceWidth) && fits(frame.top, frame.height, frame.sourceHeight);
}

}  // namespace

std::optional<std::vector<engine::FrameRecord>> readFrameList(const std::string& path, const PictureSize& sizeOf) {
    // As the files service reads it, which refuses a list larger than any that the game could need.
    const std::string list = engine::files().read(path);
    pugi::xml_document document;
    if (!document.load_buffer(list.data(), list.size())) return std::nullopt;
    const pugi::xml_node frames = valueOf(document.child("plist").child("dict"), "frames");
    if (!frames) return std::nullopt;

    std::vector<engine::FrameRecord> records;
    for (const pugi::xml_node key : frames.children("key")) {
        const auto number = [frame = key.next_sibling()](const char* name) {
            return valueOf(frame, name).text().as_int();
        };
        records.push_back({key.child_value(), number("x"), number("y"), number("width"), number("height"),
                           number("left"), number("top"), number("sourceWidth"), number("sourceHeight"),
                           valueOf(key.next_sibling(), "file").child_value()});
    }
    const std::optional<engine::Size> sheet = sizeOf(path.substr(0, path.rfind('.')) + ".png");
    std::erase_if(records, [&](const engine::FrameRecord& record) {
        const auto holder = record.file.empty() ? sheet : sizeOf(record.file);
        return !holder || !liesWithin(record, *holder);
    });
    return records;
}

}  // namespace dunmarrow::desktop
