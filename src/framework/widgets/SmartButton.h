/// A button that can grow while pressed, repeat while held, and ignore touches on the clear parts of its picture.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/Prelude.h"

namespace dunmarrow {

class SmartButton : public Button {
public:
    using LongPressCallback = std::function<void(SmartButton*)>;

    using Button::Button;
    static SmartButton* create(const std::string& normalImage = {}, const std::string& pressedImage = {},
                               const std::string& disabledImage = {},
                               PictureSource textureKind = PictureSource::Frame) {
        return make<SmartButton>(normalImage, pressedImage, disabledImage, textureKind);
    }

    /// On: a press enlarges the whole button, children included, by the zoom scale.
    void setSmartScale(bool on);

    void setLongPressTriggerTime(float seconds) { triggerSeconds_ = seconds; }
    /// Called once when a press has lasted the trigger time.
    void addLongPressEventOnceListener(LongPressCallback callback) { onLongPressOnce_ = std::move(callback); }
    /// Called on every frame after that. The release still clicks.
    void addLongPressEventListener(LongPressCallback callback) { onLongPress_ = std::move(callback); }

    /// Takes the shape of the normal picture as it is now.
    void setIgnoreTransparent(bool on);
    bool isIgnoreTransparent() const { return ignoresTransparent_; }
    bool hitTest(Vec2 world) const override;

private:
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    void endPress();
    void longPressTimer(float seconds);
    void longPress();

    bool smartScale_ = false;
    /// The scale to go back to, while a press has changed it.
    std::optional<float> normalScale_;
    float triggerSeconds_ = 1;
    float secondsLeft_ = 1;
    LongPressCallback onLongPress_;
    LongPressCallback onLongPressOnce_;
    bool ignoresTransparent_ = false;
    std::vector<Vec2> triangles_;
};

}  // namespace dunmarrow
