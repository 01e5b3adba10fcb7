/*
 * Compares the stamp of each file's recipe with the one in the ledger, and makes the file only
 * when they differ or it is gone. New stamps are logged as files are written; finish then clears
 * out old files and rewrites the ledger.
 */
#include "core/Package.h"

#include <fstream>

#include "core/Error.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

/// Raise this when the same recipe is to give another result.
constexpr std::string_view bakeVersion = "1";

std::string stampOf(std::string_view recipe) {
    return hashOf(recipe).append(bakeVersion);
}

}  // namespace

Package::Package(Path folder, Path cacheFolder) : folder_(std::move(folder)), cacheFolder_(std::move(cacheFolder)) {
    // The ledger is a log in which a file's last line counts, so that it stays true when a bake is cut short.
    std::ifstream ledger(ledgerPath());
    // The name is the rest of the line, so it may contain spaces.
    for (std::string stamp, name; ledger >> stamp && std::getline(ledger >> std::ws, name);) {
        earlierStamps_[name] = stamp;
    }
    fs::create_directories(folder_);
}

void Package::add(const std::string& name, std::string_view recipe, const Maker& make) {
    const std::string stamp = stampOf(recipe);
    if (isCurrent(name, stamp)) return;
    // Runs outside the lock, so that other threads can go on meanwhile.
    const std::string bytes = make();
    const std::scoped_lock lock(mutex_);
    // The old file must go before its new stamp is logged. Cut short between these steps, the bake
    // leaves a missing file, which is made again, and not an old one that passes for new.
    fs::remove(folder_ / name);
    std::ofstream(ledgerPath(), std::ios::app) << stamp << ' ' << name << '\n';
    writeFile(folder_ / name, bytes);
    ++filesWritten_;
}

void Package::add(const std::string& name, const std::string& bytes) {
    add(name, bytes, [&] { return bytes; });
}

void Package::link(const std::string& name, const std::string& target) {
    if (isCurrent(name, stampOf(target))) return;
    const Path path = folder_ / name;
    fs::create_directories(path.parent_path());
    fs::remove(path);
    // A link "a/b/c" to "a/d" holds "../d".
    fs::create_symlink(Path(target).lexically_relative(Path(name).parent_path()), path);
}

std::string Package::cached(std::string_view recipe, const Maker& make) {
    const Path path = cacheFolder_ / stampOf(recipe);
    if (fs::exists(path)) return readFile(path);
    // Two threads may both make the same recipe; writeFile swaps in complete files, so either
    // result will do.
    std::string bytes = make();
    writeFile(path, bytes);
    ++cacheMisses_;
    return bytes;
}

// Call it after all work is done: any name not added by then is deleted.
void Package::finish() {
    for (const auto& [name, stamp] : earlierStamps_) {
        if (!stamps_.contains(name)) fs::remove(folder_ / name);
    }
    std::string ledger;
    for (const auto& [name, stamp] : stamps_) {
        ledger += stamp + ' ' + name + '\n';
    }
    writeFile(ledgerPath(), ledger);
}

Path Package::ledgerPath() const {
    // Gives "out/game.ledger" for both "out/game" and "out/game/", beside the folder and not in
    // it.
    return (folder_ / "").parent_path().concat(".ledger");
}

// Also records the stamp, so it may be called only once for each name.
bool Package::isCurrent(const std::string& name, const std::string& stamp) {
    const std::scoped_lock lock(mutex_);
    if (!stamps_.emplace(name, stamp).second) throw Error(name, "is added to the package twice");
    const auto earlier = earlierStamps_.find(name);
    return earlier != earlierStamps_.end() && earlier->second == stamp && fs::exists(folder_ / name);
}

}  // namespace bake
