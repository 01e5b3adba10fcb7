/*
 * Builds cut-scenes out of small scripts: nested passages are flattened into one list of steps,
 * and the words below wrap a call on a node into a step that runs later. Arguments are fixed when
 * the script is built, and nodes are held as plain pointers that have to outlive it.
 */
#include "scenes/story/Script.h"

#include "framework/ui/Ui.h"

namespace dunmarrow {

Script::Script(std::initializer_list<Script> passages) {
    for (const Script& passage : passages) {
        steps_.insert(steps_.end(), passage.steps_.begin(), passage.steps_.end());
    }
}

Script holdFor(std::function<void()> begin) {
    return Script(Script::Step{.begin = std::move(begin), .holds = true});
}

Script act(std::function<void()> deed) {
    return Script(Script::Step{.begin = std::move(deed)});
}

Script start(Node* node, ActionPtr action) {
    return act([node, action = std::move(action)] { node->run(action); });
}

Script halt(Node* node) {
    return act([node] { node->stopAllActions(); });
}

Script pose(Sprite* sprite, std::string frame) {
    return act([sprite, frame = std::move(frame)] { sprite->setSpriteFrame(frame); });
}

Script put(Node* node, Vec2 position) {
    return act([=] { node->setPosition(position); });
}

// Reads the position as the step runs, so it adds to whatever earlier steps did.
Script shift(Node* node, Vec2 offset) {
    return act([=] { node->setPosition(node->getPosition() + offset); });
}

Script reveal(Node* node) {
    return act([node] { node->setVisible(true); });
}

Script conceal(Node* node) {
    return act([node] { node->setVisible(false); });
}

Script sound(std::string name) {
    return act([name = std::move(name)] { playSound(name); });
}

}  // namespace dunmarrow
