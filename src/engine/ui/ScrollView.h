/// A window onto a larger container, moved by dragging, flinging and the wheel.
#pragma once

#include <functional>
#include <optional>

#include "engine/ui/Widget.h"

namespace engine {

enum class ScrollDirection { Vertical, Horizontal };
enum class ScrollEvent { Scrolling, AutoScrollEnded };

class ScrollView : public Layout {
public:
    explicit ScrollView(Size size = {}, ScrollDirection direction = ScrollDirection::Vertical);

    /// What scrolls: add the content here.
    Node* getInnerContainer() const { return inner_; }
    Size getInnerContainerSize() const { return inner_->getContentSize(); }
    /// Never smaller than the view. The distance scrolled is kept as far as it can be.
    void setInnerContainerSize(Size size);
    void setContentSize(Size size) override;
    ScrollDirection getDirection() const { return direction_; }
    /// Whether a drag can pull the content past its ends, from where it springs back.
    void setBounceEnabled(bool bounces) { bounces_ = bounces; }
    void onScroll(std::function<void(ScrollEvent)> handler) { onScroll_ = std::move(handler); }

    /// How far the view has been scrolled from the top, or from the left.
    float getOffset() const { return offset_; }
    float getMaxOffset() const;
    void jumpToOffset(float offset);
    void jumpToPercent(float percent) { jumpToOffset(getMaxOffset() * percent / 100); }
    void scrollToOffset(float offset, float seconds);
    virtual void scrollByWheel(float distance);

    // For the widget that holds the touch, which may be this one
    void beginDrag();
    /// True once the finger has gone far enough to mean scrolling.
    bool drag(const Touch& touch);
    void endDrag();

protected:
    /// The extent of `size` in the scrolling direction.
    float along(Size size) const { return direction_ == ScrollDirection::Vertical ? size.height : size.width; }
    /// The finger has let go; `speed` is in units of offset a second.
    virtual void settle(float speed);
    virtual void offsetChanged() {}
    ScrollView* findScroller() override { return this; }
    /// Whether the present or last touch scrolled.
    bool hasDragged() const { return dragging_; }

private:
    void setOffset(float offset);
    void placeContainer();
    void stopGliding();

    Node* inner_;
    ScrollDirection direction_;
    float offset_ = 0;
    bool bounces_ = false;
    bool dragging_ = false;
    float speed_ = 0;
    std::function<void(ScrollEvent)> onScroll_;
};

/// A scroll view that lines its items up, from the top or from the left.
class ListView : public ScrollView {
public:
    using ScrollView::ScrollView;

    void pushBackItem(Node* item) { insertItem(item, getItemCount()); }
    void insertItem(Node* item, int index);
    void removeAllItems();
    /// Null outside the list.
    Node* getItem(int index) const;
    int getItemCount() const { return static_cast<int>(items_.size()); }
    void setItemsMargin(float margin);

private:
    void layOut();

    std::vector<Ref<Node>> items_;
    float margin_ = 0;
};

/// A horizontal list of pages of its own size that comes to rest on a whole page.
class PageView : public ListView {
public:
    explicit PageView(Size size) : ListView(size, ScrollDirection::Horizontal) {}

    void insertPage(Node* page, int index);
    /// The page that fills most of the view.
    int getCurrentPageIndex() const;
    void scrollToPage(int index);
    void jumpToPage(int index) { jumpToOffset(getWidth() * static_cast<float>(index)); }
    void scrollByWheel(float distance) override { scrollToPage(getCurrentPageIndex() + (distance > 0 ? -1 : 1)); }

private:
    void settle(float speed) override;
};

}  // namespace engine
