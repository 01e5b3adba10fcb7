/*
 * Runs the game from the command line to an exit status. Once the options are read, `play` builds
 * the host, display, mixer and engine, launches the application and stays in the main loop; a
 * `Fatal` from any of these steps becomes one line on stderr and a failure status.
 */
#include "host/desktop/Program.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "engine/Engine.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/Fatal.h"
#include "host/desktop/platform/DesktopPlatform.h"
#include "host/desktop/services/Mixer.h"
#include "host/desktop/window/MainLoop.h"

namespace dunmarrow::desktop {
namespace {

void play(const Options& options, const std::function<engine::Application&()>& start) {
    // The order matters both ways: the engine borrows the host and the mixer, and locals are
    // destroyed in reverse, so it goes before either of them.
    DesktopHost host(options);
    openDisplay();
    const auto mixer = openMixer();
    engine::Engine engine(host.with(*mixer, host.storeFile()));
    DesktopPlatform platform;
    if (!engine.launch(start())) throw Fatal("the game could not start");
    MainLoop(engine, host).run();
}

}  // namespace

int runProgram(int argc, char** argv, const std::function<engine::Application&()>& start) {
    Options options;
    if (const auto status = readCommandLine(argc, argv, "dunmarrow", "Draw a route, walk it, fight.", options)) {
        return *status;
    }
    // A file-size limit and a dropped connection are then failed writes, which their callers deal with.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);

    try {
        play(options, start);
        return EXIT_SUCCESS;
    } catch (const Fatal& reason) {
        std::fprintf(stderr, "dunmarrow: %s\n", reason.what());
        return EXIT_FAILURE;
    }
}

}  // namespace dunmarrow::desktop
