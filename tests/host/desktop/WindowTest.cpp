/*
 * Drives whole programs in real windows on an X server started for each test and judges them by
 * exit status and printed text. The fixture brings up the server, points the environment at it,
 * then starts a program whose output goes to a file. Tests send input through xdotool and poll
 * that file, since program and test run side by side. Both need a window id, so start() comes
 * before xdotool() and any wait for output.
 */
#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>

#include "CloseButton.h"
#include "drive/Command.h"
#include "drive/TemporaryFolder.h"
#include "support/Eventually.h"
#include "support/Process.h"

namespace dunmarrow {
namespace {

using testing::HasSubstr;
using testing::Not;

const std::string game = DUNMARROW_PROGRAMS "/dunmarrow";
const std::string probe = DUNMARROW_PROGRAMS "/window-probe";

/// A display of its own, on which a window of 640 x 1136 opens at half size.
class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        // The exec puts Xvfb in the shell's place, so the signal in TearDown reaches the server
        // itself. With -noreset it survives moments without clients, as between two xdotool calls.
        server_.emplace(
            drive::splitWords("sh -c \"exec Xvfb -displayfd 1 -noreset -screen 0 1000x624x24 2>/dev/null\""),
            folder / "display");
        // Xvfb writes its display number and then a newline. Waiting for the newline keeps a
        // half-written number from being read.
        ASSERT_TRUE(eventually([&] { return readFile(folder / "display").ends_with('\n'); }));
        setenv("DISPLAY", (':' + std::to_string(std::stoi(readFile(folder / "display")))).c_str(), 1);
        setenv("SDL_AUDIODRIVER", "no-such-card", 1);
        // An inherited driver choice could keep SDL away from the X display.
        unsetenv("SDL_VIDEODRIVER");
    }

    void TearDown() override {
        // The program is a client of the server, so it goes first.
        program.reset();
        server_->signal(SIGTERM);
        server_->wait();
    }

    // A failed assertion in here only leaves this method, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void start(const std::string& file, const std::string& title) {
        // Otherwise a second start in the same test could take the first run's lines for its own.
        std::filesystem::remove(folder / "printed");
        program.emplace(std::vector<std::string>{file, "--data-dir", folder / "data"}, folder / "printed");
        ASSERT_TRUE(eventually([&] {
            window = runToEnd({"xdotool", "search", "--onlyvisible", "--name", '^' + title + '$'}).printed;
            return !window.empty();
        })) << printed();
        // xdotool ends the id with a newline, which would spoil it as an argument.
        window.pop_back();
    }

    void startProbe() {
        ASSERT_NO_FATAL_FAILURE(start(probe, "Probe"));
        ASSERT_TRUE(prints("ready"));
    }

    /// WINDOW stands for the program's.
    std::string xdotool(const std::string& line) {
        auto words = drive::splitWords("xdotool " + line);
        std::replace(words.begin(), words.end(), std::string("WINDOW"), window);
        return runToEnd(words).printed;
    }

    std::string printed() const { return readFile(folder / "printed"); }
    // Succeeds as soon as the text stands anywhere in the output, so a line printed earlier counts
    // too.
    testing::AssertionResult prints(const std::string& text) const {
        if (eventually([&] { return printed().find(text) != std::string::npos; })) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it printed:\n" << printed();
    }

    // Declared first and thus destroyed last, after the processes that write into it.
    drive::TemporaryFolder folder;
    std::optional<Process> program;
    std::string window;

private:
    std::optional<Process> server_;
};

TEST_F(RealWindow, TheGameFitsTheDesktopKeepsASecondCopyOutAndEndsWhenClosed) {
    ASSERT_NO_FATAL_FAILURE(start(game, "Dunmarrow"));
    EXPECT_THAT(xdotool("getwindowgeometry WINDOW"), HasSubstr("320x568"));

    const Outcome second = runToEnd({game, "--data-dir", folder / "data"});
    EXPECT_EQ(second.status, 1);
    EXPECT_EQ(second.printed, "dunmarrow: the game is already running on " + folder / "data" + '\n');

    clickCloseButton(std::stoul(window));
    EXPECT_EQ(program->wait(), 0) << printed();
}

