/// A cut-scene as a list of steps, and the plainest words to write one in. StoryScene adds those that need its stage.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/Prelude.h"

namespace dunmarrow {

class Script {
public:
    struct Step {
        std::function<void()> begin;
        /// The script stands still after this step, which has to see to it that it goes on.
        bool holds = false;
    };

    Script() = default;
    explicit Script(Step step) : steps_{std::move(step)} {}
    /// One passage after the other.
    Script(std::initializer_list<Script> passages);

    const std::vector<Step>& getSteps() const { return steps_; }

private:
    std::vector<Step> steps_;
};

Script holdFor(std::function<void()> begin);

// These take no time: the next step begins along with them.
Script act(std::function<void()> deed);
Script start(Node* node, ActionPtr action);
Script halt(Node* node);
Script pose(Sprite* sprite, std::string frame);
Script put(Node* node, Vec2 position);
Script shift(Node* node, Vec2 offset);
Script reveal(Node* node);
Script conceal(Node* node);
Script sound(std::string name);

}  // namespace dunmarrow
