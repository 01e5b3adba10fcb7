/// The text widget of every screen. Stretches marked {tag="name"}like this{/tag} can be coloured by their name.
#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "framework/widgets/TagMarkup.h"

namespace dunmarrow {

class SmartText : public Widget {
public:
    enum class Type { SystemFont, FontFile };

    static SmartText* create() { return make<SmartText>(); }
    static SmartText* create(const std::string& markup, const std::string& fontName, float fontSize);
    static Node* createInstance() { return create(); }

    SmartText();
    /// A widget with the same look and the plain text.
    SmartText* clone() const;
    /// Takes on the look and the plain text of another of its kind, and ignores any other widget.
    void copySpecialProperties(const Widget* widget);
    std::string getDescription() const { return "Label"; }
    /// The label that draws the text, for what is not offered here.
    Label* getVirtualRenderer() const { return label_; }
    Size getVirtualRendererSize() const { return label_->getContentSize(); }

    /// A new text drops the letters' colours: set the text first, then the plain colour, then the tags'.
    void setString(const std::string& markup);
    const std::string& getString() const { return label_->getString(); }
    int getStringLength() const { return label_->getStringLength(); }
    Node* getLetter(int index) { return label_->getLetter(index); }
    /// Colours what no tag covers.
    void setTextColor(Color color);
    void setTextColor(const std::string& tagName, Color color);
    Color getTextColor() const { return label_->getTextColor(); }

    void setFontName(const std::string& name) { label_->setFontName(name); }
    void setFontSize(float size) { label_->setFontSize(size); }
    const std::string& getFontName() const { return label_->getFontName(); }
    float getFontSize() const { return label_->getFontSize(); }
    Type getType() const;

    void setTextAreaSize(Size size);
    void setTextHorizontalAlignment(HAlign align) { label_->setHorizontalAlignment(align); }
    void setTextVerticalAlignment(VAlign align) { label_->setVerticalAlignment(align); }
    void setLineHeight(float height) { label_->setLineHeight(height); }
    Size getTextAreaSize() const { return label_->getDimensions(); }
    HAlign getTextHorizontalAlignment() const { return label_->getHorizontalAlignment(); }
    VAlign getTextVerticalAlignment() const { return label_->getVerticalAlignment(); }
    float getLineHeight() const { return label_->getLineHeight(); }

    /// At first the size follows the text. Switched off, the text is fitted into the size that was set.
    void ignoreContentAdaptWithSize(bool ignore);
    Size getContentSize() const override;
    void setContentSize(Size size) override;
    /// The size that the text takes when nothing is fitted.
    Size getAutoRenderSize();

    void enableShadow(Color color = Color::Black, Size offset = {2, -2}, int blurRadius = 0) {
        label_->enableShadow(color, offset, blurRadius);
    }
    void enableOutline(Color color, int size = 1) { label_->enableOutline(color, size); }
    void enableGlow(Color color);
    void disableEffect(LabelEffect effect = LabelEffect::All) { label_->disableEffect(effect); }
    bool isShadowEnabled() const { return label_->isShadowEnabled(); }
    Size getShadowOffset() const { return label_->getShadowOffset(); }
    int getShadowBlurRadius() const { return label_->getShadowBlurRadius(); }
    Color getShadowColor() const { return label_->getShadowColor(); }
    Color getEffectColor() const { return label_->getEffectColor(); }
    int getOutlineSize() const { return label_->getOutlineSize(); }
    LabelEffect getLabelEffectType() const { return label_->getLabelEffectType(); }

    void setTouchScaleChangeEnabled(bool enabled) { growsWhenPressed_ = enabled; }
    bool isTouchScaleChangeEnabled() const { return growsWhenPressed_; }

private:
    static SmartText* createCloneInstance() { return create(); }
    void initRenderer();
    void init(const std::string& markup, const std::string& fontName, float fontSize);
    void onSizeChanged() { adaptRenderers(); }
    void onPressStateChangedToNormal() override { adaptRenderers(); }
    void onPressStateChangedToPressed() override { adaptRenderers(); }
    void drawTree(DrawList& list, const DrawState& state) override;
    void adaptRenderers();
    void colorLetter(int index, Color color);

    Label* label_ = nullptr;
    std::vector<TextTag> tags_;
    bool followsText_ = true;
    bool growsWhenPressed_ = false;
};

}  // namespace dunmarrow
