/*
 * Trims each picture, looks it up by its pixels, and gives it either a file of its own or a slot
 * in the shared texture. Places are known only once all slots have been collected and packed, so
 * the shared pictures are pasted and described in a second pass. Both passes add to one XML tree,
 * which is turned into text at the end.
 */
#include "art/Sheet.h"

#include <algorithm>
#include <map>
#include <sstream>

#include <pugixml.hpp>

#include "art/Packer.h"
#include "core/Error.h"

namespace bake {
namespace {

// A 10x6 picture takes a 12x8 slot, and a slot at (20, 30) puts its pixels at (21, 31).
constexpr int bleed = 1;

// The width goes in front because pixels alone do not tell the shape: 2x8 and 4x4 of one colour
// hold the same 16 pixels.
std::string bytesOf(const Image& image, const Box& box) {
    std::string bytes = std::to_string(box.width) + ':';
    for (int y = box.y; y < box.bottom(); ++y) {
        bytes.append(reinterpret_cast<const char*>(&image.at(box.x, y)), box.width * sizeof(Image::Pixel));
    }
    return bytes;
}

// In a property list, keys and values are siblings in turn, so a value must directly follow its
// key.
pugi::xml_node addMember(pugi::xml_node dict, const char* key, const char* type) {
    dict.append_child("key").text() = key;
    return dict.append_child(type);
}

/// The picture's visible part lies at (x, y) of its texture.
pugi::xml_node describe(pugi::xml_node frames, const Sheet::Picture& picture, const Box& visible, int x, int y) {
    const pugi::xml_node frame = addMember(frames, picture.name.c_str(), "dict");
    const std::pair<const char*, int> fields[] = {
        {"x", x},
        {"y", y},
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
    return frame;
}

}  // namespace

Sheet::Sheet(const std::string& name, const std::vector<Picture>& pictures) {
    struct Trimmed {
        const Picture* picture;
        Box visible;
        std::size_t slot;
    };
    pugi::xml_document list;
    pugi::xml_node plist = list.append_child("plist");
    plist.append_attribute("version") = "1.0";
    const pugi::xml_node frames = addMember(plist.append_child("dict"), "frames", "dict");

    std::vector<Trimmed> trimmed;
    std::vector<Box> slots;
    std::map<std::string, std::size_t> slotOfPixels;
    std::map<std::string, std::string> fileOfPixels;
    for (const Picture& picture : pictures) {
        const Box visible = picture.image.visibleBox();
        const std::string pixels = bytesOf(picture.image, visible);
        // Area decides, not the sides: 128x128 and 16x1024 still share the texture, 128x129 does
        // not.
        if (visible.width * visible.height > largestSharedArea) {
            // For pixels seen before, emplace keeps the first picture's file name, and later
            // equals point to that file.
            const std::string& file = fileOfPixels.emplace(pixels, name + '/' + picture.name).first->second;
            largePictures_.emplace(file, picture.image.cropped(visible));
            addMember(describe(frames, picture, visible, 0, 0), "file", "string").text() = file.c_str();
            continue;
        }
        // The next free index is offered; known pixels keep their old one, and then no slot may be
        // added.
        const auto [slot, isNew] = slotOfPixels.emplace(pixels, slots.size());
        if (isNew) slots.push_back({0, 0, visible.width + 2 * bleed, visible.height + 2 * bleed});
        trimmed.push_back({&picture, visible, slot->second});
    }

    // Fills in the slots' positions. The indexes in `trimmed` rely on the slots keeping their
    // order.
    const auto size = pack(slots);
    if (!size) {
        const auto area = [](const Trimmed& each) { return each.visible.width * each.visible.height; };
        const Picture& largest = *std::ranges::max(trimmed, {}, area).picture;
        throw Error(largest.source, "the sheet " + name + " is full; " + largest.name + " is its largest frame");
    }

    texture_ = Image(size->width, size->height, {});
    for (const auto& [picture, visible, slot] : trimmed) {
        const int x = slots[slot].x + bleed, y = slots[slot].y + bleed;
        texture_.pasteWithBleed(picture->image, visible, x, y);
        // Pictures that share a slot still get an entry each, since their margins and source sizes
        // may differ.
        describe(frames, *picture, visible, x, y);
    }
    std::ostringstream xml;
    list.save(xml, "");
    frameList_ = xml.str();
}

}  // namespace bake
