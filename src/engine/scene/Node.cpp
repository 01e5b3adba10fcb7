/*
 * Keeps a tree of nodes and draws it. Children sit in a list that is sorted by z and arrival only
 * when drawing order is asked for; parts are drawn right after the node's own picture. `adopt` and
 * `disown` put nodes into both lists and take them out, and send the enter and exit hooks that
 * travel down the tree. Drawing goes from `visit` to `drawTree`, which hands the transform, colour
 * and ceiling down in a `DrawState`. Actions and timers are handed on to the engine and the
 * scheduler.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"

namespace engine {
namespace {

// An ordinary timer key: another timer scheduled on the same node under this name replaces the
// per-frame update.
const std::string updateKey = "update";

// Numbers rise and never repeat, so they settle the order among equal z.
std::uint64_t nextArrival() {
    static std::uint64_t arrivals = 0;
    return ++arrivals;
}

}  // namespace

Node::~Node() {
    // The engine's actions share these records, which name this node, so they are marked over
    // before it goes.
    for (const auto& running : actions_)
        running->over = true;
    if (Engine::exists()) unscheduleAllCallbacks();
    // Parts and children may live on through other references, and their `parent_` is a bare
    // pointer that would dangle.
    for (const auto& part : parts_)
        part->parent_ = nullptr;
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

Layer::Layer() {
    ignoreAnchorForPosition();
    setAnchorPoint(Anchor::Middle);
    // Taken once: a later change of the visible size does not reach the layer.
    Node::setContentSize(director().getVisibleSize());
}

// Place and looks

Transform Node::toParent() const {
    Transform transform{{scale_.x, 0}, {0, scale_.y}, position_};
    // Clockwise with y upwards: at 90 degrees the x axis becomes (0, -1) and the y axis (1, 0),
    // each times its scale.
    if (rotation_ != 0) {
        const float radians = rotation_ * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians), sine = std::sin(radians);
        transform.xAxis = Vec2{cosine, -sine} * scale_.x;
        transform.yAxis = Vec2{sine, cosine} * scale_.y;
    }
    const Vec2 pivot = getContentSize().at(anchor_);
    // Puts the anchor at the position, or the unscaled bottom-left corner if the anchor is
    // ignored. With a pivot of (50, 25), scale 2 and position (0, 0), the offset is (-100, -50),
    // or (-50, -25) when ignored.
    transform.offset += (ignoresAnchor_ ? pivot : Vec2{}) - transform.turn(pivot);
    return transform;
}

Transform Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

void Node::setVisible(bool visible) {
    const bool appears = visible && !visible_;
    visible_ = visible;
    // `isShown` reads `visible_`, so this must follow the assignment. Under a hidden ancestor
    // nothing is asked for yet; showing that ancestor comes down to this node.
    if (appears && running_ && isShown()) expectShownPictures();
}

/// This node and all that is visible below it.
void Node::expectShownPictures() {
    expectPictures();
    forEachBelow([](Node& node) {
        if (node.visible_) node.expectShownPictures();
    });
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(std::uint8_t opacity) {
    color_.a = opacity;
    // Parts are drawn without the node's own colour in their state, so they need a copy of it.
    for (const auto& part : parts_)
        part->setOpacity(opacity);
}

void Node::setColor(Color color) {
    color_ = color.withAlpha(color_.a);
    for (const auto& part : parts_)
        part->setColor(color);
}

// The tree

void Node::addChild(Node* child) {
    if (child) addChild(child, child->z_);
}

void Node::addChild(Node* child, int z) {
    if (!child) return;
    // Leaving the old parent comes first, so that a child added again to the same parent is not
    // compared with itself below.
    child->removeFromParent(false);
    child->z_ = z;
    child->arrival_ = nextArrival();
    // The newcomer has the latest arrival, so the list stays sorted if its z is not below the last
    // one's. After z 0 and 2, adding 2 keeps the order and adding 1 breaks it.
    childrenSorted_ = childrenSorted_ && (children_.empty() || children_.back()->z_ <= z);
    adopt(child, children_);
}

void Node::addPart(Node* part) {
    // A node that is still plain white leaves the part's own colour and opacity alone.
    if (color_ != Color::White) {
        part->setColor(color_);
        part->setOpacity(color_.a);
    }
    adopt(part, parts_);
}

void Node::adopt(Node* node, std::vector<Ref<Node>>& family) {
    family.emplace_back(node);
    // Set before `onEnter`, which climbs through `parent_` to learn whether the node is shown.
    node->parent_ = this;
    if (running_) node->onEnter();
    // `onEnter` may have removed the node again, hence the second look at its `running_`.
    if (transitionFinished_ && node->running_) node->onEnterTransitionDidFinish();
}

void Node::removeChild(Node* child, bool cleanup) {
    disown(child, children_, cleanup);
}
void Node::removePart(Node* part) {
    disown(part, parts_, true);
}

void Node::disown(Node* node, std::vector<Ref<Node>>& family, bool cleanup) {
    const auto entry = std::find(family.begin(), family.end(), node);
    // Null, such as a failed search by name returns, ends here too.
    if (entry == family.end()) return;
    // It may be the one whose callback is running.
    keepForThisFrame(node);
    // Erased before the hooks run, since they may change the list and invalidate `entry`.
    // `parent_` is cleared last, so the hooks can still reach the parent.
    family.erase(entry);
    if (node->running_) {
        node->onExitTransitionDidStart();
        node->onExit();
    }
    if (cleanup) node->cleanup();
    node->parent_ = nullptr;
}

void Node::removeAllChildren() {
    // Starts from the front each time, because an exit hook may change the list.
    while (!children_.empty())
        removeChild(children_.front());
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

const std::vector<Ref<Node>>& Node::getChildren() const {
    if (!childrenSorted_) {
        // Arrivals differ, so no two children tie and an unstable sort gives one fixed order.
        std::sort(children_.begin(), children_.end(), [](const Ref<Node>& a, const Ref<Node>& b) {
            return std::pair(a->z_, a->arrival_) < std::pair(b->z_, b->arrival_);
        });
        childrenSorted_ = true;
    }
    return children_;
}

// Looks at direct children only, not at parts. Among equal names the first in the list as it
// stands wins, without sorting it first.
Node* Node::getChildByName(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

void Node::setLocalZOrder(int z) {
    if (z == z_) return;
    z_ = z;
    // Among its new equals the node is drawn last, as if just added.
    arrival_ = nextArrival();
    if (parent_) parent_->childrenSorted_ = false;
}

// Children with z -1, 0 and 3 give: -1, this node, its parts, 0, 3. Hidden nodes are visited too.
// The visitor must not add or remove children, as iterators into the list are held.
void Node::forEachInDrawOrder(const std::function<void(Node&)>& visitor) {
    auto child = getChildren().begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child)
        (*child)->forEachInDrawOrder(visitor);
    visitor(*this);
    for (const auto& part : parts_)
        part->forEachInDrawOrder(visitor);
    for (; child != children_.end(); ++child)
        (*child)->forEachInDrawOrder(visitor);
}

// Actions and timers

void Node::run(const ActionPtr& action, int tag) {
    if (!action) return;
    // Ended actions leave their records behind; sweeping them here keeps the list from growing
    // with every run.
    std::erase_if(actions_, [](const auto& running) { return running->over; });
    actions_.push_back(std::make_shared<RunningAction>(RunningAction{action->clone(), this, tag}));
    Engine::get().actions.add(actions_.back());
}

void Node::stopAllActions() {
    stopActionsIf([](const RunningAction&) { return true; });
}

void Node::stopActionsByTag(int tag) {
    stopActionsIf([tag](const RunningAction& running) { return running.tag == tag; });
}

void Node::stopActionsIf(const std::function<bool(const RunningAction&)>& matches) {
    for (const auto& running : actions_) {
        if (running->over || !matches(*running)) continue;
        running->over = true;
        // An action that has not started yet is only marked over, without a call to `stop`.
        if (running->started) running->action->stop();
    }
    std::erase_if(actions_, [](const auto& running) { return running->over; });
}

int Node::getNumberOfRunningActions() const {
    return static_cast<int>(
        std::count_if(actions_.begin(), actions_.end(), [](auto& running) { return !running->over; }));
}

void Node::schedule(const std::string& key, float interval, std::function<void(float)> callback) {
    addTimer(key, interval, true, std::move(callback));
}

void Node::scheduleOnce(const std::string& key, float delay, std::function<void(float)> callback) {
    addTimer(key, delay, false, std::move(callback));
}

void Node::addTimer(const std::string& key, float interval, bool repeats, std::function<void(float)> callback) {
    // Only a hint: removing a single key leaves it set, even if that was the last timer.
    hasTimers_ = true;
    scheduler().add({this, key, interval, repeats, std::move(callback), this});
}

void Node::unschedule(const std::string& key) {
    if (hasTimers_) scheduler().unschedule(this, key);
}

void Node::unscheduleAllCallbacks() {
    // Nodes that never had a timer skip the walk through the scheduler's whole list.
    if (std::exchange(hasTimers_, false)) scheduler().unscheduleAll(this);
}

void Node::scheduleUpdate() {
    schedule(updateKey, 0, [this](float seconds) { update(seconds); });
}

void Node::unscheduleUpdate() {
    unschedule(updateKey);
}

// Life in a scene

/// Over a copy, because a hook may add and remove nodes.
void Node::forEachBelow(void (*action)(Node&)) {
    std::vector<Ref<Node>> nodes = parts_;
    nodes.insert(nodes.end(), children_.begin(), children_.end());
    for (const auto& node : nodes) {
        // A hook may have removed a later node of the copy, which must then be passed over.
        if (node->parent_ == this) action(*node);
    }
}

void Node::onEnter() {
    // Set before the walk, so that a node added by a hook during it is entered by `adopt`; the
    // walk's copy does not hold it.
    running_ = true;
    if (isShown()) expectPictures();
    forEachBelow([](Node& node) { node.onEnter(); });
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    forEachBelow([](Node& node) { node.onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
    forEachBelow([](Node& node) { node.onExitTransitionDidStart(); });
}

void Node::onExit() {
    running_ = transitionFinished_ = false;
    forEachBelow([](Node& node) { node.onExit(); });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    forEachBelow([](Node& node) { node.cleanup(); });
}

// Drawing

Transform DrawState::underCeiling(Transform toScreen, const Rect& shown) const {
    if (std::isinf(ceiling)) return toScreen;  // Most pictures have none, and need no bounds.
    // With the ceiling at 100 and the top at 130 this is 30; a picture that stays below gives 0.
    const float above = std::max(0.f, toScreen.boundsOf(shown).top() - ceiling);
    if (!together) {
        toScreen.offset.y -= above;
    } else if (together->measuring) {
        // Measuring moves nothing. If two pictures rise by 30 and 10, both are later drawn 30
        // lower and stay aligned.
        together->rise = std::max(together->rise, above);
    } else {
        toScreen.offset.y -= together->rise;
    }
    return toScreen;
}

void Node::visit(DrawList& list, const DrawState& parent) {
    if (!visible_ || scale_.x == 0 || scale_.y == 0) return;
    // A ceiling of the node's own replaces the inherited one, even a lower one. It is turned into
    // a screen height: 50 under a parent drawn at scale 2 and offset 10 becomes 110. Infinity is
    // passed on as it is.
    float ceiling = parent.ceiling;
    // Nothing on the way to the screen is turned where a ceiling is set, so a level line stays level.
    if (ceiling_) ceiling = std::isinf(*ceiling_) ? *ceiling_ : parent.toScreen({0, *ceiling_}).y;
    drawTree(list, {parent.toScreen * toParent(), parent.inherited, ceiling, parent.together});
}

DrawState Node::stateForChildren(const DrawState& state) const {
    // Without a cascade the ancestors' colour ends here as well. If only opacity cascades, a red
    // node shown at alpha 128 gives its children white at 128.
    if (!cascadesColor_ && !cascadesOpacity_) return {state.toScreen, Color::White, state.ceiling, state.together};
    const Color shown = shownColor(state);
    return {state.toScreen, (cascadesColor_ ? shown : Color::White).withAlpha(cascadesOpacity_ ? shown.a : 255),
            state.ceiling, state.together};
}

void Node::drawTree(DrawList& list, const DrawState& state) {
    const DrawState below = stateForChildren(state);
    auto child = getChildren().begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child)
        (*child)->visit(list, below);
    draw(list, state);
    // Parts get `state`, not `below`: they already carry the node's colour, which would otherwise
    // count twice under a cascade.
    for (const auto& part : parts_)
        part->visit(list, state);
    for (; child != children_.end(); ++child)
        (*child)->visit(list, below);
}

}  // namespace engine
