/// The Linux desktop as the engine's host: the game's folders, its screen, its store and its way to the network.
#pragma once

#include "engine/host/Host.h"
#include "host/desktop/Options.h"
#include "host/desktop/graphics/Screen.h"
#include "host/desktop/services/CurlTransport.h"
#include "host/desktop/services/Folders.h"
#include "host/desktop/services/SqliteStore.h"

namespace dunmarrow::desktop {

class DesktopHost : public engine::System {
public:
    /// Throws `Fatal` without a package, or without a data folder to itself.
    explicit DesktopHost(const Options& options);
    ~DesktopHost() override;

    engine::Host with(engine::AudioDevice& audio, engine::StoreFile& store);
    Screen& screen() { return screen_; }
    SqliteStore& storeFile() { return store_; }
    /// Shows the player what has gone wrong with the saved game since the last call.
    void tellOfStoreTroubles();

    /// Throws `Fatal` without OpenGL ES.
    std::optional<engine::Size> createView(const std::string& title,
                                           const engine::ContextAttributes& attributes) override;
    std::string packageFolder() const override { return package_; }
    std::string dataFolder() const override { return data_.path(); }
    std::string locale() const override;
    std::int64_t unixTime() const override;
    bool openUrl(const std::string& url) override;
    void log(const std::string& tag, const std::string& line) override;

private:
    std::string package_;
    DataFolder data_;
    SqliteStore store_;
    Screen screen_;
    CurlTransport http_;
};

/// Only web and mail addresses are handed to the desktop, which would also run a file or a custom scheme.
bool isSafeToOpen(std::string_view url);

}  // namespace dunmarrow::desktop
