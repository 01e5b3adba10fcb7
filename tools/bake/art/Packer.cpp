/*
 * Packs boxes by keeping track of the largest empty rectangles of a sheet. Widths are tried from
 * the widest down, each with fresh free room into which the boxes go from tallest to shortest. The
 * attempt whose used area is smallest is written back to the caller's boxes, which keep their
 * order and sizes.
 */
#include "art/Packer.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int widthStep = 128;

// Boxes that merely touch do not overlap: one from 0 to 10 and one starting at 10 are apart.
bool overlap(const Box& a, const Box& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

bool contains(const Box& outer, const Box& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() &&
           outer.bottom() >= inner.bottom();
}

/// The free room of a sheet, as all the largest empty rectangles in it. They overlap one another.
class FreeRoom {
public:
    explicit FreeRoom(int width) : spaces_{{0, 0, width, maxSheetHeight}} {}

    /// Puts the box as high up, and then as far left, as it goes.
    bool place(Box& box) {
        const Box* best = nullptr;
        for (const Box& space : spaces_) {
            if (space.width < box.width || space.height < box.height) continue;
            if (!best || std::pair(space.y, space.x) < std::pair(best->y, best->x)) best = &space;
        }
        if (!best) return false;
        // The position is copied out first, because occupy changes the vector that best points
        // into.
        box.x = best->x;
        box.y = best->y;
        occupy(box);
        return true;
    }

private:
    void occupy(const Box& box) {
        std::vector<Box> remains;
        for (const Box& space : spaces_) {
            if (!overlap(space, box)) continue;
            // What is left of the space to the left, above, right and below, each at full length,
            // so the strips overlap at the corners. A box of 30 by 20 at the corner of a 100 by 50
            // space leaves {30, 0, 70, 50} and {0, 20, 100, 30}; the other two are empty and are
            // dropped below.
            remains.push_back({space.x, space.y, box.x - space.x, space.height});
            remains.push_back({space.x, space.y, space.width, box.y - space.y});
            remains.push_back({box.right(), space.y, space.right() - box.right(), space.height});
            remains.push_back({space.x, box.bottom(), space.width, space.bottom() - box.bottom()});
        }
        std::erase_if(spaces_, [&](const Box& space) { return overlap(space, box); });
        std::erase_if(remains, [](const Box& space) { return space.width <= 0 || space.height <= 0; });
        // With the largest first, a remnant that lies within another one finds it already in the
        // list and is left out.
        std::ranges::stable_sort(remains, std::greater(), [](const Box& space) { return space.width * space.height; });
        for (const Box& remain : remains) {
            const auto covers = [&](const Box& space) { return contains(space, remain); };
            if (std::ranges::none_of(spaces_, covers)) spaces_.push_back(remain);
        }
    }

    std::vector<Box> spaces_;
};

std::optional<Box> packAtWidth(std::vector<Box>& boxes, int width) {
    std::vector<Box*> tallestFirst;
    tallestFirst.reserve(boxes.size());
    for (Box& box : boxes) {
        tallestFirst.push_back(&box);
    }
    // Pointers are sorted, not boxes, so the caller can still match boxes to pictures by index.
    std::ranges::stable_sort(tallestFirst, std::greater(), [](Box* box) { return std::pair(box->height, box->width); });

    FreeRoom room(width);
    // Grows to the extent really used, which may be narrower than the width tried. No boxes at all
    // give 1 by 1.
    Box sheet{0, 0, 1, 1};
    for (Box* box : tallestFirst) {
        if (!room.place(*box)) return std::nullopt;
        sheet.width = std::max(sheet.width, box->right());
        sheet.height = std::max(sheet.height, box->bottom());
    }
    return sheet;
}

}  // namespace

std::optional<Box> pack(std::vector<Box>& boxes) {
    std::optional<Box> smallest;
    // A failed attempt leaves some boxes moved, so the work is done on a copy. Positions from an
    // earlier attempt do no harm, as place overwrites them.
    std::vector<Box> attempt = boxes;
    for (int width = maxSheetWidth; width > 0; width -= widthStep) {
        const auto sheet = packAtWidth(attempt, width);
        // The first width that fails ends the search. If that is the widest, the result is empty
        // and the boxes are untouched.
        if (!sheet) break;
        if (smallest && smallest->width * smallest->height <= sheet->width * sheet->height) continue;
        smallest = sheet;
        boxes = attempt;
    }
    return smallest;
}

}  // namespace bake
