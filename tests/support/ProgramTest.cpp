#include "support/ProgramTest.h"

#include <filesystem>

namespace dunmarrow {

ProgramTest::ProgramTest() {
    std::filesystem::create_directory(temporary_);
}

Process ProgramTest::start(const std::vector<std::string>& command, std::vector<std::string> environment) {
    environment.push_back("TMPDIR=" + temporary_);
    // Here already, lest what the last one printed be taken for this one's.
    std::filesystem::remove(folder_ / "printed");
    return Process(command, folder_ / "printed", environment);
}

std::vector<std::string> ProgramTest::leftovers() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(temporary_)) {
        names.push_back(entry.path().filename());
    }
    return names;
}

}  // namespace dunmarrow
