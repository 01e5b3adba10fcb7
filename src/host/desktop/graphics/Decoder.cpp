/*
 * Hands picture files to worker threads through a queue, with one mutex guarding the queue and the
 * state of each job. A job goes from waiting to reading to read, and whoever moves it out of
 * waiting, a worker or the caller of `take`, reads the file with the lock released.
 */
#include "host/desktop/graphics/Decoder.h"

#include <algorithm>

namespace dunmarrow::desktop {

struct Decoder::Job {
    enum class State { Waiting, Reading, Read };

    std::string path;
    State state = State::Waiting;
    Image image;
};

Image readPicture(const std::string& path) {
    std::optional<Image> image = readPng(path);
    if (!image) return Image(1, 1);
    image->premultiply();
    return std::move(*image);
}

Decoder::Ticket Decoder::start(std::string path) {
    auto job = std::make_shared<Job>();
    job->path = std::move(path);
    const std::lock_guard lock(mutex_);
    queue_.push_back(job);
    spawn();
    queued_.notify_one();
    return job;
}

bool Decoder::isDone(const Ticket& ticket) const {
    const std::lock_guard lock(mutex_);
    return ticket->state == Job::State::Read;
}

Image Decoder::take(const Ticket& ticket) {
    std::unique_lock lock(mutex_);
    if (ticket->state == Job::State::Waiting) {
        // Leaving the queue under the lock keeps a worker from reading the same file. The state
        // stays at `Reading` on this path, and the other path moves the image out, so a ticket is
        // good for one `take`.
        std::erase(queue_, ticket);
        ticket->state = Job::State::Reading;
        lock.unlock();
        return readPicture(ticket->path);
    }
    finished_.wait(lock, [&] { return ticket->state == Job::State::Read; });
    return std::move(ticket->image);
}

void Decoder::cancel(const Ticket& ticket) {
    const std::lock_guard lock(mutex_);
    // This affects only a job that is still queued; one already begun is read to its end.
    std::erase(queue_, ticket);
}

void Decoder::pause() {
    {
        const std::lock_guard lock(mutex_);
        // `stopping_` sends the workers home, while `paused_` keeps `start` from spawning new ones
        // until `resume`.
        paused_ = stopping_ = true;
    }
    queued_.notify_all();
    // The joins happen without the lock, because a worker in the middle of a picture needs it to
    // store the result before it ends.
    for (std::thread& thread : threads_) {
        thread.join();
    }
    threads_.clear();
    stopping_ = false;
}

void Decoder::resume() {
    const std::lock_guard lock(mutex_);
    paused_ = false;
    spawn();
    queued_.notify_all();
}

// Called with the lock held. Threads are started on first need, and only as many as there is work for.
void Decoder::spawn() {
    // Five waiting jobs get three threads, two get two.
    while (!paused_ && threads_.size() < std::min(threadCount, queue_.size())) {
        threads_.emplace_back(&Decoder::work, this);
    }
}

void Decoder::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Stopping is checked before the queue is touched, so jobs not yet begun stay in it.
        if (stopping_) return;
        const Ticket job = std::move(queue_.front());
        queue_.pop_front();
        job->state = Job::State::Reading;
        lock.unlock();
        Image image = readPicture(job->path);
        lock.lock();
        job->image = std::move(image);
        job->state = Job::State::Read;
        finished_.notify_all();
    }
}

}  // namespace dunmarrow::desktop
