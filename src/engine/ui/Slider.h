/// A knob on a track that sets a whole percentage.
#pragma once

#include <functional>
#include <string>

#include "engine/graphics/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {

enum class SliderEvent { PercentChanged, KnobDown, KnobUp, Cancelled };

class Slider : public Widget {
public:
    /// Three frame names; the slider has the track's size.
    Slider(const std::string& track, const std::string& fill, const std::string& knob);

    int getPercent() const { return percent_; }
    /// Sends no event.
    void setPercent(int percent);
    Sprite* getKnob() const { return knob_; }
    void onSlide(std::function<void(SliderEvent)> handler) { onSlide_ = std::move(handler); }

    bool hitTest(Vec2 world) const override;

private:
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch, bool cancelled) override;

    ProgressTimer* fill_;
    Sprite* knob_;
    int percent_ = 0;
    std::function<void(SliderEvent)> onSlide_;
};

}  // namespace engine
