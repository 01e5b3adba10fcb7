/// Whole-file reading and writing, and the hash by which the bake knows what has changed.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

std::string readFile(const Path& path);

/// Makes the folders on the way. A reader sees the old file or the new one, never half of it.
void writeFile(const Path& path, std::string_view bytes);

/// Every file with this extension below the folder, sorted. A missing folder holds none.
std::vector<Path> findFiles(const Path& folder, std::string_view extension);

/// Sixteen hexadecimal digits.
std::string hashOf(std::string_view bytes);

}  // namespace bake
