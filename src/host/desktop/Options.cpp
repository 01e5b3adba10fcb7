/*
 * Turns the command line into `Options`, or into an exit status when the program should not go on.
 * Values are written while CLI11 parses, and a refused size leaves the parser as an exception that
 * ends in the same handler as CLI11's own errors.
 */
#include "host/desktop/Options.h"

#include <charconv>
#include <cstdio>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "engine/core/Text.h"

namespace dunmarrow::desktop {
namespace {

constexpr int shortestSide = 100;
constexpr int longestSide = 8192;
constexpr int usageError = 2;

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const auto [rest, error] = std::from_chars(text.begin(), text.end(), side);
    // `from_chars` stops at the first character that is no digit, so the check of `rest` is what
    // refuses "640px". An empty side fails with an error code.
    if (error != std::errc() || rest != text.end() || side < shortestSide || side > longestSide) return std::nullopt;
    return side;
}

engine::Size parseSize(std::string_view text) {
    // The split is at the first x: "640x1136x2" leaves "1136x2" as the height, which `parseSide`
    // refuses.
    if (const auto cross = text.find('x'); cross != std::string_view::npos) {
        const auto width = parseSide(text.substr(0, cross));
        const auto height = parseSide(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw CLI::ValidationError("--size", engine::format("expected WxH, each from %d to %d", shortestSide, longestSide));
}

}  // namespace

std::optional<int> readCommandLine(int argc, char** argv, const std::string& name, const std::string& summary,
                                   Options& options, const std::function<void(CLI::App&)>& addMore) {
    CLI::App parser(summary, name);
    parser.set_version_flag("--version", name + " " DUNMARROW_VERSION);
    parser.add_option("--data-dir", options.dataFolder, "The folder of the saved game")->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.screen = parseSize(text); },
            "The screen that the game lays itself out for (640x1136)")
        ->type_name("WxH");
    if (addMore) addMore(parser);

    try {
        parser.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as exceptions too. `Success` derives from `ParseError`,
        // so its handler must come first; `exit` prints the text and returns 0.
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "%s: %s (see --help)\n", name.c_str(), error.what());
        return usageError;
    }
}

}  // namespace dunmarrow::desktop
