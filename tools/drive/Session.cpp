/*
 * Runs script lines and direct calls against one engine, and moves the game on step by step. Each
 * line is split, looked up, checked for its arguments and its timing, and then run; waits and
 * touches all come down to `step`, which advances the virtual clock and the engine together.
 * Content reported missing gathers in the host and is turned into a `Failure` after a command, a
 * step or a picture.
 */
#include "drive/Session.h"

#include <cmath>
#include <cstdlib>
#include <istream>
#include <ostream>

#include "app/GameApplication.h"
#include "drive/Signals.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace dunmarrow::drive {
namespace {

std::int64_t stepsIn(double seconds) {
    // Rounds to the nearest step, so a wait shorter than half a step takes none.
    return std::llround(seconds * engine::stepsPerSecond);
}

/// A signal that came during the last command ends the script before this line, and one that cut short the wait for
/// this line ends it before a part of the line is taken for all of it.
bool readLine(std::istream& script, std::string& line) {
    endIfSignalled();
    std::getline(script, line);
    endIfSignalled();
    // A last line without a line break still counts, since `getline` fails only when it has read
    // nothing at all.
    return !script.fail();
}

}  // namespace

// The order of the members matters: `withDataFolder` fills `temporaryFolder_`, which must exist
// before `settings_`, and the host is built from the finished settings. Destruction runs the other
// way, so the folder outlives the host and the engine that use it.
Session::Session(const Settings& settings, std::ostream& out)
    : settings_(withDataFolder(settings)),
      out_(out),
      host_(settings_),
      engine_(host_.services()),
      platform_([](const auto&...) {}),
      finger_(engine_.touches) {
    engine::pinRandomSeed(settings_.seed);
}

Settings Session::withDataFolder(Settings settings) {
    if (settings.dataFolder.empty()) settings.dataFolder = temporaryFolder_.emplace().path();
    return settings;
}

void Session::run(const std::string& line) {
    Arguments arguments = splitWords(line);
    if (arguments.empty()) return;
    const Command& command = takeCommand(arguments);
    if (!command.accepts(arguments.size())) throw Failure("usage: " + command.name + ' ' + command.parameters);
    checkTiming(command);

    command.run(*this, arguments);
    // No frame will end and commit what was stored before the launch.
    if (!launched_) engine_.store.commit();
    // Flushed before the check, so that what the command printed is out even if the check throws.
    out_.flush();
    objectToMissingContent();
}

void Session::checkTiming(const Command& command) const {
    if (command.when == When::BeforeLaunch && launched_) throw Failure("the game has been launched already");
    // Asks for a scene rather than for `launched_`, as a launch that failed leaves that flag set.
    if (command.when == When::AfterLaunch && !engine_.director.hasScene()) throw Failure("launch the game first");
}

void Session::runScript(std::istream& script, const std::string& name) {
    std::string line;
    for (int number = 1; readLine(script, line); ++number) {
        try {
            run(line);
        } catch (const std::runtime_error& failure) {
            throw Failure(name + ':' + std::to_string(number) + ": " + line + ": " + failure.what());
        }
    }
    // The loop ends both at the end of the script and on a read error; only the latter is a
    // failure.
    if (script.bad()) throw Failure("cannot read " + name);
}

void Session::launch() {
    launched_ = true;
    if (!engine_.launch(startApplication())) throw Failure("the game could not start");
    step();
}

void Session::setInBackground(bool inBackground) {
    if (inBackground == inBackground_) {
        throw Failure(inBackground ? "the game is in the background already" : "the game is not in the background");
    }
    inBackground_ = inBackground;
    host_.screen().setInBackground(inBackground);
    if (inBackground) {
        // The touch is given up before the engine pauses, so that no finger stays down while the
        // game is away.
        finger_.cancel();
        engine_.enterBackground();
    } else {
        engine_.enterForeground();
    }
}

void Session::kill() {
    if (!settings_.ownsProcess) throw Failure("this session has no process of its own to end");
    // `_Exit` runs no destructors and flushes no streams, so the output and the temporary folder
    // are seen to by hand.
    out_.flush();
    temporaryFolder_.reset();
    std::_Exit(EXIT_SUCCESS);
}

void Session::step() {
    endIfSignalled();
    // Counted before the background test, so the clock runs on while the game itself stands still.
    host_.countStep();
    if (inBackground_) return;
    engine_.step();
    host_.tellOfStoreTroubles();
    if (onStep_) onStep_();
    objectToMissingContent();
}

void Session::wait(double seconds) {
    for (auto left = stepsIn(seconds); left > 0; --left) {
        step();
    }
}

void Session::waitUntil(const std::function<bool()>& done, const std::string& what, double mostSeconds) {
    // `done` is asked once more after the last step. With a limit of 0 it is asked once, and no
    // step is taken.
    for (auto left = stepsIn(mostSeconds); !done(); --left) {
        if (left == 0) throw Failure("waited in vain for " + what);
        step();
    }
}

void Session::press(engine::Vec2 point) {
    if (inBackground_) throw Failure("the game is in the background");
    if (isTouching()) throw Failure("the finger is down already");
    finger_.press(point);
    step();
}

void Session::move(engine::Vec2 point) {
    if (!isTouching()) throw Failure("the finger is not down");
    finger_.moveTo(point);
    step();
}

void Session::release() {
    if (!isTouching()) throw Failure("the finger is not down");
    finger_.release();
    step();
}

void Session::tap(engine::Vec2 point) {
    // Three steps in all: one with the press, one with the finger held, one with the release.
    press(point);
    step();
    release();
}

desktop::Image Session::picture() {
    desktop::Image image = host_.screen().grab();
    // Drawing may itself ask for content, so the complaints are checked after the grab.
    objectToMissingContent();
    return image;
}

void Session::objectToMissingContent() {
    std::string all;
    // Taking the complaints clears them, so each is thrown once and does not fail the next command
    // as well.
    for (const std::string& complaint : host_.takeComplaints()) {
        all += (all.empty() ? "" : ", ") + complaint;
    }
    if (!all.empty()) throw Failure(all);
}

}  // namespace dunmarrow::drive
