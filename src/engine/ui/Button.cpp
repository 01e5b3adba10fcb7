/*
 * Keeps three sprites in the middle of the button and shows one at a time. Loading a picture
 * stores its name, takes the size from the normal sprite, centres the parts again and picks the
 * visible sprite; a change of press state does only the last. An empty name makes a state fall
 * back to the normal picture.
 */
#include "engine/ui/Button.h"

#include "engine/text/Label.h"

namespace engine {

Button::Button(const std::string& normal, const std::string& pressed, const std::string& disabled,
               PictureSource source) {
    // The sprites must all exist before the first `load`, which reads the normal one and ends by
    // showing or hiding all three.
    for (Face* face : {&normal_, &pressed_, &disabled_}) {
        face->sprite = make<Sprite>();
        addPart(face->sprite);
    }
    setTouchEnabled(true);
    loadTextures(normal, pressed, disabled, source);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          PictureSource source) {
    load(normal_, normal, source);
    load(pressed_, pressed, source);
    load(disabled_, disabled, source);
}

void Button::loadTextureNormal(const std::string& name, PictureSource source) {
    load(normal_, name, source);
}
void Button::loadTexturePressed(const std::string& name, PictureSource source) {
    load(pressed_, name, source);
}
void Button::loadTextureDisabled(const std::string& name, PictureSource source) {
    load(disabled_, name, source);
}

void Button::load(Face& face, const std::string& name, PictureSource source) {
    face.name = name;
    face.sprite->setSpriteFrame(pictures().picture(name, source));

    const Size size = normal_.sprite->getContentSize();
    // Goes past the button's own `setContentSize`, which does nothing.
    Node::setContentSize(size);
    for (const auto& part : getParts())
        part->setPosition(size.middle());
    showState();
}

Label* Button::getTitleLabel() {
    if (!title_) {
        title_ = make<Label>();
        title_->setPosition(getContentSize().middle());
        addPart(title_);
    }
    return title_;
}

void Button::showState() {
    const Face& wanted = isPressed() ? pressed_ : getState() == State::Disabled ? disabled_ : normal_;
    const Face& shown = wanted.name.empty() ? normal_ : wanted;
    // With a zoom of 0.1, a press without its own picture shows the normal one at 1.1. The scale
    // is set on every call, so a release brings back 1.
    const bool zooms = isPressed() && (pressed_.name.empty() || zoomsPressedPicture_);
    for (const Face* face : {&normal_, &pressed_, &disabled_}) {
        face->sprite->setVisible(face == &shown);
        face->sprite->setScale(zooms ? 1 + zoom_ : 1);
    }
}

}  // namespace engine
