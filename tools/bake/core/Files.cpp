/*
 * Reads and writes files whole, lists them in a fixed order and hashes their bytes. Faults in
 * reading or writing end the bake with the path in front.
 */
#include "core/Files.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

#include <unistd.h>

#include "core/Error.h"

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const Path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Error(path, "cannot be read");
    std::string bytes(fs::file_size(path), '\0');
    file.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

void writeFile(const Path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    // The draft lies beside its target because a rename replaces a file in one step only within a
    // file system. The thread's id keeps drafts of parallel writers apart.
    const Path draft = path.string() + ".draft" + std::to_string(gettid());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the rest, so a full disk shows up in the check below, before the old file is
    // replaced.
    file.close();
    if (!file) throw Error(path, "cannot be written");
    fs::rename(draft, path);
}

std::vector<Path> findFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directories are listed in no particular order.
    std::ranges::sort(files);
    return files;
}

std::string hashOf(std::string_view bytes) {
    // This is 64-bit FNV-1a; the product is meant to wrap around.
    constexpr std::uint64_t fnvOffset = 0xcbf29ce484222325;
    constexpr std::uint64_t fnvPrime = 0x100000001b3;
    std::uint64_t hash = fnvOffset;
    for (const unsigned char byte : bytes) {
        hash = (hash ^ byte) * fnvPrime;
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

}  // namespace bake
