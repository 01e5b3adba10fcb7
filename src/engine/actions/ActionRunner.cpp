#include "engine/actions/ActionRunner.h"

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"

namespace engine {

// Both passes go by index and stop at the present end, because callbacks start further actions.
// NOLINTBEGIN(modernize-loop-convert)

void ActionRunner::advance(float seconds) {
    for (std::size_t i = 0, count = running_.size(); i < count; ++i)
        play(*running_[i], seconds);

    for (std::size_t i = 0; i < running_.size(); ++i) {
        // Its callbacks may hold the node, which still lists it.
        if (running_[i]->over) running_[i]->action = nullptr;
    }
    std::erase_if(running_, [](const auto& running) { return !running->action; });
}

void ActionRunner::startNewcomers() {
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
        if (!running_[i]->started) play(*running_[i], 0);
    }
}

// NOLINTEND(modernize-loop-convert)

void ActionRunner::play(RunningAction& running, float seconds) {
    if (running.over || !running.node->isRunning()) return;
    const Ref<Node> held = running.node;
    if (!std::exchange(running.started, true)) running.action->startWithTarget(held);

    running.elapsed += seconds;
    if (running.action->playUntil(running.elapsed, running.over)) running.over = true;
}

}  // namespace engine
