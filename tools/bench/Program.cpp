/// The budgets on the program as the player starts it, with its main loop and its mixer.
#include "host/desktop/Program.h"

#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include <SDL_events.h>
#include <unistd.h>

#include "app/GameApplication.h"
#include "bench/Figures.h"
#include "bench/Trials.h"
#include "drive/Command.h"
#include "drive/Signals.h"
#include "drive/TemporaryFolder.h"
#include "engine/Engine.h"
#include "host/desktop/services/Folders.h"
#include "scenes/launch/GameTitleScene.h"

namespace dunmarrow::bench {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// By the kernel's record, so that loading the shared libraries counts too.
double secondsSinceProcessStarted() {
    constexpr int startTimeField = 22;
    std::ifstream record("/proc/self/stat");
    std::string field;
    for (int count = 0; count < startTimeField; ++count) {
        record >> field;
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec + now.tv_nsec / 1e9 - std::stod(field) / sysconf(_SC_CLK_TCK);
}

void send(SDL_Event event) {
    SDL_PushEvent(&event);
}

/// In naps, so that an ending signal cuts it short.
void doze(std::chrono::milliseconds length) {
    constexpr auto nap = 100ms;
    for (auto left = length; left > 0ms && !drive::endingSignalCame(); left -= nap) {
        std::this_thread::sleep_for(std::min(nap, left));
    }
}

/// In percent of one core. Closes the window afterwards.
double cpuWhileMinimised() {
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    doze(1s);
    const double before = cpuMilliseconds();
    const double passed = millisecondsOf([] { doze(3s); });
    const double used = cpuMilliseconds() - before;
    send({.type = SDL_QUIT});
    return 100 * used / passed;
}

bool titleIsFullyShown() {
    return dynamic_cast<GameTitleScene*>(director().getRunningScene()) && !director().isChangingScene();
}

double megabytesOf(const fs::path& file) {
    return static_cast<double>(fs::file_size(file)) / (1 << 20);
}

}  // namespace

void launchAndMinimise() {
    std::future<double> minimised;
    const auto watchForTitle = [&](float) {
        if (drive::endingSignalCame()) send({.type = SDL_QUIT});
        if (minimised.valid() || !titleIsFullyShown()) return;
        atMost(2.9, "s", "launch until the title is fully shown", secondsSinceProcessStarted());
        minimised = std::async(std::launch::async, cpuWhileMinimised);
    };

    const drive::TemporaryFolder folder;
    const char* command[]{"dunmarrow", "--data-dir", folder.path().c_str()};
    desktop::runProgram(std::size(command), const_cast<char**>(command), [&]() -> Application& {
        scheduler().schedule(&minimised, "title", 0, watchForTitle);
        return startApplication();
    });
    drive::endIfSignalled();
    if (!minimised.valid()) throw drive::Failure("the title never came");
    // The sound card is still fed with silence, so the figure is never quite nothing.
    atMost(1, "%", "CPU while minimised, of one core", minimised.get());
}

void installedSize() {
    const fs::path package = desktop::findPackage();
    double megabytes = megabytesOf(package.parent_path() / "dunmarrow") + megabytesOf(package / "artworks/icon.png");
    for (const auto& entry : fs::recursive_directory_iterator(package)) {
        if (entry.is_regular_file() && !entry.is_symlink()) megabytes += megabytesOf(entry);
    }
    atMost(30, "MB", "program, package and icon", megabytes);
}

}  // namespace dunmarrow::bench
