/*
 * Tests the script driver at two levels. The `Driver` tests run scripts inside the test's own
 * scene, where they can place nodes, schedule actions and compare the game's state with what the
 * script prints or complains of. The others run the driver as a separate process and look at its
 * exit status, its output and the folders it leaves, including when a signal reaches it in the
 * middle of a wait.
 */
#include <csignal>
#include <cstring>
#include <iterator>
#include <sstream>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Clock.h"
#include "engine/services/Device.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/Ui.h"
#include "game/state/GameManager.h"
#include "support/Device.h"
#include "support/Eventually.h"
#include "support/Process.h"
#include "support/ProgramTest.h"

namespace dunmarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Driver : public SceneTest {
protected:
    // All these buttons show the same picture, so a script cannot tell them apart by name; the
    // name recorded on a click tells which one was hit, and in what order.
    Button* addButton(Vec2 position, const std::string& name) {
        return place(makeButton("btn_close", [this, name] { clicked.push_back(name); }), scene(), Anchor::Middle,
                     position);
    }
    Label* addLabel(const std::string& text, Vec2 position, Node* parent) {
        return place(makeLabel(text, 20), parent, Anchor::Middle, position);
    }
    // Only a `drive::Failure` becomes text; any other exception ends the test. A script that
    // succeeds gives "no failure", which matches none of the expected complaints.
    std::string failureOf(const std::string& script) {
        try {
            drive(script);
        } catch (const drive::Failure& failure) {
            return failure.what();
        }
        return "no failure";
    }

    std::vector<std::string> clicked;
};

TEST_F(Driver, CountsAndTapsOnlyTheButtonsThatAPlayerCouldReach) {
    // Added before the touch blocker and so beneath it, while the buttons added later lie above
    // it.
    addButton({100, 900}, "blocked");
    addTouchBlocker(scene());
    addButton({100, 200}, "low");
    addButton({100, 600}, "high");
    addButton({100, 800}, "disabled")->setEnabled(false);
    addButton({100, 2000}, "off the screen");

    EXPECT_THAT(drive("buttons"), HasSubstr("btn_close_off.png 100 600\n"));
    // Buttons of one picture are numbered from the top of the screen down, not in the order they
    // were added: 1 is "high" at 600 and 2 is "low" at 200. The covered, disabled and off-screen
    // ones take no number, so there is no third.
    drive("tap btn_close_off.png\n tap btn_close_off.png 2  # the lower one\n tap 100 600");
    EXPECT_THAT(clicked, ElementsAre("high", "low", "high"));
    EXPECT_THAT(failureOf("tap btn_close_off.png 3"), HasSubstr("only 2"));
}

TEST_F(Driver, ReadsOnlyTheTextsThatAPlayerCouldSee) {
    // The `#` needs quotes in a script, where it would otherwise start a comment. The line break
    // matches a space in `until text` and is printed as `\n`, which keeps each text on one line.
    addLabel("low #1\nline", {100, 100}, scene());
    addLabel("hidden", {100, 100}, scene())->setVisible(false);
    addLabel("off the screen", {-500, 100}, scene());
    addLabel("scrolled away", {100, 500}, show(make<ScrollView>(Size{200, 200}))->getInnerContainer());
    Node* faded = show(make<Node>());
    faded->setCascadeOpacityEnabled(true);
    faded->setOpacity(0);
    addLabel("faded", {100, 100}, faded);
    Label* typed = addLabel("typed", {100, 900}, scene());
    // The label itself stays transparent and only its first letter turns opaque after five
    // seconds, so a text has to count as visible by its letters too.
    typed->setOpacity(0);
    typed->run(after(5, [typed] { typed->getLetter(0)->setOpacity(255); }));

    // The text sought is there from the start, so this ends before the five seconds are up and
    // "typed" is not yet listed. The next script waits for it, and it then comes first because it
    // stands higher.
    EXPECT_EQ(drive("until text \"#1 line\"\ntexts"), "low #1\\nline");
    EXPECT_EQ(drive("until text typed\ntexts"), "typed\nlow #1\\nline");
}

TEST_F(Driver, TheWallClockRunsInTheBackgroundAndTheGameDoesNot) {
    const std::int64_t start = unixTime();
    scene()->run(after(5, [] { playSound("menu_btn_click"); }));
    // The wall clock moves by 10 + 100 + 4 = 114 seconds, the game only by the 4 in the
    // foreground, which is short of the 5 that the sound needs. Two more make 6, and it plays.
    EXPECT_EQ(drive("background\nwait 10\nclock 100\nforeground\nwait 4\nsounds"), "");
    EXPECT_EQ(unixTime(), start + 114);
    EXPECT_EQ(drive("wait 2\nsounds"), "sounds/menu_btn_click.ogg");
}

