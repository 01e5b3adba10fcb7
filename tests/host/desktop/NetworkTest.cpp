/*
 * Runs the desktop's HTTP client against httplib servers on loopback, and its link opener against
 * a small script put in the PATH. The servers bind to a free port first and then listen on a
 * thread of their own, and the tests wait until they run. Http::send() turns the transport's
 * callback into a future, so a test can wait for one reply or leave it pending. A reply with
 * status 0 and an empty body stands for no answer.
 */
#include <filesystem>
#include <future>

#include <gtest/gtest.h>
#include <httplib.h>

#include "drive/Command.h"
#include "drive/TemporaryFolder.h"
#include "host/desktop/DesktopHost.h"
#include "support/Eventually.h"
#include "support/Process.h"

namespace dunmarrow {
namespace {

using namespace std::chrono_literals;
using desktop::CurlTransport;
using engine::HttpRequest;
using engine::HttpResponse;

/// The size of a reply in the path's last part, such as "/sized/4000000".
std::size_t sizeAskedFor(const httplib::Request& request) {
    // In "/sized/4000000" the last slash is at 6, so the number is read from 7 on. stoul throws if
    // no digits follow, though the routes' ".*" would match such a path.
    return std::stoul(request.path.substr(request.path.rfind('/') + 1));
}

/// An HTTPS server on loopback with a certificate of its own making, which names localhost.
class SecureServer {
public:
    explicit SecureServer(const std::function<void(httplib::Server&)>& addRoutes = {}) {
        // With -nodes the key is written without a passphrase, so nothing prompts for one.
        const std::string request = "openssl req -x509 -newkey ed25519 -nodes -subj /CN=localhost";
        EXPECT_EQ(runToEnd(drive::splitWords(request + " -out " + certificate_ + " -keyout " + key_)).status, 0);
        // Built only now, and hence optional, because the server reads both files as it is
        // constructed.
        server_.emplace(certificate_.c_str(), key_.c_str());
        if (addRoutes) addRoutes(*server_);
        port_ = ':' + std::to_string(server_->bind_to_any_port("127.0.0.1"));
        thread_ = std::jthread([this] { server_->listen_after_bind(); });
        // Waiting here means that requests, and the destructor's stop(), meet a server that is
        // already listening.
        EXPECT_TRUE(eventually([this] { return server_->is_running(); }));
    }
    // The thread's lambda holds `this`, so the object must stay where it is.
    SecureServer(const SecureServer&) = delete;
    ~SecureServer() { server_->stop(); }

    const std::string& certificate() const { return certificate_; }
    /// Such as ":43117".
    const std::string& port() const { return port_; }

private:
    // The order of the members matters: the paths are built from the folder, and the thread,
    // declared last, is joined first, while the server it uses still exists.
    drive::TemporaryFolder folder_;
    std::string certificate_ = folder_ / "certificate", key_ = folder_ / "key";
    std::string port_;
    std::optional<httplib::SSLServer> server_;
    std::jthread thread_;
};

class Http : public testing::Test {
protected:
    void SetUp() override {
        // Keeps curl from sending loopback requests through a proxy set in the environment.
        setenv("no_proxy", "*", 1);
        server_.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("X-Name") + '/' + request.body, "text/plain");
        });
        server_.Get("/plain",
                    [](const auto&, httplib::Response& response) { response.set_content("plain", "text/plain"); });
        server_.Get("/hop", [](const auto&, httplib::Response& response) { response.set_redirect("/plain"); });
        server_.Get("/sized/.*", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(std::string(sizeAskedFor(request), 'x'), "text/plain");
        });
        // Without a length, so the client learns the size only as it reads
        server_.Get("/streamed/.*", [](const httplib::Request& request, httplib::Response& response) {
            response.set_chunked_content_provider(
                "text/plain", [left = sizeAskedFor(request)](std::size_t, httplib::DataSink& sink) mutable {
                    // A size of 65537 goes out as four chunks of 16384 bytes and one of a single
                    // byte. The empty chunk after them ends the reply.
                    const std::string chunk(std::min<std::size_t>(left, 16 * 1024), 'x');
                    left -= chunk.size();
                    if (chunk.empty()) sink.done();
                    return chunk.empty() || sink.write(chunk.data(), chunk.size());
                });
        });
        server_.Get("/stall", [this](const auto&, auto&) {
            // Tells the test that the request has arrived, then holds the reply back until
            // TearDown() or until eventually() gives up.
            stalled = true;
            eventually([this] { return ending_.load(); });
        });
        address = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        ASSERT_TRUE(eventually([this] { return server_.is_running(); }));
    }

    void TearDown() override {
        // Set before the stop, since the server's thread can end only when its handlers have
        // returned, and the one for /stall waits for this flag.
        ending_ = true;
        server_.stop();
    }

    static std::future<HttpResponse> send(CurlTransport& transport, HttpRequest request) {
        // The callback shares ownership of the promise. If it is destroyed without being called,
        // the future throws std::future_error instead of waiting for good.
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
    // Ten minutes, so that no time-out ends the stalled request during the test, and optional, so
    // that the transport can be destroyed halfway through.
    std::optional<CurlTransport> transport(std::in_place, 10min);
    auto stalledReply = send(*transport, {.url = address + "/stall"});
    ASSERT_TRUE(eventually([this] { return stalled.load(); }));

    const HttpResponse echo =
        send(*transport, {HttpRequest::Method::Post, address + "/echo", {"X-Name: hero"}, "a=1&b=2"}).get();
    EXPECT_EQ(echo.status, 200);
    EXPECT_EQ(echo.body, "hero/a=1&b=2");
    EXPECT_EQ(send(*transport, {.url = address + "/nowhere"}).get().status, 404);

    // Destroyed while /stall is still held. The pending callback goes without a reply, which
    // breaks its promise.
    transport.reset();
    EXPECT_THROW(stalledReply.get(), std::future_error);
}

