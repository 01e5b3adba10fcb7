/*
 * Counts time for a list of shared timers and runs functions posted from other threads. Timers are
 * cancelled by a flag, and `advance` calls those that are due, drops the cancelled ones and then
 * empties the inbox.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"

namespace engine {

void Scheduler::schedule(const void* owner, const std::string& key, float interval, Callback callback) {
    add({owner, key, interval, true, std::move(callback)});
}

void Scheduler::scheduleOnce(const void* owner, const std::string& key, float delay, Callback callback) {
    add({owner, key, delay, false, std::move(callback)});
}

void Scheduler::add(Timer timer) {
    unschedule(timer.owner, timer.key);
    timers_.push_back(std::make_shared<Timer>(std::move(timer)));
}

void Scheduler::unschedule(const void* owner, const std::string& key) {
    // Marking instead of erasing lets a callback cancel timers, its own included, while `advance`
    // is at work.
    for (const auto& timer : timers_)
        timer->cancelled |= timer->owner == owner && timer->key == key;
}

void Scheduler::unscheduleAll(const void* owner) {
    for (const auto& timer : timers_)
        timer->cancelled |= timer->owner == owner;
}

bool Scheduler::isScheduled(const void* owner, const std::string& key) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const auto& timer) {
        return !timer->cancelled && timer->owner == owner && timer->key == key;
    });
}

void Scheduler::performOnMainThread(std::function<void()> function) {
    mailbox()(std::move(function));
}

std::function<void(std::function<void()>)> Scheduler::mailbox() const {
    // The poster shares ownership of the inbox, so it can still be called once the scheduler is
    // gone.
    return [inbox = inbox_](std::function<void()> function) {
        const std::lock_guard lock(inbox->mutex);
        inbox->functions.push_back(std::move(function));
    };
}

void Scheduler::advance(float seconds) {
    // The copy leaves out timers added meanwhile, and lets go of spent callbacks only when the list is whole again.
    const auto due = timers_;
    for (const auto& timer : due) {
        if (timer->cancelled || (timer->node && !timer->node->isRunning())) continue;
        timer->elapsed += seconds;
        if (timer->elapsed + timeTolerance < timer->interval) continue;

        // With interval 1, an elapsed 1.2 and a frame of 0.3, the callback gets 1 and 0.2 is
        // carried over. A frame of 2 gives one call with 2 and carries nothing.
        const float passed = std::max(timer->interval, seconds);
        timer->elapsed = timer->interval > seconds ? timer->elapsed - timer->interval : 0;
        timer->cancelled = !timer->repeats;
        // The callback may remove its own node, which has to last until the call returns.
        const Ref<Node> held = timer->node;
        timer->callback(passed);
    }
    std::vector<std::shared_ptr<Timer>> live;
    std::copy_if(timers_.begin(), timers_.end(), std::back_inserter(live), [](auto& t) { return !t->cancelled; });
    timers_.swap(live);
    runPosted();
}

void Scheduler::runPosted() {
    std::vector<std::function<void()>> functions;
    {
        // Locked only for the swap: a function that posts another would otherwise block on the
        // mutex. The new one waits for the next `advance`.
        const std::lock_guard lock(inbox_->mutex);
        functions.swap(inbox_->functions);
    }
    for (const auto& function : functions)
        function();
}

}  // namespace engine