TEST_F(Driver, NamesTheLineThatCannotBeDone) {
    const std::pair<const char*, const char*> cases[]{
        {"\n# a comment\njump 3", "script:3: jump 3: unknown command"},
        {"wait", "usage: wait SECONDS"},
        {"wait 1 2", "usage"},
        {"wait 1s", "no number"},
        {"wait -1", "no length of time"},
        {"until text \"open", "not closed"},
        {"until text never", "in vain"},
        {"until scene cellar", "no such scene"},
        {"release", "not down"},
        {"foreground", "not in the background"},
        {"shot /no/such/folder/a.png", "cannot write"},
    };
    for (const auto& [script, complaint] : cases) {
        EXPECT_THAT(failureOf(script), HasSubstr(complaint));
    }
}

TEST_F(Driver, PlaysOnForAPictureAtMostAsLongAsItWaitsForOne) {
    // The game gets somewhere every second for five minutes, so the bot does not give up for want of progress.
    GameManager* game = GameManager::getInstance();
    // A play that ended only when progress stopped would leave the floor some 300 higher; the
    // limit on waiting for a picture has to end it well before that.
    scene()->run(repeat(after(1, [game] { game->setCurrentFloor(game->getCurrentFloor() + 1); }), 300));
    EXPECT_THAT(failureOf("wait 1\nplay until txt_stage_clear.png"),
                HasSubstr("script:2: play until txt_stage_clear.png: waited in vain for that picture"));
    EXPECT_LT(game->getCurrentFloor(), 130);
}

TEST_F(Driver, ObjectsToContentThatThePackageLacks) {
    const std::pair<std::function<void()>, const char*> cases[]{
        {[] { Sprite::fromFrame("nothing.png"); }, "missing picture \"nothing.png\""},
        {[] { playSound("hush"); }, "missing sound \"hush\""},
        {[] { localized("NO_KEY"); }, "missing string key \"NO_KEY\""},
        {[] { makeLabel("\U0001F409", 20); }, "missing glyph"},
        {[] { makeText(R"({tag="y"}open)", 20); }, "bad markup"},
    };
    for (const auto& [ask, complaint] : cases) {
        // The request runs as an action of the scene, during the step that `wait 1` takes, so the
        // complaint has to come out through the driver as a failure of that line.
        scene()->run(call(ask));
        EXPECT_THAT(failureOf("wait 1"), HasSubstr(complaint));
    }
}

TEST(DriverProcess, AnArmedKillComesRightAfterItsCommit) {
    Device device;
    // Setting A to 2 again changes nothing and is no commit. The commits after arming are
    // therefore A=2 and A=3; the kill follows the second, and A=4 is never set. Were the repeat
    // counted, A would be left at 2.
    device.drive("set A 1\nkill after-commits 2\nset A 2\nset A 2\nset A 3\nset A 4");
    EXPECT_TRUE(device.wasKilled());
    EXPECT_EQ(device.drive("get A"), "A=3");
    EXPECT_FALSE(device.wasKilled());
}

TEST(DriverProcess, EndsWithStatusOneOnAFailureAndZeroOnAKill) {
    const drive::TemporaryFolder folder;
    const auto run = [&](const std::string& script) {
        writeFile(folder / "a.drive", script);
        return runToEnd({DUNMARROW_PROGRAMS "/dunmarrow-drive", folder / "a.drive"});
    };
    // The kill ends the script, so the unknown command after it is never reached and the status
    // stays 0.
    const Outcome killed = run("set A \"b c\"\nlaunch\nget A\nkill\nnonsense");
    EXPECT_EQ(killed.status, 0);
    EXPECT_EQ(killed.printed, "A=b c\n");

    // The value set by the run before is gone, so A prints as empty. Reading a value works without
    // a launched game; waiting does not.
    const Outcome failed = run("get A\nwait 1");
    EXPECT_EQ(failed.status, 1);
    EXPECT_THAT(failed.printed,
                HasSubstr("A=\ndunmarrow-drive: " + folder / "a.drive:2: wait 1: launch the game first"));
    EXPECT_EQ(runToEnd({DUNMARROW_PROGRAMS "/dunmarrow-drive", folder.path()}).status, 1);
}

/// The fields of its main thread's status that follow its program's name, which is in brackets: its state first.
std::vector<std::string> statusOf(pid_t process) {
    const std::string id = std::to_string(process);
    // The file under `task` gives the times of the main thread alone; the one directly under the
    // process adds up all its threads.
    const std::string status = readFile("/proc/" + id + "/task/" + id + "/stat");
    // The name may itself contain a bracket and a space, so the last ") " ends it: "7 (a) b) S 1"
    // gives "S" and "1".
    const auto nameEnd = status.rfind(") ");
    if (nameEnd == std::string::npos) return {};
    std::istringstream fields(status.substr(nameEnd + 2));
    return {std::istream_iterator<std::string>(fields), std::istream_iterator<std::string>()};
}

