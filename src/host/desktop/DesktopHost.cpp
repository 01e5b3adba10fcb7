/*
 * Answers the engine's questions about the machine and lends it the screen, fonts, store and
 * network in one bundle. Troubles with the saved game wait in the store until collected:
 * `tellOfStoreTroubles` gives each a line on stderr and a banner, while those left at destruction
 * get the line alone.
 */
#include "host/desktop/DesktopHost.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>

#include <SDL.h>
#include <malloc.h>
#include <unistd.h>

#include "framework/storage/DataManager.h"
#include "host/desktop/Notice.h"
#include "host/desktop/Owned.h"

namespace dunmarrow::desktop {
namespace {

void printLine(const std::string& tag, const std::string& line) {
    std::fprintf(stderr, "%s: %s\n", tag.c_str(), line.c_str());
}

/// SDL starts xdg-open for a link, and reports success even where there is no such program.
bool hasLinkOpener() {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "/usr/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (access((folder + "/xdg-open").c_str(), X_OK) == 0) return true;
    }
    return false;
}

}  // namespace

// Members are built in the order the header declares them, so `data_` has to stay ahead of
// `store_`, which opens on its path.
DesktopHost::DesktopHost(const Options& options)
    : package_(findPackage()),
      data_(options.dataFolder),
      store_(data_.path(), DataManager::isOwnStore),
      screen_(options.screen) {
    // Left to itself the allocator moves pictures onto the heap, where those that have gone leave holes for good.
    constexpr int smallestMappedBlock = 256 << 10;
    // Blocks from 262144 bytes up, such as 256 by 256 pixels of four bytes, get a mapping of their
    // own that returns to the system when freed. Setting the value also stops glibc from raising
    // it by itself.
    mallopt(M_MMAP_THRESHOLD, smallestMappedBlock);
}

DesktopHost::~DesktopHost() {
    for (const StoreTrouble& untold : store_.takeTroubles()) {
        printLine("dunmarrow", untold.detail);
    }
}

engine::Host DesktopHost::with(engine::AudioDevice& audio, engine::StoreFile& store) {
    return {*this, screen_, screen_.fonts(), audio, store, http_};
}

void DesktopHost::tellOfStoreTroubles() {
    for (const auto& [kind, detail] : store_.takeTroubles()) {
        printLine("dunmarrow", detail);
        showNotice(kind == StoreTrouble::SetAside ? "NOTICE_SAVE_SET_ASIDE" : "NOTICE_SAVE_FAILED");
    }
}

std::optional<engine::Size> DesktopHost::createView(const std::string& title,
                                                    const engine::ContextAttributes& attributes) {
    screen_.openWindow(title, attributes);
    return screen_.size();
}

std::string DesktopHost::locale() const {
    // Only the first, most preferred entry is used: "pt" with "BR" gives "pt_BR", "de" without a
    // country gives "de".
    const Owned<SDL_Locale, SDL_free> preferred(SDL_GetPreferredLocales());
    if (!preferred || !preferred->language) return "en";
    const std::string language = preferred->language;
    return preferred->country ? language + '_' + preferred->country : language;
}

std::int64_t DesktopHost::unixTime() const {
    return std::time(nullptr);
}

bool DesktopHost::openUrl(const std::string& url) {
    return isSafeToOpen(url) && hasLinkOpener() && SDL_OpenURL(url.c_str()) == 0;
}

/// For developers: a player sees none of it.
void DesktopHost::log(const std::string& tag, const std::string& line) {
    // Being set is what counts, so even a value of 0 turns the log on.
    if (std::getenv("DUNMARROW_LOG")) printLine(tag, line);
}

bool isSafeToOpen(std::string_view url) {
    constexpr std::array<std::string_view, 3> schemes{"http://", "https://", "mailto:"};
    return std::ranges::any_of(schemes, [url](auto scheme) { return url.starts_with(scheme) && url != scheme; }) &&
           std::ranges::none_of(url, [](unsigned char letter) { return letter < ' '; });
}

}  // namespace dunmarrow::desktop
