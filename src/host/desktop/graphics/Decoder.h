/// Reads picture files on a few threads of its own, so that the pictures of a scene are in memory by the time that it
/// shows them. GL is never touched here: what is read is handed back to the caller's thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/desktop/graphics/Image.h"

namespace dunmarrow::desktop {

class Decoder {
public:
    struct Job;
    /// One file's reading. Letting go of it drops the picture, whether read by then or not.
    using Ticket = std::shared_ptr<Job>;

    static constexpr std::size_t threadCount = 3;

    Decoder() = default;
    ~Decoder() { pause(); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    /// The picture comes premultiplied; a file that cannot be read gives a clear pixel.
    Ticket start(std::string path);
    bool isDone(const Ticket& ticket) const;
    /// Waits for that picture alone, and reads it on this thread if no other has begun it.
    Image take(const Ticket& ticket);
    /// It will not be taken.
    void cancel(const Ticket& ticket);

    /// Ends the threads. What they have not begun waits for `resume`, or is read when it is taken.
    void pause();
    void resume();

private:
    void spawn();
    void work();

    mutable std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable finished_;
    std::deque<Ticket> queue_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
    bool paused_ = false;
};

/// As `readPng`, premultiplied, and a clear pixel in place of what that refuses. Safe on any thread.
Image readPicture(const std::string& path);

}  // namespace dunmarrow::desktop
