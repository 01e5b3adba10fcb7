/*
 * Parses the command line and does one of two jobs: it brings a package up to date, or draws
 * chosen pictures into one file. Parsing fills the local variables that the options are bound to
 * and then runs the callback of the chosen subcommand. Failures travel as exceptions to the
 * handler at the end, which prints them and returns 1.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "art/BakeArt.h"
#include "art/ContactSheet.h"
#include "config/BakeConfig.h"
#include "sound/BakeSounds.h"
#include "text/BakeTexts.h"

namespace {

using namespace bake;

// The four steps put their results into one package, so finish() has to come after the last of
// them. The texts step also gets the source folder, because the fonts must hold the characters
// used there.
void bakePackage(const Path& project, const Path& folder, const Path& cache) {
    const Path content = project / "content";
    Package package(folder, cache);
    bakeTexts(content, project / "src", package);
    bakeArt(content, package);
    bakeSounds(content, package);
    bakeConfig(content, package);
    package.finish();
    if (package.filesWritten() == 0) return;
    std::printf("Baked %d files; the sheets take %.1f MB of memory\n", package.filesWritten(),
                textureMegabytes(folder));
}

void show(const Path& project, const ContactSheetOptions& options, const Path& file) {
    // Only the exact ending .svg picks the single frame; .SVG or no ending at all gives a contact
    // sheet.
    const auto draw = file.extension() == ".svg" ? exportFrame : drawContactSheet;
    writeFile(file, draw(project / "content", options));
    std::printf("%s\n", file.c_str());
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("Bakes Dunmarrow's content into the package that the game reads.");
    app.require_subcommand(1);
    std::string project = ".", output, cache = "build/bake-cache";
    app.add_option("--project", project, "The folder that holds content/ and src/");

    auto* packageCommand = app.add_subcommand("package", "Bring a package up to date");
    packageCommand->add_option("folder", output, "The package")->required();
    packageCommand->add_option("--cache", cache, "Where rendered pictures are kept")->envname("DUNMARROW_BAKE_CACHE");
    packageCommand->callback([&] { bakePackage(project, output, cache); });

    ContactSheetOptions options;
    auto* showCommand = app.add_subcommand("show", "Draw a labelled contact sheet");
    showCommand->add_option("subjects", options.subjects, "Beginnings of frame names, or source files")->required();
    showCommand->add_option("-o,--output", output, "A .png, or a .svg for the first frame as plain SVG");
    showCommand->add_option("-z,--zoom", options.zoom, "Magnification")->check(CLI::Range(0.1, 16.0));
    showCommand->add_option("-b,--backdrop", options.backdrop, "A colour of the palette");
    showCommand->add_option("-w,--width", options.width, "Where rows wrap, in pixels");
    showCommand->add_option("-l,--language", options.language)->check(CLI::IsMember({"en", "ja", "zh", "sh", "all"}));
    // Both subcommands share `output`, so it starts out empty and the default path is put in here.
    showCommand->callback([&] { show(project, options, output.empty() ? "build/show.png" : output); });

    // Answers wrong usage and --help itself and returns from main; other exceptions out of a
    // callback pass on to the handler below.
    CLI11_PARSE(app, argc, argv);
} catch (const std::exception& error) {
    std::fprintf(stderr, "bake: %s\n", error.what());
    return 1;
}
