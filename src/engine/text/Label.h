/// A text in a font: wrapped, aligned, outlined, and with letters that can be coloured one by one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };
enum class Overflow { None, Shrink };
enum class LabelEffect { Normal, Outline, Shadow, Glow, Bold, All };

class Label : public Node {
public:
    Label(const std::string& text = {}, std::string fontName = {}, float fontSize = 12);
    ~Label() override;

    const std::string& getString() const { return text_; }
    /// A new text drops the letters' nodes, and with them their colours.
    void setString(const std::string& text);
    /// In code points.
    int getStringLength() const { return static_cast<int>(codePoints_.size()); }
    /// A node whose colour and opacity are that letter's; null for a blank or past the end.
    Node* getLetter(int index);
    /// Drops the letters' nodes, so that all are drawn in the text colour again.
    void resetLetters() { letters_.clear(); }

    const std::string& getFontName() const { return fontName_; }
    void setFontName(const std::string& name) { change(fontName_, name); }
    float getFontSize() const { return fontSize_; }
    void setFontSize(float size) { change(fontSize_, size); }
    Color getTextColor() const { return textColor_; }
    void setTextColor(Color color);
    void setOpacity(std::uint8_t opacity) override;

    /// The area that the text is wrapped and aligned in; a side of 0 follows the text.
    Size getDimensions() const { return dimensions_; }
    void setDimensions(Size area) { change(dimensions_, area); }
    /// Wraps like an area, but the label stays as narrow as its text.
    void setMaxLineWidth(float width) { change(maxLineWidth_, width); }
    /// Lets a word that is longer than a line break anywhere. Chinese and Japanese break between letters anyway.
    void setLineBreakWithoutSpace(bool anywhere) { change(breaksInWords_, anywhere); }
    void setOverflow(Overflow overflow) { change(overflow_, overflow); }
    HAlign getHorizontalAlignment() const { return hAlign_; }
    VAlign getVerticalAlignment() const { return vAlign_; }
    void setHorizontalAlignment(HAlign align) { change(hAlign_, align); }
    void setVerticalAlignment(VAlign align) { change(vAlign_, align); }
    void setAlignment(HAlign horizontal, VAlign vertical);
    /// 1.2 times the font size unless set.
    float getLineHeight() const;
    void setLineHeight(float height) { change(lineHeight_, height); }
    void setLineSpacing(float spacing) { change(lineSpacing_, spacing); }
    Size getContentSize() const override;

    void enableBold() { change(bold_, true); }
    void enableOutline(Color color, int size);
    void enableGlow(Color color);
    void enableShadow(Color color = Color::Black, Size offset = {2, -2}, int blurRadius = 0);
    void disableEffect(LabelEffect effect = LabelEffect::All);
    /// Normal, Outline or Glow: those two share a colour and exclude each other.
    LabelEffect getLabelEffectType() const { return effect_; }
    Color getEffectColor() const { return effectColor_; }
    int getOutlineSize() const { return effect_ == LabelEffect::Outline ? outlineSize_ : 0; }
    bool isShadowEnabled() const { return shadow_; }
    Color getShadowColor() const { return shadowColor_; }
    Size getShadowOffset() const { return shadowOffset_; }
    int getShadowBlurRadius() const { return shadowBlur_; }

private:
    struct Setting;

    template <class T>
    void change(T& property, const T& value) {
        if (property == value) return;
        property = value;
        settled_ = false;
    }
    /// In ems.
    std::vector<float> measureLetters() const;
    Setting& setting() const;
    void typeset() const;
    void renderGlyphs();
    void draw(DrawList& list, const DrawState& state) override;

    std::string text_;
    std::u32string codePoints_;
    std::vector<Ref<Node>> letters_;
    std::string fontName_;
    float fontSize_;
    Color textColor_;

    Size dimensions_;
    float maxLineWidth_ = 0;
    bool breaksInWords_ = false;
    Overflow overflow_ = Overflow::None;
    HAlign hAlign_ = HAlign::Left;
    VAlign vAlign_ = VAlign::Top;
    float lineHeight_ = 0;
    float lineSpacing_ = 0;

    bool bold_ = false;
    LabelEffect effect_ = LabelEffect::Normal;
    Color effectColor_ = Color::Black;
    int outlineSize_ = 0;
    bool shadow_ = false;
    Color shadowColor_ = Color::Black;
    Size shadowOffset_;
    int shadowBlur_ = 0;

    /// Where each letter stands; worked out when it is first needed after a change.
    std::unique_ptr<Setting> setting_;
    mutable bool settled_ = false;
};

}  // namespace engine
