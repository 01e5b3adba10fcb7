/// Advances the actions of all nodes, in the order in which they were started.
#pragma once

#include <memory>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

struct RunningAction {
    ActionPtr action;
    /// Valid until `over` is raised, which the node does before it goes.
    Node* node = nullptr;
    int tag = 0;
    double elapsed = 0;
    bool started = false;
    bool over = false;
};

class ActionRunner {
public:
    void add(std::shared_ptr<RunningAction> action) { running_.push_back(std::move(action)); }
    void advance(float seconds);
    /// Plays the opening instant of the actions started since `advance`, so that none is drawn before it applies.
    void startNewcomers();

private:
    static void play(RunningAction& running, float seconds);

    std::vector<std::shared_ptr<RunningAction>> running_;
};

}  // namespace engine
