/// One run of the real game on a virtual clock, played through touches. It draws only when asked for a picture.
/// Whatever cannot be done throws `Failure`, and so does content that the game asked for and the package lacks.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "drive/Command.h"
#include "drive/HeadlessHost.h"
#include "drive/TemporaryFolder.h"
#include "engine/Engine.h"
#include "host/desktop/platform/DesktopPlatform.h"
#include "host/desktop/window/Finger.h"

namespace dunmarrow::drive {

class Session {
public:
    /// How long anything is waited for, in game seconds.
    static constexpr double patience = 120;

    /// The engine and the store stand from here on; the game starts with `launch`. Commands print to `out`.
    Session(const Settings& settings, std::ostream& out);

    /// One line of a script.
    void run(const std::string& line);
    /// A failure then begins with `name` and the line's number.
    void runScript(std::istream& script, const std::string& name);

    void launch();
    void setInBackground(bool inBackground);
    /// Ends the process at once, with status 0 and nothing more committed.
    [[noreturn]] void kill();

    /// Throws `EndingSignal` once one has come, in the background too, where a wait takes no step of the game.
    void step();
    /// Called at the end of each step in the foreground, whoever takes it.
    void onStep(std::function<void()> handler) { onStep_ = std::move(handler); }
    void wait(double seconds);
    /// Steps until `done`, which is asked first. `what` completes "waited in vain for".
    void waitUntil(const std::function<bool()>& done, const std::string& what, double mostSeconds = patience);

    /// Each of these takes a step, and a tap takes a few.
    void press(engine::Vec2 point);
    void move(engine::Vec2 point);
    void release();
    void tap(engine::Vec2 point);
    bool isTouching() const { return finger_.isDown(); }

    /// Draws the screen, at one pixel for each of `Settings::screen`.
    desktop::Image picture();
    void objectToMissingContent();

    const Settings& settings() const { return settings_; }
    HeadlessHost& host() { return host_; }
    std::ostream& out() { return out_; }

private:
    Settings withDataFolder(Settings settings);
    void checkTiming(const Command& command) const;

    std::optional<TemporaryFolder> temporaryFolder_;
    Settings settings_;
    std::ostream& out_;
    HeadlessHost host_;
    engine::Engine engine_;
    /// Its reminders stay off the real desktop.
    desktop::DesktopPlatform platform_;
    desktop::Finger finger_;
    std::function<void()> onStep_;
    bool launched_ = false;
    bool inBackground_ = false;
};

}  // namespace dunmarrow::drive
