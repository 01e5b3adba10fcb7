#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "support/ProgramTest.h"

namespace dunmarrow {
namespace {

namespace fs = std::filesystem;

/// The game as `cmake --install` lays it out, from the tests' own build.
class Installed : public ProgramTest {
protected:
    /// The Exec line of the menu entry installed under `prefix`, staged in `destination` unless that is empty.
    std::string execUnder(const std::string& prefix, const std::string& destination) {
        Process install =
            start({DUNMARROW_CMAKE, "--install", DUNMARROW_PROGRAMS, "--prefix", prefix}, {"DESTDIR=" + destination});
        EXPECT_EQ(install.wait(), 0) << printed();
        EXPECT_TRUE(fs::exists(destination + prefix + "/bin/dunmarrow"));
        std::istringstream entry(readFile(destination + prefix + "/share/applications/dunmarrow.desktop"));
        for (std::string line; std::getline(entry, line);) {
            if (line.starts_with("Exec=")) return line;
        }
        return "no Exec line";
    }
};

TEST_F(Installed, TheMenuEntryStartsTheInstalledProgramByItsPathUnderAnyPrefix) {
    const std::string home = folder() / "home/.local";
    const std::string staged = folder() / "staged";
    const struct {
        std::string prefix;
        std::string destination;
        std::string exec;
    } cases[] = {
        {home, "", "Exec=" + home + "/bin/dunmarrow"},
        // A path with reserved characters is quoted, and its dollar takes a backslash that is itself escaped.
        {"/opt/Our games/it's $5", staged, R"(Exec="/opt/Our games/it's \\$5/bin/dunmarrow")"},
        // Exec gives a percent sign a meaning of its own, unless it is doubled.
        {"/opt/100%", staged, "Exec=/opt/100%%/bin/dunmarrow"},
    };
    for (const auto& [prefix, destination, exec] : cases) {
        EXPECT_EQ(execUnder(prefix, destination), exec);
    }
}

}  // namespace
}  // namespace dunmarrow
