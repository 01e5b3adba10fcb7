/*
 * Creates a uniquely named folder under the system's temporary path and deletes it with the
 * object.
 */
#include "drive/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

#include "host/desktop/Fatal.h"

namespace dunmarrow::drive {

TemporaryFolder::TemporaryFolder() {
    std::error_code error;
    path_ = std::filesystem::temp_directory_path(error) / "dunmarrow-XXXXXX";
    // mkdtemp replaces the X's inside path_ itself, which then holds the real name.
    if (error || !mkdtemp(path_.data())) throw desktop::Fatal("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps remove_all from throwing out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace dunmarrow::drive
