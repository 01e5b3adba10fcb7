/*
 * Gathers nodes into rows and places the rows from the top down. A push stores the node as a part
 * and in `elements_`, then measures and places the whole list again. `pushNewLine` stores a null
 * and nothing more, so it takes effect at the next layout. Unless a size has been set, the rows
 * decide the node's own size.
 */
#include "engine/text/RichText.h"

#include <algorithm>

namespace engine {
namespace {

struct Row {
    std::vector<Node*> nodes;
    Size size;
};

/// A null element ends its row; so does one that would pass a `maxWidth` above 0.
std::vector<Row> fillRows(const std::vector<Node*>& elements, float maxWidth) {
    std::vector<Row> rows(1);
    for (Node* node : elements) {
        if (!node) {
            // An empty line is as high as the one before it.
            if (rows.back().nodes.empty() && rows.size() > 1)
                rows.back().size.height = rows[rows.size() - 2].size.height;
            rows.emplace_back();
            continue;
        }
        const Size size = node->getBoundingBox().size;
        // The test for a width above 0 gives a node wider than `maxWidth` a row to itself, with no
        // empty row before it.
        if (maxWidth > 0 && rows.back().size.width > 0 && rows.back().size.width + size.width > maxWidth)
            rows.emplace_back();
        Row& row = rows.back();
        row.nodes.push_back(node);
        row.size = {row.size.width + size.width, std::max(row.size.height, size.height)};
    }
    return rows;
}

}  // namespace

Label* RichText::pushText(const std::string& text, const std::string& fontName, float fontSize, Color color) {
    auto* label = make<Label>(text, fontName, fontSize);
    label->setTextColor(color);
    // Comes before `pushNode`, which measures the label. The limit is the width at this moment.
    if (fixedSize_) label->setMaxLineWidth(getWidth());
    pushNode(label);
    return label;
}

void RichText::pushNode(Node* node) {
    addPart(node);
    elements_.push_back(node);
    layOut();
}

void RichText::pushNewLine() {
    elements_.push_back(nullptr);
}

void RichText::setContentSize(Size size) {
    fixedSize_ = true;
    Node::setContentSize(size);
    layOut();
}

void RichText::setHorizontalAlignment(HAlign align) {
    align_ = align;
    layOut();
}

void RichText::setVerticalSpace(float space) {
    verticalSpace_ = space;
    layOut();
}

void RichText::layOut() {
    const std::vector<Row> rows = fillRows(elements_, fixedSize_ ? getWidth() : 0);
    if (!fixedSize_) {
        // Starting one space below zero leaves gaps only between rows: two rows 20 high with a
        // space of 4 give -4 + 24 + 24 = 44.
        Size all{0, -verticalSpace_};
        for (const Row& row : rows)
            all = {std::max(all.width, row.size.width), all.height + row.size.height + verticalSpace_};
        // The override would fix the size and call `layOut` again.
        Node::setContentSize(all);
    }

    float top = getHeight();
    for (const Row& row : rows) {
        // An alignment of 0, 1 or 2 puts none, half or all of the spare width on the left.
        float x = (getWidth() - row.size.width) * static_cast<float>(align_) / 2;
        for (Node* node : row.nodes) {
            node->setAnchorPoint(Anchor::MiddleLeft);
            node->setPosition({x, top - row.size.height / 2});
            x += node->getBoundingBox().size.width;
        }
        top -= row.size.height + verticalSpace_;
    }
}

}  // namespace engine
