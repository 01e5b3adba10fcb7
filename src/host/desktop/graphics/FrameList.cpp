#include "host/desktop/graphics/FrameList.h"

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

}  // namespace

std::optional<std::vector<engine::FrameRecord>> readFrameList(const std::string& path) {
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
    return records;
}

}  // namespace dunmarrow::desktop
