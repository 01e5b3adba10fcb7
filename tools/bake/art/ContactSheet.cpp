/*
 * Draws chosen frames side by side into one PNG, or hands out a single frame as SVG. Frames are
 * chosen first, then drawn in parallel, and only then set in rows, because the layout needs the
 * size of each finished picture. The cells carry the work from step to step and point into the
 * library, which must outlive them.
 */
#include "art/ContactSheet.h"

#include "art/Expander.h"
#include "art/Image.h"
#include "core/Parallel.h"
#include "core/Strings.h"
#include "text/Typeface.h"

namespace bake {
namespace {

constexpr int gap = 6;
constexpr int labelHeight = 28;
// Leaves a label some room even under a tiny picture.
constexpr int narrowestCell = 80;

struct Cell {
    const Frame* frame;
    const Language* language;
    // Empty until the drawing step, as the place is until layOut.
    Image picture;
    Box place;
};

// A source file is sought in the frame's place with a slash before it and a colon after it, so
// only the whole file name fits: "hero.svg" matches "art/hero.svg:12" but not
// "art/superhero.svg:12".
bool isChosen(const Library& library, const Frame& frame, const std::string& subject) {
    if (!subject.ends_with(".svg")) return frame.name.starts_with(subject);
    return ("/" + library.placeOf(frame.element)).find("/" + subject + ":") != std::string::npos;
}

// Cells follow the order of the subjects, and a frame that two subjects match appears twice.
std::vector<Cell> chooseCells(const Library& library, const ContactSheetOptions& options) {
    std::vector<Cell> cells;
    for (const std::string& subject : options.subjects) {
        const std::size_t countBefore = cells.size();
        for (const Frame& frame : library.frames()) {
            if (!isChosen(library, frame, subject)) continue;
            for (const Language& language : languages) {
                if (options.language != "all" && options.language != language.code) continue;
                cells.push_back({&frame, &language});
                // Without a caption the frame looks alike in all languages, so "all" needs just
                // one cell for it.
                if (!expand(library, frame, language).lettered) break;
            }
        }
        // Also reached when the language code fits none of the languages, since then no cell is
        // added either.
        if (cells.size() == countBefore) throw Error(subject, "no frame goes by this");
    }
    return cells;
}

/// Sets the cells in rows, and gives the whole sheet's size.
Box layOut(std::vector<Cell>& cells, int width) {
    Box sheet;
    int x = gap, y = gap;
    for (Cell& cell : cells) {
        const int cellWidth = std::max(cell.picture.width(), narrowestCell);
        // The first cell of a row never wraps, so a picture wider than the sheet gets a row to
        // itself and widens the sheet.
        if (x > gap && x + cellWidth > width) {
            x = gap;
            y = sheet.height;
        }
        // A picture of 50 by 40 makes a cell of 80 by 68 at 6, 6. The next cell starts at 92, and
        // the next row at 80.
        cell.place = {x, y, cellWidth, cell.picture.height() + labelHeight};
        x += cellWidth + gap;
        sheet.width = std::max(sheet.width, x);
        sheet.height = std::max(sheet.height, cell.place.bottom() + gap);
    }
    return sheet;
}

// Breaks the name after its last slash, so "menus/shop/icon.png" reads "menus/shop/" above "icon".
// The cell's width is passed along as the limit for the text.
Image drawLabel(const std::string& name, int width) {
    std::string text = Path(name).replace_extension();
    if (const auto slash = text.rfind('/'); slash != text.npos) text.insert(slash + 1, "\n");
    const std::string outline = Typeface::of(english).outline(text, {width / 2.0, labelHeight / 2.0, 11, 1.0 * width});
    return Image::fromSvg("<svg xmlns='http://www.w3.org/2000/svg' width='" + toText(width) + "' height='" +
                          toText(labelHeight) + "'><path fill='#fff' d='" + outline + "'/></svg>");
}

Image::Pixel toPixel(const Colour& colour) {
    // Expects channels from 0 to 1 and rounds down, so 0.5 becomes 127.
    const auto byte = [](double channel) { return static_cast<std::uint8_t>(channel * 255); };
    return {byte(colour.red), byte(colour.green), byte(colour.blue), 255};
}

}  // namespace

std::string drawContactSheet(const Path& content, const ContactSheetOptions& options) {
    const Library library(content);
    std::vector<Cell> cells = chooseCells(library, options);
    forEachInParallel(cells, [&](Cell& cell) {
        library.blaming(cell.frame->element, [&] {
            cell.picture = Image::fromSvg(expand(library, *cell.frame, *cell.language).svg, options.zoom);
        });
    });

    const Box size = layOut(cells, options.width);
    const Colour backdrop = library.palette().parse(options.backdrop);
    Image sheet(size.width, size.height, toPixel(backdrop.darker()));
    for (const auto& [frame, language, picture, place] : cells) {
        const int x = place.x + (place.width - picture.width()) / 2;
        // The patch goes on first, in the plain backdrop colour, and stands out from the darker
        // sheet around it.
        sheet.overlay(Image(picture.width(), picture.height(), toPixel(backdrop)), x, place.y);
        sheet.overlay(picture, x, place.y);
        sheet.overlay(drawLabel(frame->name, place.width), place.x, place.y + picture.height());
    }
    return sheet.toPng(Image::Compression::Quick);
}

std::string exportFrame(const Path& content, const ContactSheetOptions& options) {
    const Library library(content);
    // Zoom, backdrop and width play no part here. With no subjects at all, at() throws.
    const Cell first = chooseCells(library, options).at(0);
    return expand(library, *first.frame, *first.language).svg;
}

}  // namespace bake
