/// A vertical list of equal rows that builds only those in view and recycles their cells.
#pragma once

#include <map>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

class TableView;

class TableViewCell : public Node {
public:
    int getIndex() const { return index_; }

private:
    friend class TableView;
    int index_ = -1;
};

class TableViewDataSource {
public:
    virtual int numberOfCellsInTableView(TableView* table) = 0;
    virtual Size cellSizeForTable(TableView* table) = 0;
    /// Fills `table->dequeueCell()`, or a new cell when that is null.
    virtual TableViewCell* tableCellAtIndex(TableView* table, int index) = 0;

protected:
    ~TableViewDataSource() = default;
};

class TableViewDelegate {
public:
    virtual void tableCellTouched(TableView*, TableViewCell*) {}
    virtual void scrollViewDidScroll(ScrollView*) {}

protected:
    ~TableViewDelegate() = default;
};

class TableView : public ScrollView {
public:
    /// Asks its source nothing before the first `reloadData`.
    TableView(TableViewDataSource* source, Size size) : ScrollView(size), source_(source) {}

    void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }
    /// Counts the rows again and updates those in view. The scroll position stays as far as it can.
    void reloadData();
    /// Has the row filled again in its own cell. A row out of view is filled when it comes in.
    void updateCellAtIndex(int index);
    /// Null for a row that is not built.
    TableViewCell* cellAtIndex(int index) const;
    TableViewCell* dequeueCell();

private:
    void offsetChanged() override;
    void touchEnded(const Touch& touch, bool cancelled) override;
    /// Returns the first row in view and the one after the last.
    std::pair<int, int> dropRowsOutOfView();
    void fillRow(int index);

    TableViewDataSource* source_;
    TableViewDelegate* delegate_ = nullptr;
    int rowCount_ = 0;
    float rowHeight_ = 0;
    std::map<int, Ref<TableViewCell>> rows_;
    std::vector<Ref<TableViewCell>> spares_;
    /// The cell that `dequeueCell` hands out next.
    TableViewCell* offered_ = nullptr;
};

}  // namespace engine
