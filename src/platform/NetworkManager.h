/// Tells one listener whether a web address can be reached.
#pragma once

#include <string>

#include "platform/SoleListener.h"

namespace dunmarrow {

class NetworkConnectionListener : public SoleListener<NetworkConnectionListener> {
public:
    virtual void onNetworkConnectionSuccess(const std::string& url) = 0;
    virtual void onNetworkConnectionFailed(const std::string& url) = 0;
};

class NetworkManager {
public:
    static NetworkManager* getInstance();

    void setListener(NetworkConnectionListener* listener) { NetworkConnectionListener::setCurrentListener(listener); }
    void checkConnection(const std::string& url);
};

}  // namespace dunmarrow
