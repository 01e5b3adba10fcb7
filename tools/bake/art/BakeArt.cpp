/*
 * Draws the library's frames, packs them into sheets and adds the results to the package. Frames
 * are first rendered in the shared language, and those that turn out to show a caption are
 * rendered again for the other languages. The renderings are then grouped by sheet path, and the
 * sheets are built in parallel. Plans point into the list of renderings, and renderings point into
 * the library, so both must stay alive and unmoved until the last sheet is added.
 */
#include "art/BakeArt.h"

#include <optional>
#include <sstream>

#include "art/Expander.h"
#include "art/Sheet.h"
#include "core/Parallel.h"

namespace bake {
namespace {

/// The sheet of each family of pictures. What shows together shares a sheet, and so a draw call.
const std::map<std::string, std::string> sheetOfFamily = {
    {"board", "Game-0"}, {"effects", "Game-1"}, {"stage", "Game-2"}, {"menus", "Game-3"},     {"map", "Game-4"},
    {"title", "Game-5"}, {"story", "Game-6"},   {"rooms", "Game-7"}, {"masks", "Clipping-0"},
};

// Ends in a slash, since paths are made by plain joining and buildSheet cuts off exactly this many
// characters.
const std::string artFolder = "artworks/";

/// The one sheet that differs between the languages. A frame goes there by showing a caption.
const std::string letteredSheet = "Game-8";

/// The folder that holds the sheets to which the other languages link.
constexpr const Language& sharedLanguage = languages[1];

/// A frame in one language.
struct Rendering {
    const Frame* frame;
    const Language* language;
    // Kept beside the PNG because its lettered flag decides on translations and on the sheet.
    Drawing drawing;
    std::string png;
};

struct SheetPlan {
    // One rendering can give two entries, the picture itself and its silhouette, each under a name
    // of its own.
    struct Entry {
        const Rendering* rendering;
        bool isSilhouette;

        const std::string& name() const { return isSilhouette ? rendering->frame->silhouette : rendering->frame->name; }
    };

