#include <future>

#include <gtest/gtest.h>
#include <httplib.h>

#include "Eventually.h"
#include "host/desktop/DesktopHost.h"

namespace dunmarrow {
namespace {

using namespace std::chrono_literals;
using desktop::CurlTransport;
using engine::HttpRequest;
using engine::HttpResponse;

class Http : public testing::Test {
protected:
    void SetUp() override {
        setenv("no_proxy", "*", 1);
        server_.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("X-Name") + '/' + request.body, "text/plain");
        });
        server_.Get("/stall", [this](const auto&, auto&) {
            stalled = true;
            eventually([this] { return ending_.load(); });
        });
        address = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        ASSERT_TRUE(eventually([this] { return server_.is_running(); }));
    }

    void TearDown() override {
        ending_ = true;
        server_.stop();
    }

    static std::future<HttpResponse> send(CurlTransport& transport, HttpRequest request) {
        auto reply = std::make_shared<std::promise<HttpResponse>>();
        transport.send(std::move(request), [reply](HttpResponse response) { reply->set_value(std::move(response)); });
        return reply->get_future();
    }

    std::string address;
    std::atomic<bool> stalled = false;

private:
    std::atomic<bool> ending_ = false;
    httplib::Server server_;
    std::jthread thread_;
};

TEST_F(Http, RequestsPassAStalledOneWhichDoesNotHoldUpTheExit) {
    std::optional<CurlTransport> transport(std::in_place, 10min);
    auto stalledReply = send(*transport, {.url = address + "/stall"});
    ASSERT_TRUE(eventually([this] { return stalled.load(); }));

    const HttpResponse echo =
        send(*transport, {HttpRequest::Method::Post, address + "/echo", {"X-Name: hero"}, "a=1&b=2"}).get();
    EXPECT_EQ(echo.status, 200);
    EXPECT_EQ(echo.body, "hero/a=1&b=2");
    EXPECT_EQ(send(*transport, {.url = address + "/nowhere"}).get().status, 404);

    transport.reset();
    EXPECT_THROW(stalledReply.get(), std::future_error);
}

TEST_F(Http, ATimeOutOrAnAddressOffTheWebGivesNoAnswer) {
    CurlTransport transport(200ms);
    for (const std::string& url : {address + "/stall", std::string("file:///etc/passwd"), std::string()}) {
        const HttpResponse response = send(transport, {.url = url}).get();
        EXPECT_EQ(response.status, 0) << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST(Links, OnlyWebAndMailAddressesAreOpened) {
    for (const char* url : {"http://a.example", "https://a.example/?q=$(x)", "mailto:a@b.example"}) {
        EXPECT_TRUE(desktop::isSafeToOpen(url)) << url;
    }
    for (const char* url : {"", "https://", "file:///bin/sh", "/bin/sh", "--help", "httpx://a", "http://a\nb"}) {
        EXPECT_FALSE(desktop::isSafeToOpen(url)) << url;
    }
}

}  // namespace
}  // namespace dunmarrow
