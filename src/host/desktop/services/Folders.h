/// Where the package lies and where the player's files go.
#pragma once

#include <string>

namespace dunmarrow::desktop {

/// The package beside the program, or where installing puts it. Throws `Fatal` when there is none.
std::string findPackage();

/// The folder of the saved game, which one running copy of the game has to itself.
class DataFolder {
public:
    /// Makes the folder, the user's usual one for an empty path. Throws `Fatal` when it is unwritable or in use.
    explicit DataFolder(const std::string& path);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

    const std::string& path() const { return path_; }

private:
    std::string path_;
    /// The lock is on the folder itself, so it needs no disk space and ends with the process, however that ends.
    int lock_ = -1;
};

}  // namespace dunmarrow::desktop
