#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "support/ProgramTest.h"

namespace dunmarrow {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// Who runs the set-up: the `id` and `sudo` that it finds.
struct User {
    const char* name;
    const char* id;
    /// Empty for none on the PATH before the system's own.
    const char* sudo;
};

const User root{"root", "echo 0", ""};
const User sudoer{"a user with sudo", "echo 1000", R"(case $1 in -n) shift ;; -p) shift 2 ;; esac; exec "$@")"};
/// One who has not given the password lately: sudo prints its prompt, here where the test sees it, and is given it.
const User asked{"a user whom sudo asks for the password", "echo 1000",
                 R"([ "$1" != -n ] || exit 1; [ "$1" != -p ] || { echo "$2"; shift 2; }; exec "$@")"};
/// Without rights, or after three wrong passwords.
const User refused{"a user whom sudo refuses", "echo 1000", R"(if [ "$1" = -n ]; then
    echo 'sudo: a password is required'
else
    echo 'sudo: 3 incorrect password attempts'
fi >&2
exit 1)"};

/// A few of the lines that come through apt-get from dpkg, debconf and perl for one new package.
const char* const installs = R"([ "$1" = install ] || exit 0
echo 'perl: warning: Setting locale failed.' >&2
echo 'debconf: delaying package configuration, since apt-utils is not installed' >&2
for step in Selecting Preparing Unpacking Setting Processing; do echo "$step sl ..."; done)";
const char* const cannotFindIt = R"([ "$1" = update ] || { echo 'E: Unable to locate package sl' >&2; exit 100; })";

/// A copy of the set-up in a game folder of its own, with apt-get, dpkg-query, id and sudo played by scripts ahead on
/// the PATH, so that it needs no network and no root, and installs nothing. Of its packages, sl is for ./play.
class InstallPackages : public ProgramTest {
protected:
    InstallPackages() {
        fs::create_directories(game / "tools/setup");
        fs::copy_file(DUNMARROW_SETUP "/install-packages", game / "tools/setup/install-packages");
        writeFile(game / "tools/setup/packages.txt", "# The packages\n\nsl\n\n[check]\ncowsay\n");
        fs::create_directory(fakes);
        fake("dpkg-query", "exit 1");
    }

    /// The set-up runs in a session of its own, so that it does the same whether or not the tests run on a terminal. It
    /// has a terminal of its own, where sudo could ask for a password, unless `onATerminal` is false, as under CI.
    Outcome play(const User& user, const std::string& aptGet, bool onATerminal = true) {
        fake("id", user.id);
        if (*user.sudo) fake("sudo", user.sudo);
        fake("apt-get", "echo \"apt-get $*\" >>'" + folder() / "apt-get-ran" + "'\n" + aptGet);
        const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
        EXPECT_TRUE(terminal >= 0 && grantpt(terminal) == 0 && unlockpt(terminal) == 0);
        Process session([&] {
            setsid();
            // The first terminal that a session opens is its own, as /dev/tty, for as long as this side stays open.
            if (onATerminal) close(open(ptsname(terminal), O_RDWR));
            std::_Exit(start({game / "tools/setup/install-packages", "play"},
                             {"PATH=" + fakes.string() + ":" + std::getenv("PATH")})
                           .wait());
        });
        const int status = session.wait();
        close(terminal);
        return {status, printed()};
    }

    const fs::path game = folder() / "game";
    const fs::path log = game / "build/install-packages.log";

private:
    void fake(const std::string& name, const std::string& body) const {
        writeFile(fakes / name, "#!/bin/sh\n" + body + "\n");
        fs::permissions(fakes / name, fs::perms::owner_all);
    }

    const fs::path fakes = folder() / "fakes";
};

TEST_F(InstallPackages, NamesWhatItInstallsAndKeepsAllThatAptGetPrintsInALog) {
    for (const User& user : {root, sudoer}) {
        SCOPED_TRACE(user.name);
        const Outcome outcome = play(user, installs);

        EXPECT_EQ(outcome.status, 0);
        EXPECT_LE(std::ranges::count(outcome.printed, '\n'), 3) << outcome.printed;
        EXPECT_THAT(outcome.printed, HasSubstr("sl"));
        EXPECT_THAT(outcome.printed, HasSubstr(log.string()));
        EXPECT_THAT(readFile(log), HasSubstr("perl: warning"));
        EXPECT_THAT(readFile(log), HasSubstr("Processing sl ..."));
    }
}

TEST_F(InstallPackages, ShowsAptGetsMessageWhenItFailsAndAsksNoRootToBeRoot) {
    for (const User& user : {root, sudoer}) {
        SCOPED_TRACE(user.name);
        const Outcome outcome = play(user, cannotFindIt);

        EXPECT_NE(outcome.status, 0);
        EXPECT_THAT(outcome.printed, HasSubstr("E: Unable to locate package sl\n"));
        EXPECT_THAT(outcome.printed, HasSubstr("missing: sl"));
        EXPECT_THAT(outcome.printed, HasSubstr(log.string()));
        EXPECT_THAT(outcome.printed, Not(HasSubstr("as root")));
    }
}

TEST_F(InstallPackages, TellsAUserWhatThePasswordIsForBeforeSudoAsksForIt) {
    const Outcome outcome = play(asked, installs);

    EXPECT_EQ(outcome.status, 0);
    // sudo puts the user's name for %p.
    EXPECT_THAT(outcome.printed, StartsWith("[sudo] password for %p, to install"));
    EXPECT_THAT(outcome.printed, HasSubstr("\nInstalling: sl ("));
}

TEST_F(InstallPackages, GivesAUserWhomSudoRefusesTheLineThatInstallsAsItWould) {
    // Where there is no terminal, sudo cannot ask for the password; where there is one, the user may not give it.
    for (const bool onATerminal : {false, true}) {
        SCOPED_TRACE(onATerminal ? "on a terminal" : "without one");
        const Outcome outcome = play(refused, installs, onATerminal);

        EXPECT_NE(outcome.status, 0);
        EXPECT_THAT(
            outcome.printed,
            HasSubstr("Please install these as root, then try again: apt-get install --no-install-recommends sl\n"));
        // Nor a log that is never written.
        EXPECT_THAT(outcome.printed, Not(HasSubstr("install-packages.log")));
        EXPECT_FALSE(fs::exists(game / "build"));
        EXPECT_FALSE(fs::exists(folder() / "apt-get-ran"));
    }
}

}  // namespace
}  // namespace dunmarrow
