/*
 * Finds the listening nodes from front to back, offers them a press and remembers in `claims_` who
 * took it. Moves, the release and a cancel then go to those claims alone, wherever the finger is.
 * The wheel and the widget queries walk the same front-to-back list but call no touch listeners.
 */
#include "engine/scene/TouchDispatcher.h"

#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

/// The nodes that listen to touches, front first. A root comes after everything in it.
std::vector<Ref<Node>> listeningNodes() {
    std::vector<Ref<Node>> nodes;
    const auto collect = [&nodes](Node* root) {
        // The root goes in first, whether it listens or not, and so ends up last when the list is
        // reversed.
        nodes.emplace_back(root);
        root->forEachInDrawOrder([&](Node& node) {
            if (&node != root && !node.getTouchListeners().empty()) nodes.emplace_back(&node);
        });
    };
    if (director().isChangingScene() || !director().getRunningScene()) return {};
    collect(director().getRunningScene());
    // Collected after the scene, so the overlay comes before it once reversed.
    collect(director().getOverlay());
    return {nodes.rbegin(), nodes.rend()};
}

}  // namespace

void TouchDispatcher::press(Vec2 point) {
    // A touch still under way is cancelled before its claims are replaced.
    cancel();
    down_ = true;
    touch_ = {point, point, point};
    for (const Ref<Node>& node : listeningNodes()) {
        // A copy, because a callback may change the node's listeners.
        const std::vector<TouchListener> listeners = node->getTouchListeners();
        for (const TouchListener& listener : listeners) {
            // An earlier callback may have taken this node out of the scene.
            if (!node->isRunning() || !listener.onBegan || !listener.onBegan(touch_)) continue;
            claims_.push_back({node.get(), listener});
            const auto* widget = dynamic_cast<Widget*>(node.get());
            // A widget's own setting overrides the listener's. Swallowing also skips the remaining
            // listeners of the same node.
            if (widget ? widget->isSwallowTouches() : listener.swallows) return;
        }
    }
}

void TouchDispatcher::move(Vec2 point) {
    if (director().isChangingScene()) cancel();
    touch_ = {point, touch_.location, touch_.start};
    // Delivered from a copy, since a callback may cancel the touch and empty `claims_`.
    deliver(std::vector(claims_), &TouchListener::onMoved);
}

void TouchDispatcher::release(Vec2 point) {
    if (director().isChangingScene()) cancel();
    touch_ = {point, touch_.location, touch_.start};
    down_ = false;
    // The claims are emptied first, so a callback that cancels or presses does not reach them
    // again.
    deliver(std::exchange(claims_, {}), &TouchListener::onEnded);
}

void TouchDispatcher::cancel() {
    down_ = false;
    deliver(std::exchange(claims_, {}), &TouchListener::onCancelled);
}

void TouchDispatcher::deliver(const std::vector<Claim>& claims,
                              std::function<void(const Touch&)> TouchListener::*event) {
    for (const Claim& claim : claims) {
        // The claim is weak: a node that is gone is skipped, and one that remains is held during
        // the call.
        if (const Ref<Node> held = claim.node.get()) notify(claim.listener.*event, touch_);
    }
}

void TouchDispatcher::wheel(Vec2 point, float distance) {
    if (down_ || distance == 0) return;
    // Climbs from the front widget to the nearest enabled scroll view around it.
    for (Node* node = widgetAt(point); node; node = node->getParent()) {
        if (auto* view = dynamic_cast<ScrollView*>(node); view && view->isTouchEnabled()) {
            view->scrollByWheel(distance);
            return;
        }
    }
}

Widget* TouchDispatcher::widgetAt(Vec2 point) const {
    for (const Ref<Node>& node : listeningNodes()) {
        auto* widget = dynamic_cast<Widget*>(node.get());
        if (widget && widget->isSwallowTouches() && widget->wouldTake(point)) return widget;
    }
    return nullptr;
}

bool TouchDispatcher::reaches(const Widget& widget, Vec2 point) const {
    for (const Ref<Node>& node : listeningNodes()) {
        const auto* front = dynamic_cast<Widget*>(node.get());
        // Other widgets that do not swallow are looked through, but `widget` itself counts either
        // way.
        if (front && (front == &widget || front->isSwallowTouches()) && front->wouldTake(point))
            return front == &widget;
    }
    return false;
}

}  // namespace engine