    std::string path;  ///< Without an extension.
    std::vector<Entry> entries;
};

// An empty sheet name gives the language's folder with a slash at its end, which textureMegabytes
// relies on.
std::string sheetPath(const Language& language, const std::string& sheet) {
    return artFolder + language.sheetFolder + "/" + sheet;
}

// Works in two passes, because only expanding a frame shows whether it is lettered. A lettered
// frame ends up with one rendering for each language, any other frame with one in all.
std::vector<Rendering> render(const Library& library, Package& package) {
    const auto renderOne = [&](Rendering& rendering) {
        rendering.drawing = expand(library, *rendering.frame, *rendering.language);
        const std::string& svg = rendering.drawing.svg;
        library.blaming(rendering.frame->element, [&] {
            // The SVG text is the cache key, so whatever changes the drawing also changes the key.
            rendering.png = package.cached(svg, [&] { return Image::fromSvg(svg).toPng(Image::Compression::Quick); });
        });
    };
    std::vector<Rendering> renderings, translations;
    for (const Frame& frame : library.frames()) {
        if (frame.sheet != "none") renderings.push_back({&frame, &sharedLanguage});
    }
    forEachInParallel(renderings, renderOne);
    // Translations gather in a list of their own, as adding to renderings here would invalidate
    // the loop that walks it.
    for (const Rendering& rendering : renderings) {
        for (const Language& language : languages) {
            // Languages are compared by address. That works because sharedLanguage refers to an
            // element of languages and the loop takes references; a copy would never match.
            if (rendering.drawing.lettered && &language != &sharedLanguage)
                translations.push_back({rendering.frame, &language});
        }
    }
    forEachInParallel(translations, renderOne);
    std::ranges::move(translations, std::back_inserter(renderings));
    return renderings;
}

std::vector<SheetPlan> planSheets(const Library& library, const std::vector<Rendering>& renderings) {
    // The game loads every sheet, so even an empty one must be there.
    std::map<std::string, std::vector<SheetPlan::Entry>> entries;
    // Merely naming a key creates its empty list, and so its sheet.
    for (const auto& [family, sheet] : sheetOfFamily) {
        entries[sheetPath(sharedLanguage, sheet)];
    }
    for (const Language& language : languages) {
        entries[sheetPath(language, letteredSheet)];
    }
    for (const Rendering& rendering : renderings) {
        const Frame& frame = *rendering.frame;
        // Translations are left out here, or a lettered frame would add the same mask once for
        // each language.
        if (!frame.silhouette.empty() && rendering.language == &sharedLanguage) {
            entries[sheetPath(sharedLanguage, sheetOfFamily.at("masks"))].push_back({&rendering, true});
        }
        // Comes after the silhouette step, so a loose picture can still have its mask on a sheet.
        if (frame.sheet == "loose") continue;
        const auto own = sheetOfFamily.find(frame.sheet);
        if (own == sheetOfFamily.end())
            throw Error(library.placeOf(frame.element), "there is no sheet \"" + frame.sheet + "\"");
        // A frame of the "menus" family goes to Game-3 in the shared folder, but with a caption it
        // goes to Game-8 in the folder of its own language. The family has to be a known one in
        // both cases.
        const std::string& sheet = rendering.drawing.lettered ? letteredSheet : own->second;
        entries[sheetPath(*rendering.language, sheet)].push_back({&rendering, false});
    }
    std::vector<SheetPlan> plans;
    plans.reserve(entries.size());
    for (auto& [path, list] : entries) {
        // The path is copied, since the keys of a map are constant, while the list can be moved.
        plans.push_back({path, std::move(list)});
    }
    return plans;
}

Sheet buildSheet(const Library& library, const SheetPlan& plan) {
    std::vector<Sheet::Picture> pictures;
    for (const auto& entry : plan.entries) {
        // Renderings keep only the encoded picture, so it is decoded again before packing.
        Image image = Image::fromPng(entry.rendering->png);
        pictures.push_back({entry.name(), library.placeOf(entry.rendering->frame->element),
                            entry.isSilhouette ? image.silhouette() : std::move(image)});
    }
    return Sheet(plan.path.substr(artFolder.size()), pictures);
}

// The recipe names what the sheet is made of: the area limit and, for each entry, its name, its
// kind and the hash of its picture. Anything else that comes to affect a sheet must go into the
// recipe too, or its cached list of large files would not notice the change.
void addSheet(const Library& library, const SheetPlan& plan, Package& package) {
    std::string recipe = "shared up to " + std::to_string(Sheet::largestSharedArea) + '\n';
    for (const auto& entry : plan.entries) {
        recipe += entry.name() + (entry.isSilhouette ? " mask " : " ") + hashOf(entry.rendering->png) + '\n';
    }
    std::optional<Sheet> built;
    // Packs the sheet on first use and keeps it, so the texture, the frame list and the large
    // pictures come from one and the same packing.
    const auto sheet = [&]() -> const Sheet& { return built ? *built : built.emplace(buildSheet(library, plan)); };
    package.add(plan.path + ".png", recipe, [&] { return sheet().texture().toPng(Image::Compression::Small); });
    package.add(plan.path + ".plist", recipe, [&] { return sheet().frameList(); });

    // Which pictures are too large for the sheet is known only after packing, so their names are
    // cached, one to a line. The path is part of the key because empty sheets all have the same
    // recipe.
    std::istringstream largeFiles(package.cached(plan.path + recipe, [&] {
        std::string lines;
        for (const auto& [file, image] : sheet().largePictures()) {
            lines += file + '\n';
        }
        return lines;
    }));
    // The callback refers to this variable, whose content changes with the next round.
    for (std::string file; std::getline(largeFiles, file);) {
        package.add(artFolder + file, recipe,
                    [&] { return sheet().largePictures().at(file).toPng(Image::Compression::Small); });
    }
}

// Lettered loose frames are refused, and only lettered frames have translations, so each loose
// frame is added once.
void addLooseFiles(const Library& library, const std::vector<Rendering>& renderings, Package& package) {
    for (const Rendering& rendering : renderings) {
        const Frame& frame = *rendering.frame;
        if (frame.sheet != "loose") continue;
        if (rendering.drawing.lettered)
            throw Error(library.placeOf(frame.element), "a loose file cannot show a caption");
        package.add(artFolder + frame.name, rendering.png);
    }
}

// The lettered sheet is not among the families and so gets no link: each language has its own.
void linkSharedSheets(Package& package) {
    for (const Language& language : languages) {
        if (&language == &sharedLanguage) continue;
        for (const auto& [family, sheet] : sheetOfFamily) {
            for (const char* extension : {".png", ".plist"}) {
                package.link(sheetPath(language, sheet) + extension, sheetPath(sharedLanguage, sheet) + extension);
            }
        }
    }
}

}  // namespace

void bakeArt(const Path& content, Package& package) {
    const Library library(content);
    const std::vector<Rendering> renderings = render(library, package);
    const std::vector<SheetPlan> plans = planSheets(library, renderings);
    // Several threads use the package at once here, while each plan belongs to a single call of
    // addSheet.
    forEachInParallel(plans, [&](const SheetPlan& plan) { addSheet(library, plan, package); });
    addLooseFiles(library, renderings, package);
    linkSharedSheets(package);
}

double textureMegabytes(const Path& packageFolder) {
    double bytes = 0;
    for (const Path& file : findFiles(packageFolder / sheetPath(sharedLanguage, ""), ".png")) {
        // A picture without a frame list beside it is no sheet and does not count.
        if (!std::filesystem::exists(Path(file).replace_extension(".plist"))) continue;
        const Box size = Image::sizeOfPng(readFile(file));
        // Counts unpacked pixels and not the file's size. At four bytes a pixel, a sheet of 2048
        // by 2048 takes 16 megabytes.
        bytes += size.width * size.height * sizeof(Image::Pixel);
    }
    return bytes / (1 << 20);
}

}  // namespace bake
