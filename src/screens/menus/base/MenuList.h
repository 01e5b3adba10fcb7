/// The scrolling list of a menu screen. New and recycled rows are filled by the same function.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/ui/TableView.h"
#include "framework/ui/Ui.h"

namespace dunmarrow {

/// A row: a frame, on which a derived class places its parts.
class MenuRow : public TableViewCell {
public:
    /// The space above each row. A derived class may have its own, and names its frame as `picture`.
    static constexpr float gap = 11;

protected:
    explicit MenuRow(const std::string& picture) : frame_(placeSprite(picture, this, Anchor::BottomLeft, {})) {
        setContentSize(frame_->getContentSize());
    }

    Sprite* frame_;
};

/// The size of a list that fills its screen, and of one that leaves room for a line of figures above it.
inline constexpr Size tallList{475, 615};
inline constexpr Size shortList{475, 543};

template <class Row>
class MenuList : private TableViewDataSource, public TableView {
public:
    using Fill = std::function<void(Row&, int index)>;

    /// Stands a list in the middle of `parent`, `bottom` above its lower edge.
    static MenuList* addTo(Node* parent, Size size, Fill fill, float bottom = 28) {
        auto* list = make<MenuList>(size, std::move(fill));
        return place(list, parent, Anchor::MiddleBottom, {parent->getWidth() / 2, bottom});
    }

    MenuList(Size size, Fill fill) : TableView(this, size), fill_(std::move(fill)) {}

    /// Fills the rows in view again, without ending a press. Only a list of another length goes back to its top.
    void showRows(std::size_t count) {
        const int oldCount = std::exchange(count_, static_cast<int>(count));
        reloadData();
        if (count_ != oldCount) jumpToOffset(0);
    }

    /// Null for a row that is out of view or not in the list.
    Row* rowAt(int index) const { return static_cast<Row*>(cellAtIndex(index)); }

private:
    int numberOfCellsInTableView(TableView*) override { return count_; }
    Size cellSizeForTable(TableView*) override { return pictures().frame(Row::picture).size + Size{0, Row::gap}; }

    TableViewCell* tableCellAtIndex(TableView*, int index) override {
        auto* row = static_cast<Row*>(dequeueCell());
        if (!row) row = make<Row>();
        fill_(*row, index);
        return row;
    }

    Fill fill_;
    int count_ = 0;
};

}  // namespace dunmarrow
