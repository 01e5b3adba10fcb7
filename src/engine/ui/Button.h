/// A widget with a picture for each of its states. Its size is its normal picture's.
#pragma once

#include <string>

#include "engine/graphics/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {

class Label;

class Button : public Widget {
public:
    explicit Button(const std::string& normal = {}, const std::string& pressed = {}, const std::string& disabled = {},
                    PictureSource source = PictureSource::Frame);

    /// An empty name leaves that state without a picture of its own.
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled = {},
                      PictureSource source = PictureSource::Frame);
    void loadTextureNormal(const std::string& name, PictureSource source = PictureSource::Frame);
    void loadTexturePressed(const std::string& name, PictureSource source = PictureSource::Frame);
    void loadTextureDisabled(const std::string& name, PictureSource source = PictureSource::Frame);
    const std::string& getNormalName() const { return normal_.name; }
    const std::string& getPressedName() const { return pressed_.name; }
    const std::string& getDisabledName() const { return disabled_.name; }
    Sprite* getNormalSprite() const { return normal_.sprite; }
    Sprite* getPressedSprite() const { return pressed_.sprite; }
    Sprite* getDisabledSprite() const { return disabled_.sprite; }

    /// A caption in the middle, made on first use.
    Label* getTitleLabel();

    /// How much a press enlarges the picture of a button that has no pressed one.
    float getZoomScale() const { return zoom_; }
    void setZoomScale(float zoom) { zoom_ = zoom; }
    /// On: a pressed picture is enlarged too.
    void setPressedActionEnabled(bool enabled) { zoomsPressedPicture_ = enabled; }

    void setContentSize(Size) override {}

protected:
    void onPressStateChangedToNormal() override { showState(); }
    void onPressStateChangedToPressed() override { showState(); }
    void onPressStateChangedToDisabled() override { showState(); }

private:
    struct Face {
        Sprite* sprite = nullptr;
        std::string name;
    };

    void load(Face& face, const std::string& name, PictureSource source);
    void showState();

    Face normal_, pressed_, disabled_;
    Label* title_ = nullptr;
    float zoom_ = 0.1f;
    bool zoomsPressedPicture_ = false;
};

}  // namespace engine
