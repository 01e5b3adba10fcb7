/// Timers, per-frame callbacks and the way onto the main thread.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    using Callback = std::function<void(float seconds)>;

    /// Calls back every `interval` seconds, or every frame for 0, and replaces the owner's timer of that key.
    /// The owner only names the timer, which runs until it is unscheduled; a node has `Node::schedule` instead.
    void schedule(const void* owner, const std::string& key, float interval, Callback callback);
    void scheduleOnce(const void* owner, const std::string& key, float delay, Callback callback);
    void unschedule(const void* owner, const std::string& key);
    void unscheduleAll(const void* owner);
    bool isScheduled(const void* owner, const std::string& key) const;

    /// From any thread. The functions run in order, later in this frame or in the next.
    void performOnMainThread(std::function<void()> function);
    /// A poster for threads that may outlive the engine.
    std::function<void(std::function<void()>)> mailbox() const;

    void advance(float seconds);

private:
    friend class Node;

    struct Timer {
        const void* owner;
        std::string key;
        float interval;
        bool repeats;
        Callback callback;
        /// A node's timer waits while the node is outside a running scene.
        Node* node = nullptr;
        double elapsed = 0;
        bool cancelled = false;
    };
    struct Inbox {
        std::mutex mutex;
        std::vector<std::function<void()>> functions;
    };

    void add(Timer timer);
    void runPosted();

    std::vector<std::shared_ptr<Timer>> timers_;
    std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
};

Scheduler& scheduler();

}  // namespace engine
