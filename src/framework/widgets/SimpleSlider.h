/// A slider from 0 to 100 across the screen, with its value written to its right. It is disabled at first.
#pragma once

#include <functional>
#include <string>

#include "framework/Prelude.h"

namespace dunmarrow {

enum SSLabelFormatTypes { SS_LABEL_PERCENTAGE, SS_LABEL_FRACTION };

class SimpleSlider : public Node {
public:
    struct Options {
        int value = 0;
        std::string backgroundFrame, barFrame, thumbFrame;
        std::string fontFile;
        SSLabelFormatTypes formatType = SS_LABEL_PERCENTAGE;
        /// Shown in place of the number, unless empty.
        std::string textAt0, textAt50, textAt100;
        std::function<void()> onStart;
        std::function<void(int value)> onChange, onEnd;
    };

    static SimpleSlider* create(Options options) { return make<SimpleSlider>(std::move(options)); }
    explicit SimpleSlider(Options options);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// On: the point of release moves the slider too.
    void setSliderWillChangeOnEnd(bool changes) { changesOnEnd_ = changes; }

    // Points are in the slider's own space.
    Vec2 getPositionFor(int value) const;
    void updateBarWith(int value);
    void updateSliderWith(Vec2 point);
    /// Moves the thumb and leaves the value.
    void setSliderPositionWith(Vec2 point);
    int calculateNewSliderValue() const;
    void sliderShouldFinish() { notify(options_.onEnd, options_.value); }

private:
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    std::string describe(int value) const;

    Options options_;
    Sprite* background_;
    Sprite* bar_;
    Sprite* thumb_;
    Label* label_;
    bool enabled_ = false;
    bool dragging_ = false;
    bool changesOnEnd_ = false;
};

}  // namespace dunmarrow