TEST_F(RealWindow, AClickReachesItsButtonAlsoAfterAResize) {
    ASSERT_NO_FATAL_FAILURE(startProbe());
    // The button's centre (100, 1000) is 136 units below the top of 1136, which at half size gives
    // (50, 68). The right click before the left one must not count.
    xdotool("mousemove --window WINDOW 50 68 click 3 click 1");
    ASSERT_TRUE(prints("click 1"));

    // A quarter of the size, with bars of 320 pixels to the left and right. The old place is now in a bar.
    xdotool("windowmove WINDOW 0 0 windowsize --sync WINDOW 800 284");
    // At a quarter of the size the button is at 320 + 100 / 4 = 345 across and 136 / 4 = 34 down.
    xdotool("mousemove --window WINDOW 50 68 click 1 mousemove --window WINDOW 345 34 click 1");
    ASSERT_TRUE(prints("click 2"));

    program->signal(SIGTERM);
    EXPECT_EQ(program->wait(), 0);
    // The exact text shows that neither the right click nor the one in the bar was counted.
    EXPECT_EQ(printed(), "ready after 0 clicks\nclick 1\nclick 2\n");
    // The same data folder is used again, so the count must have outlived the SIGTERM.
    ASSERT_NO_FATAL_FAILURE(startProbe());
    EXPECT_THAT(printed(), HasSubstr("ready after 2 clicks"));
}

TEST_F(RealWindow, ADragComesInShortStepsAndLeavesTheWindowAndTheWheelScrolls) {
    ASSERT_NO_FATAL_FAILURE(startProbe());
    // The second mousemove has no --window and so takes screen coordinates. The pointer jumps
    // there at once, yet the probe must see no step above 20 units.
    xdotool("windowfocus WINDOW mousemove --window WINDOW 10 200 mousedown 1 sleep 0.2 mousemove 990 300 mouseup 1");
    EXPECT_TRUE(prints("released outside"));
    EXPECT_THAT(printed(), Not(HasSubstr("leap")));

    xdotool("mousemove --window WINDOW 160 500 click 5");
    EXPECT_TRUE(prints("scrolled down"));
}

TEST_F(RealWindow, MinimisingIsGoingToTheBackground) {
    ASSERT_NO_FATAL_FAILURE(startProbe());
    xdotool("windowunmap --sync WINDOW");
    ASSERT_TRUE(prints("background"));
    xdotool("windowmap --sync WINDOW");
    ASSERT_TRUE(prints("foreground"));
    xdotool("windowunmap --sync WINDOW");
    // The first "background" is still in the output, so only the pair proves the second one.
    ASSERT_TRUE(prints("foreground\nbackground"));

    program->signal(SIGINT);
    EXPECT_EQ(program->wait(), 0);
    EXPECT_EQ(printed(), "ready after 0 clicks\nbackground\nforeground\nbackground\n");
}

TEST_F(RealWindow, WhatCannotRunEndsWithOneClearLine) {
    const std::string data = folder / "data";
    const std::string lonelyCopy = folder / "window-probe";
    std::filesystem::copy(probe, lonelyCopy);
    // A plain file, so that no folder can be made beneath it.
    writeFile(folder / "file", "");

    const std::pair<std::vector<std::string>, const char*> cases[]{
        {{game, "--fast"}, "--fast"},
        {{game, "--size", "640x"}, "expected WxH"},
        {{game, "--size", "0x0"}, "expected WxH"},
        {{game, "--data-dir", folder / "file/data"}, "cannot write to"},
        {{"env", "-u", "DISPLAY", "WAYLAND_DISPLAY=none", "XDG_RUNTIME_DIR=" + data, game, "--data-dir", data},
         "no display"},
        {{"env", "SDL_VIDEODRIVER=dummy", game, "--data-dir", data}, "no OpenGL ES 2"},
        {{lonelyCopy, "--data-dir", data}, "no package"},
        {{"env", "PROBE_REFUSES=1", probe, "--data-dir", data}, "could not start"},
    };
    for (const auto& [command, complaint] : cases) {
        const auto [status, printed] = runToEnd(command);
        // Rules out success as well as other statuses.
        EXPECT_THAT(status, testing::AnyOf(1, 2)) << complaint;
        EXPECT_THAT(printed, HasSubstr(complaint));
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    }
}

}  // namespace
}  // namespace dunmarrow
