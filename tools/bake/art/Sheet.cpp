#include "art/Sheet.h"

#include <algorithm>
#include <map>
#include <sstream>

#include <pugixml.hpp>

#include "art/Packer.h"
#include "core/Error.h"

namespace bake {
namespace {

constexpr int bleed = 1;

std::string bytesOf(const Image& image, const Box& box) {
    std::string bytes = std::to_string(box.width) + ':';
    for (int y = box.y; y < box.bottom(); ++y) {
        bytes.append(reinterpret_cast<const char*>(&image.at(box.x, y)), box.width * sizeof(Image::Pixel));
    }
    return bytes;
}

pugi::xml_node addMember(pugi::xml_node dict, const char* key, const char* type) {
    dict.append_child("key").text() = key;
    return dict.append_child(type);
}

void describe(pugi::xml_node frames, const Sheet::Picture& picture, const Box& visible, const Box& slot) {
    const pugi::xml_node frame = addMember(frames, picture.name.c_str(), "dict");
    const std::pair<const char*, int> fields[] = {
        {"x", slot.x + bleed},
        {"y", slot.y + bleed},
        {"width", visible.width},
        {"height", visible.height},
        {"left", visible.x},
        {"top", visible.y},
        {"sourceWidth", picture.image.width()},
        {"sourceHeight", picture.image.height()},
    };
    for (const auto& [key, value] : fields) {
        addMember(frame, key, "integer").text() = value;
    }
}

}  // namespace

Sheet::Sheet(const std::string& name, const std::vector<Picture>& pictures) {
    struct Trimmed {
        const Picture* picture;
        Box visible;
        std::size_t slot;
    };
    std::vector<Trimmed> trimmed;
    std::vector<Box> slots;
    std::map<std::string, std::size_t> slotOfPixels;
    for (const Picture& picture : pictures) {
        const Box visible = picture.image.visibleBox();
        const auto [slot, isNew] = slotOfPixels.emplace(bytesOf(picture.image, visible), slots.size());
        if (isNew) slots.push_back({0, 0, visible.width + 2 * bleed, visible.height + 2 * bleed});
        trimmed.push_back({&picture, visible, slot->second});
    }

    const auto size = pack(slots);
    if (!size) {
        const auto area = [](const Trimmed& each) { return each.visible.width * each.visible.height; };
        const Picture& largest = *std::ranges::max(trimmed, {}, area).picture;
        throw Error(largest.source, "the sheet " + name + " is full; " + largest.name + " is its largest frame");
    }

    texture_ = Image(size->width, size->height, {});
    pugi::xml_document list;
    pugi::xml_node plist = list.append_child("plist");
    plist.append_attribute("version") = "1.0";
    const pugi::xml_node frames = addMember(plist.append_child("dict"), "frames", "dict");
    for (const auto& [picture, visible, slot] : trimmed) {
        texture_.pasteWithBleed(picture->image, visible, slots[slot].x + bleed, slots[slot].y + bleed);
        describe(frames, *picture, visible, slots[slot]);
    }
    std::ostringstream xml;
    list.save(xml, "");
    frameList_ = xml.str();
}

}  // namespace bake