TEST_F(Http, ATimeOutOrAnAddressOffTheWebGivesNoAnswer) {
    // Short enough for /stall to run out of time. The file address names something that exists on
    // most systems, so an empty body shows that it was not read.
    CurlTransport transport(200ms);
    for (const std::string& url : {address + "/stall", std::string("file:///etc/passwd"), std::string()}) {
        const HttpResponse response = send(transport, {.url = url}).get();
        EXPECT_EQ(response.status, 0) << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST_F(Http, ACertificateMustBeTrustedAndNameItsHost) {
    const SecureServer server;
    const auto statusAt = [&](const std::string& host) {
        // A new transport for each call, so that SSL_CERT_FILE as set between the calls can take
        // effect.
        CurlTransport transport;
        return send(transport, {.url = "https://" + host + server.port()}).get().status;
    };

    EXPECT_EQ(statusAt("localhost"), 0);
    setenv("SSL_CERT_FILE", server.certificate().c_str(), 1);
    EXPECT_EQ(statusAt("localhost"), 404);
    EXPECT_EQ(statusAt("127.0.0.1"), 0);
}

TEST_F(Http, ARequestFromHttpsIsNeverFollowedToHttp) {
    const SecureServer server([this](httplib::Server& routes) {
        routes.Get("/secret",
                   [](const auto&, httplib::Response& response) { response.set_content("secret", "text/plain"); });
        routes.Get("/up", [](const auto&, httplib::Response& response) { response.set_redirect("/secret"); });
        routes.Get("/down",
                   [this](const auto&, httplib::Response& response) { response.set_redirect(address + "/plain"); });
    });
    setenv("SSL_CERT_FILE", server.certificate().c_str(), 1);
    // In capitals, as a scheme's case carries no meaning and the rule must hold all the same.
    const std::string secure = "HTTPS://localhost" + server.port();
    CurlTransport transport;
    // A redirect from HTTPS to HTTPS is followed, and so is HTTP to HTTP. Only the step from HTTPS
    // down to HTTP gives no answer.
    const std::pair<std::string, HttpResponse> cases[] = {
        {secure + "/up", {200, "secret"}}, {secure + "/down", {}}, {address + "/hop", {200, "plain"}}};
    for (const auto& [url, expected] : cases) {
        const HttpResponse response = send(transport, {.url = url}).get();
        EXPECT_EQ(response.status, expected.status) << url;
        EXPECT_EQ(response.body, expected.body) << url;
    }
}

TEST_F(Http, AReplyPastTheRequestsLimitIsCutOffAndGivesNoAnswer) {
    constexpr std::size_t limit = 64 * 1024;
    CurlTransport transport;
    for (const char* kind : {"sized", "streamed"}) {
        // The limit is inclusive: 65536 bytes pass, 65537 do not. Both kinds are tried because a
        // stated length can be refused at once, while a streamed reply must be counted as it
        // comes.
        for (const std::size_t size : {limit, limit + 1, std::size_t{4'000'000}}) {
            const std::string url = address + "/" + kind + "/" + std::to_string(size);
            const HttpResponse response = send(transport, {.url = url, .mostBytes = limit}).get();
            EXPECT_EQ(response.status, size == limit ? 200 : 0) << url;
            EXPECT_EQ(response.body.size(), size == limit ? limit : 0) << url;
        }
    }
    EXPECT_EQ(send(transport, {.url = address + "/sized/1000000"}).get().body.size(), 1'000'000) << "the usual limit";
}

TEST(Links, ReachTheDesktopAsOneWordAndFailWhereNothingOpensThem) {
    const drive::TemporaryFolder folder;
    desktop::DesktopHost host({.dataFolder = folder.path()});
    // A shell would split this at the space and the semicolon and run what is in $(), so it
    // arrives whole only if no shell reads it.
    const std::string url = "https://a.example/?q=$(echo x) 'y';z";
    // The folder is still empty, so no opener can be found and the call has to report that.
    setenv("PATH", folder.path().c_str(), 1);
    EXPECT_FALSE(host.openUrl(url));

    // Writes down how many arguments it got and the first of them, so "1 " before the address
    // proves that it came as one word.
    writeFile(folder / "xdg-open", "#!/bin/sh\necho \"$# $1\" >> " + folder / "opened");
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    // Refused for its scheme, since an opener is there by now.
    EXPECT_FALSE(host.openUrl("file:///bin/sh"));
    EXPECT_TRUE(host.openUrl(url));
    // Polled, as the script may still be writing when openUrl() returns.
    EXPECT_TRUE(eventually([&] { return readFile(folder / "opened") == "1 " + url + '\n'; }));
}

TEST(Links, OnlyWebAndMailAddressesAreOpened) {
    for (const char* url : {"http://a.example", "https://a.example/?q=$(x)", "mailto:a@b.example"}) {
        EXPECT_TRUE(desktop::isSafeToOpen(url)) << url;
    }
    // These include a scheme that merely begins with "http", an address without a host, a word
    // that a program would take for an option, and a line break inside an otherwise good address.
    for (const char* url : {"", "https://", "file:///bin/sh", "/bin/sh", "--help", "httpx://a", "http://a\nb"}) {
        EXPECT_FALSE(desktop::isSafeToOpen(url)) << url;
    }
}

}  // namespace
}  // namespace dunmarrow
