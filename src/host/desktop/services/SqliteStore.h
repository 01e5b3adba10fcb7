/// The saved game on disk: one SQLite table of texts, written a transaction at a time.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/host/Host.h"

namespace dunmarrow::desktop {

/// Something that the player should hear of.
struct StoreTrouble {
    enum Kind { SetAside, CannotSave };

    Kind kind;
    std::string detail;
};

class SqliteStore : public engine::StoreFile {
public:
    /// Whether the values of a sound file are the game's own, and not those of a build with another key.
    using OwnValues = std::function<bool(const Values&)>;

    /// Throws `Fatal` when the file, or its log, may not be read and written.
    explicit SqliteStore(const std::string& folder, OwnValues isOwn = {});
    ~SqliteStore() override;

    /// Sets a damaged or foreign file aside and starts anew. Throws `Fatal` when the fault may pass, or the file cannot
    /// be moved.
    Values load() override;
    /// A commit that finds no room folds the log into the file and is tried once more, so that a save that fits is
    /// written.
    bool commit(const Changes& changes) override;
    /// Folds the log into the file; on a full disk the log keeps what it holds.
    void settle() override;

    /// A run of failed commits is one trouble.
    std::vector<StoreTrouble> takeTroubles() { return std::exchange(troubles_, {}); }

private:
    class Connection;

    void setAside(const std::string& why);

    std::string path_;
    OwnValues isOwn_;
    std::unique_ptr<Connection> connection_;
    std::vector<StoreTrouble> troubles_;
    bool failing_ = false;
};

}  // namespace dunmarrow::desktop
