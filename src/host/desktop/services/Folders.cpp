/*
 * Finds the package by looking for an artworks folder in two places, and claims the data folder
 * for one process. The claim is an flock on a descriptor that the constructor opens and the
 * destructor closes, so it lasts as long as the object.
 */
#include "host/desktop/services/Folders.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "host/desktop/Fatal.h"
#include "host/desktop/Owned.h"

namespace dunmarrow::desktop {
namespace {

namespace fs = std::filesystem;

std::string usualDataFolder() {
    const Owned<char, SDL_free> path(SDL_GetPrefPath(nullptr, "dunmarrow"));
    if (!path) throw Fatal(std::string("cannot make a folder for the saved game: ") + SDL_GetError());
    // SDL ends the path with a separator, and parent_path drops just that: /home/a/dunmarrow/
    // becomes /home/a/dunmarrow.
    return fs::path(path.get()).parent_path();
}

}  // namespace

std::string findPackage() {
    const Owned<char, SDL_free> base(SDL_GetBasePath());
    const fs::path programFolder = base ? base.get() : ".";
    for (const char* place : {"package", DUNMARROW_INSTALLED_PACKAGE}) {
        const fs::path package = (programFolder / place).lexically_normal();
        std::error_code error;
        if (fs::is_directory(package / "artworks", error)) return package;
    }
    throw Fatal("the game's pictures and sounds are missing: no package in " + programFolder.string());
}

DataFolder::DataFolder(const std::string& path)
    : path_(path.empty() ? usualDataFolder() : fs::absolute(path).string()) {
    const auto unwritable = [this](const std::string& why) { return Fatal("cannot write to " + path_ + ": " + why); };

    std::error_code error;
    fs::create_directories(path_, error);
    if (error) throw unwritable(error.message());
    // A folder that already exists is no error above, whatever its mode, so the right to make
    // files in it is checked apart.
    if (access(path_.c_str(), W_OK | X_OK) != 0) throw unwritable(std::strerror(errno));

    lock_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ < 0) throw unwritable(std::strerror(errno));
    // Where a file system has no such locks, the store's own lock still keeps a second copy out.
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws gets no destructor call, so the descriptor must be closed
        // here.
        close(lock_);
        throw Fatal("the game is already running on " + path_);
    }
}

DataFolder::~DataFolder() {
    close(lock_);
}

}  // namespace dunmarrow::desktop
