/// The scene graph's building block: a place, a size, children, actions and timers.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Touch.h"

namespace engine {

class DrawList;
struct RunningAction;

/// Pictures lowered as one under a ceiling, such as a clipping and its mask: first measured, then drawn.
struct LoweredTogether {
    bool measuring = true;
    /// The most that any of them rises past the ceiling, and so how much lower each is drawn.
    float rise = 0;
};

/// Where and in which colour a node is drawn.
struct DrawState {
    Transform toScreen;
    /// The colour and opacity that cascade down from the ancestors, without the node's own.
    Color inherited;
    /// The height on the screen that no picture may rise past: see `Node::setCeiling`.
    float ceiling = std::numeric_limits<float>::infinity();
    /// Where set, the pictures under the ceiling belong to this group. A lifted one keeps its place.
    LoweredTogether* together = nullptr;

    /// A picture's way to the screen, lowered where `shown`, in the picture's space, would rise past the ceiling.
    Transform underCeiling(Transform toScreen, const Rect& shown) const;
    /// The same for a picture whose bounds take work to find: `shown()` is asked for them only under a ceiling.
    template <std::invocable Bounds>
    Transform underCeiling(const Transform& toScreen, Bounds&& shown) const {
        return std::isinf(ceiling) ? toScreen : underCeiling(toScreen, std::forward<Bounds>(shown)());
    }
};

class Node : public RefCounted {
public:
    static constexpr int noTag = -1;

    Node() = default;
    Node(const Node&) = delete;
    ~Node() override;

    // Place and size
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    virtual Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size) { contentSize_ = size; }
    float getWidth() const { return getContentSize().width; }
    float getHeight() const { return getContentSize().height; }
    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }
    /// Degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    Transform toParent() const;
    Transform toWorld() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return toWorld()(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return toWorld().undo(world); }
    /// In the parent's space.
    Rect getBoundingBox() const { return toParent().boundsOf({{}, getContentSize()}); }
    Rect getWorldBox() const { return toWorld().boundsOf({{}, getContentSize()}); }

    // Looks
    bool isVisible() const { return visible_; }
    /// Showing what a running scene holds asks for its pictures, so that they are read by the time they are drawn.
    void setVisible(bool visible);
    /// Visible, with every ancestor visible too.
    bool isShown() const;
    std::uint8_t getOpacity() const { return color_.a; }
    virtual void setOpacity(std::uint8_t opacity);
    Color getColor() const { return color_.withAlpha(255); }
    /// A tint; its alpha is not used.
    void setColor(Color color);
    void setCascadeOpacityEnabled(bool cascades) { cascadesOpacity_ = cascades; }
    void setCascadeColorEnabled(bool cascades) { cascadesColor_ = cascades; }
    /// Keeps every picture of this node and all below it under a height of the parent's space: one that would rise
    /// past it is drawn lower, with its top on it. Only the drawing moves. A node keeps its parent's ceiling unless
    /// it has one of its own.
    void setCeiling(float height) { ceiling_ = height; }
    /// Lets this node and all below it rise past any ceiling, as a cover over the whole screen must.
    void liftCeiling() { ceiling_ = std::numeric_limits<float>::infinity(); }

    // The tree
    Node* getParent() const { return parent_; }
    /// A child that has a parent already leaves it, with its actions intact.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    /// Removing stops the actions and timers of the node and all below it, unless `cleanup` is false.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByName(std::string_view name) { removeChild(getChildByName(name)); }
    void removeChildByTag(int tag) { removeChild(getChildByTag(tag)); }
    void removeAllChildren();
    void removeFromParent(bool cleanup = true);
    /// In drawing order.
    const std::vector<Ref<Node>>& getChildren() const;
    /// What a widget is made of: drawn as the node itself, in its colour and opacity, and not among its children.
    const std::vector<Ref<Node>>& getParts() const { return parts_; }
    Node* getChildByName(std::string_view name) const;
    Node* getChildByTag(int tag) const;
    template <class T>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getLocalZOrder() const { return z_; }
    /// A changed z counts as a new arrival among equals.
    void setLocalZOrder(int z);
    /// This node and all below it, parts included, from back to front.
    void forEachInDrawOrder(const std::function<void(Node&)>& visitor);

    // Actions
    /// Runs a copy of `action`, never on the spot, so one action can serve many nodes. Null is nothing to do.
    void run(const ActionPtr& action, int tag = noTag);
    void stopAllActions();
    void stopActionsByTag(int tag);
    int getNumberOfRunningActions() const;

    // Timers, which wait while the node is outside a running scene and end with it
    /// Every `interval` seconds, or every frame for 0.
    void schedule(const std::string& key, float interval, std::function<void(float)> callback);
    void scheduleOnce(const std::string& key, float delay, std::function<void(float)> callback);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    // Touch
    void addTouchListener(TouchListener listener) { touchListeners_.push_back(std::move(listener)); }
    void removeTouchListeners() { touchListeners_.clear(); }
    const std::vector<TouchListener>& getTouchListeners() const { return touchListeners_; }

    // Life in a scene. An override calls the base, which tells the children.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Stops the actions and timers of this node and all below it.
    void cleanup();

    void visit(DrawList& list, const DrawState& parent);

protected:
    void addPart(Node* part);
    void removePart(Node* part);
    void ignoreAnchorForPosition() { ignoresAnchor_ = true; }

    /// Asks for the pictures that the node draws itself, as it comes to be shown in a running scene.
    virtual void expectPictures() {}
    /// The node's own picture.
    virtual void draw(DrawList&, const DrawState&) {}
    /// The picture, the parts and the children; overridden to clip them.
    virtual void drawTree(DrawList& list, const DrawState& state);
    Color shownColor(const DrawState& state) const { return color_ * state.inherited; }
    DrawState stateForChildren(const DrawState& state) const;

private:
    void adopt(Node* node, std::vector<Ref<Node>>& family);
    void disown(Node* node, std::vector<Ref<Node>>& family, bool cleanup);
    void forEachBelow(void (*action)(Node&));
    void expectShownPictures();
    void stopActionsIf(const std::function<bool(const RunningAction&)>& matches);
    void addTimer(const std::string& key, float interval, bool repeats, std::function<void(float)> callback);

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    Size contentSize_;
    Color color_;
    std::optional<float> ceiling_;
    bool visible_ = true;
    bool ignoresAnchor_ = false;
    bool cascadesOpacity_ = false;
    bool cascadesColor_ = false;
    bool running_ = false;
    bool transitionFinished_ = false;
    bool hasTimers_ = false;
    mutable bool childrenSorted_ = true;

    int z_ = 0;
    std::uint64_t arrival_ = 0;
    int tag_ = noTag;
    std::string name_;
    Node* parent_ = nullptr;
    mutable std::vector<Ref<Node>> children_;
    std::vector<Ref<Node>> parts_;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::vector<TouchListener> touchListeners_;
};

/// A node of the screen's size that is placed by its bottom-left corner, whatever its anchor.
/// It is still scaled and turned about that anchor, which starts in its middle.
class Layer : public Node {
public:
    Layer();
};

/// The root of what is on the screen.
class Scene : public Layer {};

}  // namespace engine
