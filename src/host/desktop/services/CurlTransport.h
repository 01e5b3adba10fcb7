/// HTTP and HTTPS on a thread of their own, which starts with the first request and is never waited for.
#pragma once

#include <chrono>
#include <memory>

#include "engine/host/Host.h"

namespace dunmarrow::desktop {

class CurlTransport : public engine::HttpTransport {
public:
    explicit CurlTransport(std::chrono::milliseconds timeout = std::chrono::seconds(30));
    /// Drops the requests under way.
    ~CurlTransport() override;

    void send(engine::HttpRequest request, std::function<void(engine::HttpResponse)> done) override;

private:
    class Worker;

    std::chrono::milliseconds timeout_;
    std::unique_ptr<Worker> worker_;
};

}  // namespace dunmarrow::desktop
