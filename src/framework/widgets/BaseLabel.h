/// A node around one label, which is made anew for every text and keeps its anchor and its bold face.
#pragma once

#include <string>

#include "framework/Prelude.h"

namespace dunmarrow {

class BaseLabel : public Node {
public:
    static BaseLabel* create(const std::string& text, const std::string& fontFile, float fontSize) {
        return make<BaseLabel>(text, fontFile, fontSize);
    }

    BaseLabel(std::string text, std::string fontFile, float fontSize);
    void setup();

    /// The label's anchor; the node itself is placed by its origin.
    void setAnchorPoint(Vec2 anchor) { label_->setAnchorPoint(anchor); }
    void enableBold();
    void setString(const std::string& text);
    int getStringLength() const { return label_->getStringLength(); }
    /// Turns every letter, or one, red, whatever the flag.
    void setLetterVisiable(bool flag);
    void setLetterVisiable(int index, bool flag);

    Size getContentSize() const override { return label_->getContentSize(); }

private:
    Ref<Label> label_;
    std::string text_;
    std::string fontFile_;
    float fontSize_;
    bool bold_ = false;
};

}  // namespace dunmarrow
