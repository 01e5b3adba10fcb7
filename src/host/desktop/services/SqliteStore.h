/// The saved game on disk: one SQLite table of texts, written a transaction at a time.
#pragma once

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
    explicit SqliteStore(const std::string& folder);
    ~SqliteStore() override;

    /// Sets a damaged file aside and starts anew. Throws `Fatal` when the fault may pass, or the file cannot be moved.
    Values load() override;
    bool commit(const Changes& changes) override;

    /// A run of failed commits is one trouble.
    std::vector<StoreTrouble> takeTroubles() { return std::exchange(troubles_, {}); }

private:
    class Connection;

    void setAside();

    std::string path_;
    std::unique_ptr<Connection> connection_;
    std::vector<StoreTrouble> troubles_;
    bool failing_ = false;
};

}  // namespace dunmarrow::desktop