/// Whether it sleeps, as the driver does only while it waits to read.
bool sleeps(pid_t process) {
    const auto status = statusOf(process);
    return !status.empty() && status[0] == "S";
}

/// The processor time that its main thread has taken, in seconds.
double busySeconds(pid_t process) {
    // The state, field 3 of the file, has index 0 here, so the times in fields 14 and 15 have 11
    // and 12.
    constexpr std::size_t userTime = 11, systemTime = 12;
    const auto status = statusOf(process);
    if (status.size() <= systemTime) return 0;
    return static_cast<double>(std::stoll(status[userTime]) + std::stoll(status[systemTime])) / sysconf(_SC_CLK_TCK);
}

/// Where the driver reads its script from. A pipe stays open, so that the driver waits for more.
enum class From { File, PipedInput, NamedPipe };

// A moment at which the signal is to arrive. The last line of the script, or the lack of a further
// one in a pipe, decides what the driver is then waiting for.
struct Waiting {
    const char* name;
    int signal;
    std::string script;
    From from = From::File;
};

// GoogleTest finds this by the type's namespace and shows the name with the case instead of the
// bytes of the struct.
void PrintTo(const Waiting& waiting, std::ostream* out) {
    *out << waiting.name;
}

class SignalledDriver : public ProgramTest, public testing::WithParamInterface<Waiting> {};

TEST_P(SignalledDriver, EndsAsTheSignalWouldAndTakesItsFolderAlong) {
    const auto& [name, signal, script, from] = GetParam();
    const std::string driver = DUNMARROW_PROGRAMS "/dunmarrow-drive";
    const std::string source = folder() / "script";
    int pipe = -1;
    if (from == From::File) {
        writeFile(source, script);
    } else {
        mkfifo(source.c_str(), S_IRUSR | S_IWUSR);
        // Read and write, so that it opens at once.
        pipe = open(source.c_str(), O_RDWR | O_CLOEXEC);
        // The script is written before the driver starts. The pipe holds it because this end stays
        // open, and for the same reason the driver meets no end of file after the last line.
        ASSERT_EQ(write(pipe, script.data(), script.size()), std::ssize(script)) << std::strerror(errno);
    }
    // `exec` puts the driver in the place of the shell, so the id of `run` is the driver's own for
    // the signal and for the reads from /proc.
    Process run =
        start(from == From::PipedInput ? std::vector<std::string>{"sh", "-c", "exec \"$0\" <\"$1\"", driver, source}
                                       : std::vector<std::string>{driver, source});
    // What the script prints comes once the game has launched, in the folder that the driver made.
    ASSERT_TRUE(eventually([&] { return !printed().empty(); }));
    ASSERT_THAT(leftovers(), SizeIs(1)) << printed();
    if (from == From::File) {
        // The lines after the one that printed take next to no time of their own, so half a second of its time later
        // it is in the last one.
        const double printedAt = busySeconds(run.id());
        ASSERT_TRUE(eventually([&] { return busySeconds(run.id()) > printedAt + 0.5; }));
    } else {
        // A driver that still has lines to carry out is running; once it sleeps, it has read all
        // that the pipe held.
        ASSERT_TRUE(eventually([&] { return sleeps(run.id()); }));
    }
    run.signal(signal);
    // The status follows the shell's custom for a death by signal: 143 for SIGTERM, 130 for
    // SIGINT.
    EXPECT_EQ(run.waitAtMost(10), 128 + signal) << printed();
    EXPECT_THAT(leftovers(), IsEmpty());
    close(pipe);
}

// Each script prints through `scene`, which the test waits for before it looks for the folder.
// Those from a file then end in a line that goes on far longer than the test needs to send its
// signal.
INSTANTIATE_TEST_SUITE_P(
    , SignalledDriver,
    testing::Values(Waiting{"in a long play", SIGTERM, "profile champion\nlaunch\nscene\nplay 81\n"},
                    Waiting{"in a long play on SIGINT", SIGINT, "profile champion\nlaunch\nscene\nplay 81\n"},
                    // There no step of the game is taken.
                    Waiting{"in the background", SIGTERM, "launch\nscene\nbackground\nwait 1000000000\n"},
                    Waiting{"for the next line", SIGTERM, "launch\nscene\n", From::PipedInput},
                    Waiting{"for the next line of a named pipe", SIGTERM, "launch\nscene\n", From::NamedPipe}));

}  // namespace
}  // namespace dunmarrow
