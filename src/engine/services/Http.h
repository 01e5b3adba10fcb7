/// HTTP requests and downloads, answered on the main thread.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };
    /// Enough for a page of text. A request that expects more, or much less, says so.
    static constexpr std::size_t usualMostBytes = std::size_t{1} << 20;

    Method method = Method::Get;
    std::string url;
    /// Whole lines, such as "Accept: text/plain".
    std::vector<std::string> headers;
    std::string body;
    std::string tag;
    /// The longest reply body that is read. A longer one fails the request as if no answer had come.
    std::size_t mostBytes = usualMostBytes;
};

struct HttpResponse {
    /// 0 when no answer came at all.
    int status = 0;
    std::string body;

    bool succeeded() const { return status >= 200 && status < 300; }
};

void sendHttp(HttpRequest request, std::function<void(const HttpResponse&)> onReply);

/// Fetches files into memory. Its handlers are not called once it is gone.
class Downloader {
public:
    std::function<void(const std::string& task, const std::string& bytes)> onSuccess;
    std::function<void(const std::string& task)> onFailure;

    Downloader() = default;
    Downloader(const Downloader&) = delete;

    void download(const std::string& url, const std::string& task, std::size_t mostBytes = HttpRequest::usualMostBytes);

private:
    std::shared_ptr<Downloader*> self_ = std::make_shared<Downloader*>(this);
};

}  // namespace engine
