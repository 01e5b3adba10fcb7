#include "engine/services/Http.h"

#include "engine/Engine.h"

namespace engine {

void sendHttp(HttpRequest request, std::function<void(const HttpResponse&)> onReply) {
    // The handler may hold nodes, so the other thread only passes it along and neither copies nor destroys it.
    auto passOn = [post = scheduler().mailbox(), onReply = std::move(onReply)](HttpResponse response) mutable {
        post([onReply = std::move(onReply), response = std::move(response)] { notify(onReply, response); });
    };
    Engine::get().host.http.send(std::move(request), std::move(passOn));
}

void Downloader::download(const std::string& url, const std::string& task, std::size_t mostBytes) {
    sendHttp({.url = url, .tag = task, .mostBytes = mostBytes},
             [weak = std::weak_ptr(self_), task](const HttpResponse& response) {
                 const auto self = weak.lock();
                 if (!self) return;
                 if (response.succeeded()) {
                     notify((*self)->onSuccess, task, response.body);
                 } else {
                     notify((*self)->onFailure, task);
                 }
             });
}

}  // namespace engine
