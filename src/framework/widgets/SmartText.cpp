/*
 * Draws a widget's text through one child label, which holds the string, font and effects, while
 * the widget adds tag ranges, a size rule and growth when pressed. setString parses the markup and
 * keeps the ranges, so that letters can later be coloured by tag name. Size changes, presses and
 * drawing meet in adaptRenderers, which scales and centres the label. The constructor makes the
 * label at once, since the other methods use it without a null check.
 */
#include "framework/widgets/SmartText.h"

#include <algorithm>

#include "engine/scene/NodeFactory.h"
#include "engine/services/Device.h"
#include "engine/services/Files.h"

namespace dunmarrow {
namespace {

constexpr float pressedGrowth = 0.5f;

const bool registered = registerNodeClass("SmartText", SmartText::createInstance);

}  // namespace

SmartText* SmartText::create(const std::string& markup, const std::string& fontName, float fontSize) {
    SmartText* text = create();
    text->init(markup, fontName, fontSize);
    return text;
}

SmartText::SmartText() {
    initRenderer();
}

void SmartText::initRenderer() {
    label_ = make<Label>("", "sans-serif", 10.0f);
    label_->setAnchorPoint(Anchor::BottomLeft);
    addPart(label_);
}

void SmartText::init(const std::string& markup, const std::string& fontName, float fontSize) {
    setFontName(fontName);
    setFontSize(fontSize);
    setString(markup);
}

SmartText* SmartText::clone() const {
    SmartText* copy = createCloneInstance();
    copy->copySpecialProperties(this);
    return copy;
}

void SmartText::copySpecialProperties(const Widget* widget) {
    const auto* model = dynamic_cast<const SmartText*>(widget);
    if (!model) return;
    init(model->getString(), model->getFontName(), model->getFontSize());
    setTextColor(model->getTextColor());
    setTouchScaleChangeEnabled(model->growsWhenPressed_);
    label_->setAlignment(model->getTextHorizontalAlignment(), model->getTextVerticalAlignment());
    // The flag comes first because setTextAreaSize reads it: with a fixed size that call also sets
    // the content size, which the line after it then replaces with the model's own.
    ignoreContentAdaptWithSize(model->followsText_);
    setTextAreaSize(model->getTextAreaSize());
    setContentSize(model->getContentSize());

    const LabelEffect effect = model->getLabelEffectType();
    if (effect == LabelEffect::Outline) enableOutline(model->getEffectColor(), model->getOutlineSize());
    if (effect == LabelEffect::Glow) enableGlow(model->getEffectColor());
    if (model->isShadowEnabled()) {
        enableShadow(model->getShadowColor(), model->getShadowOffset(), model->getShadowBlurRadius());
    }
}

void SmartText::setString(const std::string& markup) {
    if (markup == getString()) return;
    auto parsed = parseTagMarkup(markup);
    if (!parsed) return;
    if (!parsed->wellFormed) reportBadMarkup(markup);

    // Tag ranges count letters of the new text, so both are replaced together. Text that is not
    // UTF-8 has left by now with the old ones kept; malformed markup gets here and shows ERROR.
    tags_ = std::move(parsed->tags);
    label_->resetLetters();
    label_->setString(parsed->text);
}

void SmartText::setTextColor(Color color) {
    if (tags_.empty()) return label_->setTextColor(color);
    // With tags the label's own colour stays as it is and letters are coloured singly: a tag from
    // 2 to 5 keeps letters 2, 3 and 4 out of it.
    for (int index = 0; index < getStringLength(); ++index) {
        const auto covers = [index](const TextTag& tag) { return index >= tag.start && index < tag.end; };
        if (std::ranges::none_of(tags_, covers)) colorLetter(index, color);
    }
}

void SmartText::setTextColor(const std::string& tagName, Color color) {
    for (const TextTag& tag : tags_) {
        if (tag.name != tagName) continue;
        for (int index = tag.start; index < tag.end; ++index) {
            colorLetter(index, color);
        }
    }
}

void SmartText::colorLetter(int index, Color color) {
    if (Node* letter = getLetter(index)) letter->setColor(color);
}

SmartText::Type SmartText::getType() const {
    return files().exists(getFontName()) ? Type::FontFile : Type::SystemFont;
}

void SmartText::enableGlow(Color color) {
    if (getType() == Type::FontFile) label_->enableGlow(color);
}

void SmartText::setTextAreaSize(Size size) {
    label_->setDimensions(size);
    if (!followsText_) setContentSize(size);
}

void SmartText::ignoreContentAdaptWithSize(bool ignore) {
    followsText_ = ignore;
    onSizeChanged();
}

Size SmartText::getContentSize() const {
    return followsText_ ? label_->getContentSize() : Widget::getContentSize();
}

void SmartText::setContentSize(Size size) {
    Widget::setContentSize(size);
    onSizeChanged();
}

Size SmartText::getAutoRenderSize() {
    // A fixed size bounds the label, so the bounds are lifted for the measurement and
    // adaptRenderers puts them back.
    if (!followsText_) label_->setDimensions({});
    const Size natural = label_->getContentSize();
    adaptRenderers();
    return natural;
}

void SmartText::drawTree(DrawList& list, const DrawState& state) {
    // Setters such as setFontSize go straight to the label, so the fit is worked out again before
    // drawing.
    adaptRenderers();
    Widget::drawTree(list, state);
}

void SmartText::adaptRenderers() {
    const Size size = getContentSize();
    if (!followsText_) label_->setDimensions(size);

    const Size text = label_->getContentSize();
    Vec2 scale{1, 1};
    // An empty text measures zero and keeps scale 1, which avoids a division by zero.
    if (text.width > 0 && text.height > 0) scale = {size.width / text.width, size.height / text.height};
    if (growsWhenPressed_ && isPressed()) scale += {pressedGrowth, pressedGrowth};
    label_->setScale(scale.x, scale.y);
    // text.at(scale / 2) is half the scaled text. A pressed 100 by 40 text that sets its own size
    // has scale 1.5, so its bottom left corner goes to (50 - 75, 20 - 30) = (-25, -10) and it
    // grows about the middle.
    label_->setPosition(size.middle() - text.at(scale / 2));
}

}  // namespace dunmarrow
