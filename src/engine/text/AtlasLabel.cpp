/*
 * Draws a text by cutting one cell per letter from a single row in a texture. setString fixes the
 * size from the letter count, and draw walks the text with a slot that moves one cell at a time.
 */
#include "engine/text/AtlasLabel.h"

namespace engine {

AtlasLabel::AtlasLabel(const std::string& text, const std::string& file, Size cell, char firstLetter)
    : texture_(pictures().texture(file)), cell_(cell), firstLetter_(firstLetter) {
    setAnchorPoint(Anchor::Middle);
    setString(text);
}

void AtlasLabel::expectPictures() {
    if (texture_) pictures().expect(*texture_);
}

void AtlasLabel::setString(const std::string& text) {
    text_ = text;
    Node::setContentSize({cell_.width * static_cast<float>(text.size()), cell_.height});
}

void AtlasLabel::draw(DrawList& list, const DrawState& state) {
    if (!texture_) return;
    // The text stays whole under a ceiling: it is lowered as one.
    const Transform toScreen = state.underCeiling(state.toScreen, {{}, getContentSize()});
    Rect slot{{}, cell_};
    for (const char letter : text_) {
        // With cells 20 wide and '0' first, '3' is cut from 60 to 80.
        const Rect pixels{{cell_.width * static_cast<float>(letter - firstLetter_), 0}, cell_};
        // A letter outside the picture is left blank but keeps its slot.
        if (pixels.left() >= 0 && pixels.right() <= texture_->size.width) {
            list.addPicture(toScreen, slot, texture_->id, SpriteFrame::part(texture_, pixels).area, shownColor(state));
        }
        slot.origin.x += cell_.width;
    }
}

}  // namespace engine
