/*
 * Sends HTTP requests on one worker thread that drives a curl multi handle. send() queues a
 * transfer under a lock and wakes the worker, which prepares it, moves it to the active list and
 * polls until curl reports it finished. The callback then runs on the worker thread, with the
 * response or with an empty one on failure. Destroying the transport drops the transfers still
 * under way without calling back.
 */
#include "host/desktop/services/CurlTransport.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <list>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "host/desktop/Owned.h"

namespace dunmarrow::desktop {
namespace {

constexpr long mostRedirects = 5;
// Only an upper bound for one poll; network activity, curl's own timers and a wake-up end it
// sooner.
constexpr int idleMilliseconds = 60'000;

/// Whether the address is an HTTPS one, whatever the case of its scheme.
bool isSecure(std::string_view url) {
    constexpr std::string_view scheme = "https:";
    const auto lower = [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); };
    return std::ranges::equal(url.substr(0, scheme.size()), scheme, {}, lower);
}

/// One request on its way. curl points into it, so it never moves.
struct Transfer {
    engine::HttpRequest request;
    std::function<void(engine::HttpResponse)> done;
    engine::HttpResponse response;
    Owned<curl_slist, curl_slist_free_all> headers;
    Owned<CURL, curl_easy_cleanup> handle;

    void prepare(std::chrono::milliseconds timeout) {
        handle.reset(curl_easy_init());
        const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(handle.get(), option, value); };

        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        // Lets the environment name the certificate file; otherwise curl's default stays.
        if (const char* authorities = std::getenv("SSL_CERT_FILE")) set(CURLOPT_CAINFO, authorities);
        // What is posted is meant for that address alone.
        set(CURLOPT_FOLLOWLOCATION, request.method == engine::HttpRequest::Method::Get ? 1L : 0L);
        set(CURLOPT_MAXREDIRS, mostRedirects);
        // A redirect may not take an HTTPS request onto plain HTTP.
        set(CURLOPT_REDIR_PROTOCOLS_STR, isSecure(request.url) ? "https" : "http,https");
        // A declared length past the limit fails before the body comes; without one, receive() counts.
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.mostBytes));
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        set(CURLOPT_NOSIGNAL, 1L);
        // Or else a name lookup that hangs would hold up the exit.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);

        for (const std::string& line : request.headers) {
            // Appending returns the head of the list. The old head is released first, so that
            // reset() does not free the list that was just extended.
            headers.reset(curl_slist_append(headers.release(), line.c_str()));
        }
        set(CURLOPT_HTTPHEADER, headers.get());
        // curl does not copy the posted bytes, so the body has to stay in the request until the
        // transfer ends. The size is set explicitly, and the body may therefore contain zero
        // bytes.
        if (request.method == engine::HttpRequest::Method::Post) {
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            set(CURLOPT_POSTFIELDS, request.body.data());
        }
    }

    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        // A failed transfer gives a default response, even if a status or part of the body had
        // already come.
        done(result == CURLE_OK ? std::move(response) : engine::HttpResponse{});
    }

    /// Taking less than was given ends the transfer with an error.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* data) {
        auto& transfer = *static_cast<Transfer*>(data);
        std::string& body = transfer.response.body;
        // The body never grows past the limit, so the subtraction cannot go below zero. With a
        // limit of 100 and 90 held, 10 more bytes are taken and 11 are refused.
        if (count > transfer.request.mostBytes - body.size()) return 0;
        body.append(bytes, count);
        return count;
    }
};

}  // namespace

// Members are destroyed in reverse order, and the thread comes last among them: it starts when all
// else is ready and is joined before anything that it uses goes away. The mutex guards only the
// waiting list, since the active one belongs to the thread.
class CurlTransport::Worker {
public:
    explicit Worker(std::chrono::milliseconds timeout) : timeout_(timeout) {}

    void add(Transfer transfer) {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(transfer));
        // A wake-up sent while the worker is not polling is not lost: curl makes the next poll
        // return at once.
        curl_multi_wakeup(multi_.get());
    }

private:
    void run(const std::stop_token& stop) {
        // Without this, a stop request would go unnoticed until the current poll ended.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
        while (!stop.stop_requested()) {
            startWaiting();
            int running = 0;
            curl_multi_perform(multi_.get(), &running);
            reportFinished();
            curl_multi_poll(multi_.get(), nullptr, 0, idleMilliseconds, nullptr);
        }
        // Handles have to leave the multi handle before they are cleaned up along with their
        // transfers.
        for (const Transfer& transfer : active_) {
            curl_multi_remove_handle(multi_.get(), transfer.handle.get());
        }
    }

    void startWaiting() {
        const std::lock_guard lock(mutex_);
        for (Transfer& transfer : waiting_) {
            // Prepared only here, when the transfer has reached its place in the list, because
            // curl is given pointers into it.
            transfer.prepare(timeout_);
            curl_multi_add_handle(multi_.get(), transfer.handle.get());
        }
        // Splicing relinks the list nodes without moving the transfers, so those pointers stay
        // good.
        active_.splice(active_.end(), waiting_);
    }

    void reportFinished() {
        int queued = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &queued)) {
            const auto transfer = std::ranges::find(active_, message->easy_handle,
                                                    [](const Transfer& each) { return each.handle.get(); });
            // The result is read before the handle is removed, as curl's message does not outlive
            // that. No lock is held here, so the callback may send another request.
            transfer->finish(message->data.result);
            curl_multi_remove_handle(multi_.get(), transfer->handle.get());
            active_.erase(transfer);
        }
    }

    std::chrono::milliseconds timeout_;
    Owned<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
    std::mutex mutex_;
    std::list<Transfer> waiting_;
    std::list<Transfer> active_;
    std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};
};

CurlTransport::CurlTransport(std::chrono::milliseconds timeout) : timeout_(timeout) {}

CurlTransport::~CurlTransport() = default;

void CurlTransport::send(engine::HttpRequest request, std::function<void(engine::HttpResponse)> done) {
    // curl and the thread start with the first request, so a run that sends nothing has neither.
    // This check takes no lock, so the first call must not overlap another.
    if (!worker_) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        worker_ = std::make_unique<Worker>(timeout_);
    }
    worker_->add({std::move(request), std::move(done)});
}

}  // namespace dunmarrow::desktop
