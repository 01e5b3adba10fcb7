#include "engine/services/Http.h"

#include "engine/Engine.h"

namespace engine {

void sendHttp(HttpRequest request, std::function<void(const HttpResponse&)> onReply) {
    auto post = scheduler().mailbox();
    Engine::get().host.http.send(std::move(request), [post, onReply = std::move(onReply)](HttpResponse response) {
        post([onReply, response = std::move(response)] { notify(onReply, response); });
    });
}

void Downloader::download(const std::string& url, const std::string& task) {
    sendHttp({.url = url, .tag = task}, [weak = std::weak_ptr(self_), task](const HttpResponse& response) {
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
