/// The device log-in: one post at launch, whose reply gives the device its id. Nothing waits for it.
#pragma once

#include <string>

#include "BuildSettings.h"
#include "engine/services/Http.h"

namespace dunmarrow {

class TOVRA {
public:
    static TOVRA* getInstance();

    /// Sends nothing without a host, or while a request is under way.
    void logIn(const std::string& host = settings::logInHost);
    bool isInFlight() const { return inFlight_; }

private:
    void onHttpRequestCompleted(const engine::HttpResponse& response);

    bool inFlight_ = false;
    bool handled_ = false;
};

}  // namespace dunmarrow
