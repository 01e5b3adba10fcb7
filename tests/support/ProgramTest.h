/// A fixture for tests that start one of the project's programs, with a temporary folder of the test's own, so that
/// whatever the program leaves behind shows.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "drive/TemporaryFolder.h"
#include "support/Process.h"

namespace dunmarrow {

class ProgramTest : public testing::Test {
protected:
    ProgramTest();

    /// What it prints goes to `printed()`, and what it leaves in its temporary folder shows in `leftovers()`.
    Process start(const std::vector<std::string>& command, std::vector<std::string> environment = {});
    std::string printed() const { return readFile(folder_ / "printed"); }
    std::vector<std::string> leftovers() const;
    /// For the test's own files, apart from the program's temporary folder.
    const drive::TemporaryFolder& folder() const { return folder_; }

private:
    const drive::TemporaryFolder folder_;
    const std::string temporary_ = folder_ / "temporary";
};

}  // namespace dunmarrow
