/*
 * Rebuilds its inner label from the stored text, font and size whenever the text changes, then
 * puts back what belongs to the look.
 */
#include "framework/widgets/BaseLabel.h"

namespace dunmarrow {

BaseLabel::BaseLabel(std::string text, std::string fontFile, float fontSize)
    : text_(std::move(text)), fontFile_(std::move(fontFile)), fontSize_(fontSize) {
    setup();
}

void BaseLabel::setup() {
    // This also removes children that others have added to the node, and letters coloured red are
    // lost with the old label.
    removeAllChildren();
    label_ = make<Label>(text_, fontFile_, fontSize_);
    addChild(label_);
}

void BaseLabel::enableBold() {
    bold_ = true;
    label_->enableBold();
}

void BaseLabel::setString(const std::string& text) {
    // Read before setup replaces label_, since the new label knows nothing of the old anchor.
    const Vec2 anchor = label_->getAnchorPoint();
    text_ = text;
    setup();
    setAnchorPoint(anchor);
    if (bold_) enableBold();
}

void BaseLabel::setLetterVisiable(bool flag) {
    for (int index = 0; index < getStringLength(); ++index) {
        setLetterVisiable(index, flag);
    }
}

void BaseLabel::setLetterVisiable(int index, bool) {
    if (Node* letter = label_->getLetter(index)) letter->setColor(Color::Red);
}

}  // namespace dunmarrow
