/*
 * Builds cells for the rows in view and holds them by index. Scrolling first moves the rows that
 * have left into `spares_`, then fills the missing ones, so the source can reuse a cell just
 * freed. A reload refills every row in view itself, since resizing the container does not call
 * `offsetChanged`. Both go through `fillRow`, which sets what `dequeueCell` offers first.
 */
#include "engine/ui/TableView.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TableView::reloadData() {
    rowCount_ = source_->numberOfCellsInTableView(this);
    rowHeight_ = source_->cellSizeForTable(this).height;
    setInnerContainerSize({0, rowHeight_ * static_cast<float>(rowCount_)});

    const auto [first, end] = dropRowsOutOfView();
    for (int index = first; index < end; ++index)
        fillRow(index);
}

void TableView::updateCellAtIndex(int index) {
    if (rows_.contains(index)) fillRow(index);
}

TableViewCell* TableView::cellAtIndex(int index) const {
    const auto row = rows_.find(index);
    return row == rows_.end() ? nullptr : row->second.get();
}

TableViewCell* TableView::dequeueCell() {
    if (offered_) return std::exchange(offered_, nullptr);
    if (spares_.empty()) return nullptr;
    TableViewCell* cell = spares_.back();
    // Comes before `pop_back`, which drops the reference held by `spares_`.
    keepForThisFrame(cell);
    spares_.pop_back();
    return cell;
}

void TableView::offsetChanged() {
    const auto [first, end] = dropRowsOutOfView();
    for (int index = first; index < end; ++index) {
        if (!rows_.contains(index)) fillRow(index);
    }
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

std::pair<int, int> TableView::dropRowsOutOfView() {
    const auto rowsUpTo = [this](float offset) { return rowHeight_ > 0 ? offset / rowHeight_ : 0; };
    // Rows 50 high in a view 200 high at offset 120 span 2.4 to 6.4, so `first` is 2 and `end` is
    // 7. Without a row height both are 0 and every row is dropped.
    const int first = std::max(static_cast<int>(rowsUpTo(getOffset())), 0);
    const int end = std::min(static_cast<int>(std::ceil(rowsUpTo(getOffset() + getHeight()))), rowCount_);
    std::erase_if(rows_, [&](const auto& row) {
        if (row.first >= first && row.first < end) return false;
        row.second->removeFromParent(false);
        spares_.push_back(row.second);
        return true;
    });
    return {first, end};
}

void TableView::fillRow(int index) {
    // The row's own cell stays in the tree meanwhile, which keeps a press on it alive.
    TableViewCell* own = offered_ = cellAtIndex(index);
    TableViewCell* cell = source_->tableCellAtIndex(this, index);
    // The source may not have taken the offered cell, which must not go to another row later.
    offered_ = nullptr;
    // A cell that is replaced here does not join the spares. A null leaves the row unbuilt, and
    // the next change of offset asks for it again if it is in view.
    if (cell != own) {
        if (own) own->removeFromParent();
        rows_.erase(index);
        if (!cell) return;
        rows_[index] = cell;
        getInnerContainer()->addChild(cell);
    }
    if (!cell) return;
    cell->index_ = index;
    cell->setPosition({0, getInnerContainerSize().height - rowHeight_ * static_cast<float>(index + 1)});
}

void TableView::touchEnded(const Touch& touch, bool cancelled) {
    ScrollView::touchEnded(touch, cancelled);
    if (cancelled || hasDragged() || !delegate_ || rowHeight_ <= 0 || !hitTest(touch.location)) return;
    // At offset 120 in a view 200 high, a touch at y = 150 is 170 deep; with rows 50 high that is
    // row 3.
    const float depth = getOffset() + getHeight() - convertToNodeSpace(touch.location).y;
    if (TableViewCell* cell = cellAtIndex(static_cast<int>(depth / rowHeight_)))
        delegate_->tableCellTouched(this, cell);
}

}  // namespace engine
