#include <filesystem>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "support/ProgramTest.h"

namespace dunmarrow {
namespace {

namespace fs = std::filesystem;

/// What `cmake --install` leaves of one install.
struct Install {
    std::string exec = "no Exec line";
    /// The lines of the build's install_manifest.txt, which each install writes anew.
    std::vector<std::string> manifest;
    /// The one of them that names the menu entry.
    std::string menuEntry = "not listed";
};

/// The game as `cmake --install` lays it out, from the tests' own build.
class Installed : public ProgramTest {
protected:
    /// The game installed under `prefix`, staged in `destination` unless that is empty.
    Install under(const std::string& prefix, const std::string& destination) {
        Process install =
            start({DUNMARROW_CMAKE, "--install", DUNMARROW_PROGRAMS, "--prefix", prefix}, {"DESTDIR=" + destination});
        EXPECT_EQ(install.wait(), 0) << printed();
        EXPECT_TRUE(fs::exists(destination + prefix + "/bin/dunmarrow"));
        Install result;
        std::istringstream entry(readFile(destination + prefix + "/share/applications/dunmarrow.desktop"));
        for (std::string line; std::getline(entry, line);) {
            if (line.starts_with("Exec=")) result.exec = line;
        }
        std::istringstream manifest(readFile(DUNMARROW_PROGRAMS "/install_manifest.txt"));
        for (std::string line; std::getline(manifest, line);) {
            result.manifest.push_back(line);
            if (line.ends_with("/dunmarrow.desktop")) result.menuEntry = line;
        }
        return result;
    }
};

// The manifest is checked here too: there is one in the build, which two tests that install would both write.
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
        SCOPED_TRACE(prefix);
        const Install install = under(prefix, destination);

        EXPECT_EQ(install.exec, exec);
        // Listed where each file will be in the end, as if DESTDIR had not staged it.
        for (const std::string& file : install.manifest) {
            EXPECT_TRUE(file.starts_with(prefix + "/")) << file;
        }
        EXPECT_EQ(install.menuEntry, prefix + "/share/applications/dunmarrow.desktop");
    }
}

}  // namespace
}  // namespace dunmarrow
