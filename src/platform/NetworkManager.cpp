/*
 * A connection check sends a request and reports its outcome to the current listener on the main
 * thread. An empty address is answered from a default response, with no request sent.
 */
#include "platform/NetworkManager.h"

#include "engine/services/Http.h"

namespace dunmarrow {
namespace {

void onHttpRequestCompleted(const std::string& url, const engine::HttpResponse& response) {
    const auto outcome = response.succeeded() ? &NetworkConnectionListener::onNetworkConnectionSuccess
                                              : &NetworkConnectionListener::onNetworkConnectionFailed;
    // The task copies url, because the reference may be gone when it runs; the listener is looked
    // up only then.
    postToMainThread([=] { tellListener(outcome, url); });
}

}  // namespace

NetworkManager* NetworkManager::getInstance() {
    static NetworkManager instance;
    return &instance;
}

void NetworkManager::checkConnection(const std::string& url) {
    if (url.empty()) return onHttpRequestCompleted(url, {});
    engine::sendHttp({.url = url}, std::bind_front(onHttpRequestCompleted, url));
}

}  // namespace dunmarrow
