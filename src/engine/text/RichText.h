/// Lays texts and other nodes out in lines, like words.
#pragma once

#include <string>
#include <vector>

#include "engine/text/Label.h"

namespace engine {

class RichText : public Node {
public:
    RichText() { setAnchorPoint(Anchor::Middle); }

    Label* pushText(const std::string& text, const std::string& fontName, float fontSize, Color color = Color::White);
    /// The node is measured now and never split. Nodes of a line are centred on one another.
    void pushNode(Node* node);
    void pushNewLine();

    /// Fixes the size: lines wrap at its width and hang from its top. Otherwise the size follows the content.
    void setContentSize(Size size) override;
    void setHorizontalAlignment(HAlign align);
    void setVerticalSpace(float space);

private:
    void layOut();

    /// Null is a line break.
    std::vector<Node*> elements_;
    bool fixedSize_ = false;
    HAlign align_ = HAlign::Left;
    float verticalSpace_ = 0;
};

}  // namespace engine
