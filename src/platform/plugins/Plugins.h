/// The outside services that a host may plug in. Those that it leaves alone send nothing anywhere.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/plugins/GamesServices.h"

namespace dunmarrow {

/// The store's prompt to rate the game.
class StoreReview {
public:
    enum class Report { Displayed, Declined, Rated, RemindLater };
    /// Called on any thread.
    using Listener = void (*)(Report);

    virtual ~StoreReview() = default;

    virtual void init(Listener) {}
    virtual void show(bool /*force*/) {}
};

struct DeepLinkResult {
    enum class Status { Found, NotFound, Error };
    struct Link {
        std::string mediaSource;
        std::string campaign;
    };

    Status status = Status::NotFound;
    std::optional<Link> link;
};

/// Tells which campaign brought a player, and takes the analytics events.
class Attribution {
public:
    /// Called on any thread.
    using DeepLinkCallback = void (*)(const DeepLinkResult&);

    virtual ~Attribution() = default;

    virtual void setDeveloperKey(const std::string&) {}
    virtual void setDeepLinkCallback(DeepLinkCallback) {}
    virtual void start() {}
    virtual void didEnterBackground() {}
    virtual void logEvent(const std::string& /*name*/, const std::map<std::string, std::string>& /*parameters*/) {}
};

struct Plugins {
    /// JSON text, set before the plugins are initialised. Each reads its own members.
    std::string configuration;
    std::unique_ptr<GamesServices> gamesServices = std::make_unique<GamesServices>();
    std::unique_ptr<StoreReview> storeReview = std::make_unique<StoreReview>();
    std::unique_ptr<Attribution> attribution = std::make_unique<Attribution>();
};

inline Plugins& plugins() {
    static Plugins instance;
    return instance;
}

}  // namespace dunmarrow
