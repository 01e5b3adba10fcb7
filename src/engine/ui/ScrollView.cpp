/*
 * Moves a container behind a clipped view according to one number, `offset_`. Drags, the wheel and
 * glides go through `setOffset`, which places the container, calls `offsetChanged` and then sends
 * the event; a resize places it directly and sends nothing. A touch runs `beginDrag`, `drag` and
 * `endDrag`, which hands the measured speed to `settle`. Lists derive the container's size from
 * their items, and pages replace `settle` to stop on whole pages.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"

namespace engine {
namespace {

/// How far a finger may wander on a button and still mean the button.
constexpr float dragThreshold = 12;
/// How much of the finger's way the content follows past its ends.
constexpr float overscrollGive = 0.35f;
/// A fling goes as far as its speed would carry it in this time.
constexpr float flingReachSeconds = 0.25f;
constexpr float flingSeconds = 0.9f;
constexpr float pageTurnSeconds = 0.5f;
/// In units a second.
constexpr float slowestFling = 120;

const std::string speedometer = "speedometer";

}  // namespace

ScrollView::ScrollView(Size size, ScrollDirection direction) : inner_(make<Node>()), direction_(direction) {
    addChild(inner_);
    setClippingEnabled(true);
    setTouchEnabled(true);
    ScrollView::setContentSize(size);
}

void ScrollView::setContentSize(Size size) {
    Layout::setContentSize(size);
    setInnerContainerSize(getInnerContainerSize());
}

void ScrollView::setInnerContainerSize(Size size) {
    // A container at least as large as the view keeps `getMaxOffset` from going below 0, as the
    // clamp needs an upper bound no lower than its lower one.
    inner_->setContentSize({std::max(size.width, getWidth()), std::max(size.height, getHeight())});
    offset_ = std::clamp(offset_, 0.0f, getMaxOffset());
    placeContainer();
}

float ScrollView::getMaxOffset() const {
    return along(getInnerContainerSize()) - along(getContentSize());
}

void ScrollView::placeContainer() {
    // With y pointing up, a view 100 high and a container 300 high give -200, which shows the top
    // at offset 0. Offset 200 raises the container to 0 and shows the bottom.
    const float top = getHeight() - inner_->getHeight();
    inner_->setPosition(direction_ == ScrollDirection::Vertical ? Vec2{0, top + offset_} : Vec2{-offset_, top});
}

// Does not clamp, because a drag with bounce needs offsets past the ends.
void ScrollView::setOffset(float offset) {
    if (std::exchange(offset_, offset) == offset) return;
    placeContainer();
    offsetChanged();
    notify(onScroll_, ScrollEvent::Scrolling);
}

void ScrollView::stopGliding() {
    // A glide cut short does not reach its last step, so it sends no `AutoScrollEnded`.
    inner_->stopAllActions();
}

void ScrollView::jumpToOffset(float offset) {
    stopGliding();
    setOffset(std::clamp(offset, 0.0f, getMaxOffset()));
}

// If the furthest offset drops from 500 to 300 during a glide to 450, the glide stops at 300.
// Content already past its end is capped at its present offset instead, so it springs back without
// a jump.
void ScrollView::scrollToOffset(float offset, float seconds) {
    stopGliding();
    // The content may shrink on the way.
    const auto follow = [this](float at) { setOffset(std::min(at, std::max(offset_, getMaxOffset()))); };
    const auto glide = countFloat(seconds, offset_, std::clamp(offset, 0.0f, getMaxOffset()), follow);
    inner_->run(sequence(easeExponentialOut(glide), call([this] { notify(onScroll_, ScrollEvent::AutoScrollEnded); })));
}

void ScrollView::scrollByWheel(float distance) {
    jumpToOffset(offset_ - distance);
}

void ScrollView::beginDrag() {
    stopGliding();
    dragging_ = false;
    speed_ = 0;
    // Each reading mixes 0.6 of the old speed with 0.4 of the latest. A steady 500 reads as 200,
    // then 320; a finger then held still lowers it to 192 and 115, which is below `slowestFling`.
    schedule(speedometer, 0, [this, last = offset_](float seconds) mutable {
        speed_ = std::lerp(speed_, (offset_ - std::exchange(last, offset_)) / seconds, 0.4f);
    });
}

bool ScrollView::drag(const Touch& touch) {
    const auto wayFrom = [&](Vec2 point) {
        const Vec2 way = convertToNodeSpace(touch.location) - convertToNodeSpace(point);
        return direction_ == ScrollDirection::Vertical ? way.y : -way.x;
    };
    // Until the threshold is passed, the way counts from the start of the touch, so the content
    // then catches up with the finger.
    const float way = wayFrom(dragging_ ? touch.previous : touch.start);
    dragging_ = dragging_ || std::abs(way) > dragThreshold;
    if (!dragging_ || std::isnan(way)) return dragging_;

    const float within = std::clamp(offset_ + way, 0.0f, getMaxOffset());
    // From offset 10, a way of -30 leads to -0.5 with bounce and to 0 without.
    setOffset(bounces_ && within != offset_ + way ? offset_ + way * overscrollGive : within);
    return true;
}

void ScrollView::endDrag() {
    unschedule(speedometer);
    settle(std::abs(speed_) < slowestFling ? 0 : speed_);
}

void ScrollView::settle(float speed) {
    const bool overscrolled = offset_ < 0 || offset_ > getMaxOffset();
    // A speed of 400 aims 100 further on. Without speed, overscrolled content aims at its own
    // offset, which `scrollToOffset` clamps to the nearest end.
    if (speed != 0 || overscrolled) scrollToOffset(offset_ + speed * flingReachSeconds, flingSeconds);
}

void ListView::insertItem(Node* item, int index) {
    items_.emplace(items_.begin() + std::clamp(index, 0, getItemCount()), item);
    getInnerContainer()->addChild(item);
    layOut();
}

void ListView::removeAllItems() {
    for (Node* item : std::exchange(items_, {}))
        item->removeFromParent();
    layOut();
}

Node* ListView::getItem(int index) const {
    return index >= 0 && index < getItemCount() ? items_[index].get() : nullptr;
}

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    layOut();
}

void ListView::layOut() {
    const bool vertical = getDirection() == ScrollDirection::Vertical;
    float length = -margin_;
    for (Node* item : items_)
        length += along(item->getContentSize()) + margin_;
    setInnerContainerSize(vertical ? Size{0, length} : Size{length, 0});

    // Read after the resize, since a list shorter than the view gets a container as high as the
    // view.
    Vec2 corner{0, getInnerContainerSize().height};
    for (Node* item : items_) {
        const Rect box = item->getBoundingBox();
        // Moves the item by the gap between its box's top left corner and the wanted one, whatever
        // its anchor.
        item->setPosition(item->getPosition() + corner - Vec2{box.left(), box.top()});
        const float stride = along(item->getContentSize()) + margin_;
        corner += vertical ? Vec2{0, -stride} : Vec2{stride, 0};
    }
}

void PageView::insertPage(Node* page, int index) {
    page->setContentSize(getContentSize());
    insertItem(page, index);
}

int PageView::getCurrentPageIndex() const {
    return std::clamp(static_cast<int>(std::lround(getOffset() / getWidth())), 0, std::max(getItemCount() - 1, 0));
}

void PageView::scrollToPage(int index) {
    scrollToOffset(getWidth() * static_cast<float>(index), pageTurnSeconds);
}

void PageView::settle(float speed) {
    const float at = getOffset() / getWidth();
    // The speed gives only the direction: at 1.1 pages, a forward fling goes to 2, a backward one
    // or none to 1.
    const float page = speed > 0 ? std::ceil(at) : speed < 0 ? std::floor(at) : std::round(at);
    if (page != at) scrollToPage(static_cast<int>(page));
}

}  // namespace engine
