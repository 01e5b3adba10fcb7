/// Finds and reads the files of the package.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Files {
public:
    /// The most bytes of a file that is read whole: a frame list, a string table or the configuration. Our largest, the
    /// board's frame list, has 190 kB. A file that claims more is damaged and is not read at all, since a sparse one
    /// takes no disk and yet would take as much memory as it claims.
    static constexpr std::uintmax_t mostBytesRead = 16 << 20;

    Files(std::string packageFolder, std::string dataFolder);

    /// A folder of the package, searched after the package's root and the earlier ones.
    void addSearchPath(const std::string& folder);
    /// The full path of a name in the package; a full path stands for itself. Names that differ only by "./",
    /// "folder/../" or a doubled "/" give the same path.
    std::optional<std::string> find(const std::string& name);
    bool exists(const std::string& name) { return find(name).has_value(); }
    /// Empty when there is no such file, or when it is longer than `mostBytesRead`.
    std::string read(const std::string& name);

    /// The full path of a name in the player's data folder.
    std::string writablePath(const std::string& name) const { return dataFolder_ + '/' + name; }

private:
    std::vector<std::string> searchPaths_;
    std::string dataFolder_;
    std::unordered_map<std::string, std::string> found_;
};

Files& files();

}  // namespace engine
