/*
 * Tests the log-in over a real encrypted connection to a small server in a process of its own.
 * Server and test share no memory, so they talk through files in one folder: "port", "request" and
 * "reply". SetUp() has to make the certificate before the server starts and the port has to be
 * known before a launch. Launches within a test share one device, so an id stored by one is there
 * for the next.
 */
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "platform/TOVRA.h"
#include "platform/ads/AdsManager.h"
#include "support/Device.h"
#include "support/Process.h"

namespace dunmarrow {
namespace {

/// The log-in service on loopback, with a certificate of its own making. It notes each request in a file, where the
/// test finds it whichever process asked.
class LogIn : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(runToEnd({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                            "-subj", "/CN=test", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key_, "-out",
                            certificate_})
                      .status,
                  0);
        // Launches inherit these settings: the first makes the test's certificate an accepted one,
        // the second keeps any proxy out of the way.
        setenv("SSL_CERT_FILE", certificate_.c_str(), 1);
        setenv("no_proxy", "*", 1);
        server_.emplace([this] { serve(); });
        // The port is written once it is bound, and a file not there yet reads as empty.
        while (readFile(folder_ / "port").empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    std::string host(const std::string& name = "127.0.0.1") const { return name + ':' + readFile(folder_ / "port"); }
    std::string lastRequest() const { return readFile(folder_ / "request"); }
    void replyWith(const std::string& body) { writeFile(folder_ / "reply", body); }

    /// One launch. Gives the stored id, and "+ads" when the reply switched the dialog ads on.
    std::string logInAt(const std::string& host) {
        return device.live([&](TestSession& session) {
            TOVRA::getInstance()->logIn(host);
            // The reply is taken in during steps, so the game has to be kept running until it has
            // arrived.
            while (TOVRA::getInstance()->isInFlight()) {
                session.step();
            }
            session.out() << store().getString("device_id")
                          << (AdsManager::getInstance()->getHasDialogAds() ? "+ads" : "");
        });
    }

    Device device;

private:
    void serve() {
        httplib::SSLServer server(certificate_.c_str(), key_.c_str());
        server.Post("/tovra/post/post_android.php",
                    [this](const httplib::Request& request, httplib::Response& response) {
                        // Noted before the reply is chosen, so a test can see the request even
                        // when no reply follows.
                        writeFile(folder_ / "request", request.get_header_value("Authorization") + ' ' + request.body);
                        response.body = readFile(folder_ / "reply");
                        if (response.body == "hang") pause();
                        // Status 307 makes a client that follows it repeat the POST, which would
                        // then earn the id 1 and give itself away.
                        if (response.body == "redirect") response.set_redirect("/elsewhere", 307);
                    });
        server.Post("/elsewhere",
                    [](const httplib::Request&, httplib::Response& response) { response.body = R"({"USERID": 1})"; });
        writeFile(folder_ / "port", std::to_string(server.bind_to_any_port("127.0.0.1")));
        server.listen_after_bind();
    }

    // The order matters: the paths below are built from the folder, and the server, declared last,
    // goes before the folder does.
    drive::TemporaryFolder folder_;
    std::string key_ = folder_ / "key.pem";
    std::string certificate_ = folder_ / "certificate.pem";
    std::optional<Process> server_;
};

TEST_F(LogIn, SendsItsIdBackAtTheNextLaunch) {
    const std::string credentials =
        encodeBase64(format("%s:%s", std::string(settings::logInUser), std::string(settings::logInPassword)));
    const std::string form =
        "pn=com.tamberlock.dunmarrow&pv=[0-9.]+&ov=[-%._~0-9A-Za-z]+&lang=%s&model=Linux%20[_a-z0-9]+&json=1&fa=";
    // Replaces the one %s by hand, since the pattern is full of other percent signs that format()
    // would take for its own.
    const auto formIn = [&](const char* language) { return std::string(form).replace(form.find("%s"), 2, language); };
    replyWith(R"({"USERID": 4711, "DIALOGAD": false})");
    // A DIALOGAD of false is what gives "+ads"; the second reply lacks the key and gives none.
    EXPECT_EQ(logInAt(host()), "4711+ads");
    EXPECT_THAT(lastRequest(), testing::StartsWith("Basic " + credentials + ' '));
    EXPECT_THAT(lastRequest(), testing::ContainsRegex(' ' + formIn("en") + '$'));

    device.settings.locale = "ja_JP";
    // An id sent as a string is not taken, so 4711 stays. The first form ended at "fa=", and this
    // one goes on with the stored id.
    replyWith(R"({"USERID": "5"})");
    EXPECT_EQ(logInAt(host()), "4711");
    EXPECT_THAT(lastRequest(), testing::ContainsRegex(' ' + formIn("ja") + "&id=4711$"));
}

TEST_F(LogIn, RubbishAndRedirectionsChangeNothing) {
    // Proper JSON with a usable id, so its length alone is the reason to refuse it.
    const std::string overlong = R"({"USERID": 1, "news": ")" + std::string(2'000'000, 'x') + R"("})";
    using namespace std::string_literals;
    for (const std::string& reply :
         {""s, "<html>\xff"s, R"([{"USERID": 1}])"s, R"({"USERID": 1.5})"s, "redirect"s, overlong}) {
        replyWith(reply);
        EXPECT_EQ(logInAt(host()), "") << reply.substr(0, 30);
    }
}

TEST_F(LogIn, TellsNothingToAServerWithTheWrongCertificate) {
    replyWith(R"({"USERID": 4711})");
    EXPECT_EQ(logInAt(host("localhost")), "");
    // Now the address is right but the certificate is no longer among the accepted ones.
    unsetenv("SSL_CERT_FILE");
    EXPECT_EQ(logInAt(host()), "");
    // Both attempts ended before anything was sent, so the server noted no request.
    EXPECT_EQ(lastRequest(), "");
}

TEST_F(LogIn, AHangingServerHoldsUpNeitherTheGameNorItsExit) {
    replyWith("hang");
    device.live([this](TestSession& session) {
        TOVRA::getInstance()->logIn(host());
        // Once the request is noted, the server is at the point where it hangs.
        while (lastRequest().empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        session.drive("profile graduate\nlaunch\nuntil scene title");
        // Still unanswered at the title. The launch then has to end with the request open, or
        // live() would not return.
        EXPECT_TRUE(TOVRA::getInstance()->isInFlight());
    });
}

}  // namespace
}  // namespace dunmarrow
