/// The small confirmation that a menu screen opens over itself: a text, a close button and one action button.
#pragma once

#include <string>

#include "framework/ui/Ui.h"

namespace dunmarrow {

class BaseDialogLayer : public Layer {
public:
    static BaseDialogLayer* create() { return makeAndSetUp<BaseDialogLayer>(); }
    /// Takes effect in `setup`.
    void setBG(const std::string& frame) { backgroundName_ = frame; }
    void setup();

    void show();
    void hide();
    /// The action button, which only closes the dialog until it is given another handler.
    Button* getButton() const { return actionButton_; }
    void setDialogString(const std::string& text);

private:
    static void playShowSound() { playSound("menu_btn_click"); }
    static void playDisableSound() { playSound("btn_lock"); }
    void onClickClose();

    std::string backgroundName_ = "dialog.png";
    /// The touch blocker and the backdrop.
    Node* shade_ = nullptr;
    Sprite* background_ = nullptr;
    Button* closeButton_ = nullptr;
    Button* actionButton_ = nullptr;
    SmartText* text_ = nullptr;
};

}  // namespace dunmarrow
