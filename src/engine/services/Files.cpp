#include "engine/services/Files.h"

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

/// Without ".", "folder/.." or a doubled slash, so that one file has one path, unless a link makes ".." lead elsewhere.
std::string plainest(const std::filesystem::path& path) {
    const std::filesystem::path plain = path.lexically_normal();
    std::error_code ignored;
    // By their spelling: as paths "a//b" and "a/b" are equal, having the same parts.
    return plain.native() != path.native() && std::filesystem::equivalent(path, plain, ignored) ? plain.string()
                                                                                                : path.string();
}

}  // namespace

Files::Files(std::string packageFolder, std::string dataFolder)
    : searchPaths_{std::move(packageFolder)}, dataFolder_(std::move(dataFolder)) {}

void Files::addSearchPath(const std::string& folder) {
    searchPaths_.push_back(searchPaths_.front() + '/' + folder);
}

std::optional<std::string> Files::find(const std::string& name) {
    if (const auto known = found_.find(name); known != found_.end()) return known->second;
    for (const std::string& folder : searchPaths_) {
        const std::filesystem::path path = std::filesystem::path(folder) / name;
        std::error_code ignored;
        if (std::filesystem::is_regular_file(path, ignored)) return found_[name] = plainest(path);
    }
    return std::nullopt;
}

std::string Files::read(const std::string& name) {
    const auto path = find(name);
    if (!path) return {};
    std::error_code error;
    const std::uintmax_t length = std::filesystem::file_size(*path, error);
    if (error || length > mostBytesRead) return {};
    // No more than was measured, should the file have grown since.
    std::string bytes(length, '\0');
    std::ifstream file(*path, std::ios::binary);
    file.read(bytes.data(), static_cast<std::streamsize>(length));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

}  // namespace engine
