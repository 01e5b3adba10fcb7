/*
 * Builds a dialog as a layer on the director's overlay and runs it from pop-in to answer. Setting
 * it up blocks touches at once but leaves the panel at scale zero; a per-frame update then waits
 * until no scene is changing and shows it. A button press plays the closing animation, after which
 * the callback runs and the layer removes itself.
 */
#include "host/desktop/platform/Dialog.h"

#include "engine/scene/Director.h"
#include "framework/ui/Ui.h"

namespace dunmarrow::desktop {
namespace {

constexpr float messageSize = 25;
constexpr float messageWidth = 500;
/// What the title and the buttons take of the panel's height.
constexpr float headHeight = 100;
constexpr float footHeight = 130;
// How far the middle of the title lies below the panel's top edge.
constexpr float titleDepth = 30;
constexpr Size titleArea{310, 44};
constexpr float buttonY = 72;
// From the panel's middle to the middle of each of two buttons, which are thus 244 apart.
constexpr float buttonSpread = 122;
constexpr Size captionArea{186, 44};
constexpr std::uint8_t dimming = 150;
constexpr Color plum{43, 27, 54};

Label* makeOutlined(const std::string& text, float size, Size area) {
    Label* label = fitInto(makeLabel(text, size), area);
    label->enableOutline(plum, 3);
    return label;
}

class DialogLayer : public Layer {
public:
    void setup(Dialog dialog) {
        // Only the callback is moved out; buildPanel still reads the texts of the dialog.
        onAnswer_ = std::move(dialog.onAnswer);
        addTouchBlocker(this);
        backdrop_ = addBackdrop(this, 0);
        buildPanel(dialog);
        panel_->setScale(0);
        scheduleUpdate();
    }

private:
    /// On the small panel if the message fits there.
    void buildPanel(const Dialog& dialog) {
        // The message is wrapped before a panel is chosen, because its height depends on the line
        // width and decides which panel it needs.
        Label* message = makeLabel(dialog.message, messageSize);
        message->setLineBreakWithoutSpace(true);
        message->setLineSpacing(4);
        message->setMaxLineWidth(messageWidth);
        // What is left for the message: a panel 400 high would have 400 - 100 - 130 = 170.
        const auto roomOn = [](const Node* panel) { return panel->getHeight() - headHeight - footHeight; };
        panel_ = Sprite::fromFile("Platform/dialog_small.png");
        if (message->getHeight() > roomOn(panel_)) panel_ = Sprite::fromFile("Platform/dialog_large.png");
        place(panel_, this, Anchor::Middle, getContentSize().middle());

        const Vec2 top = panel_->getContentSize().at(Anchor::MiddleTop);
        place(makeOutlined(dialog.title, 30, titleArea), panel_, Anchor::Middle, top - Vec2{0, titleDepth});
        // Fitted again, for a message that is too tall even for the large panel. It stands on the
        // top edge of the button area.
        place(fitInto(message, {messageWidth, roomOn(panel_)}), panel_, Anchor::MiddleBottom, {top.x, footHeight});
        // A single button is the yes button, so a dialog without a choice answers true.
        if (dialog.no.empty()) return addButton(true, dialog.yes, top.x);
        addButton(false, dialog.no, top.x - buttonSpread);
        addButton(true, dialog.yes, top.x + buttonSpread);
    }

    void addButton(bool yes, const std::string& caption, float x) {
        const std::string stem = yes ? "Platform/btn_yes" : "Platform/btn_no";
        auto* button = make<Button>(stem + "_off.png", stem + "_on.png", "", PictureSource::File);
        button->onClick([=, this] { answer(yes); });
        place(button, panel_, Anchor::Middle, {x, buttonY});
        place(makeOutlined(caption, 28, captionArea), button, Anchor::Middle,
              button->getContentSize().middle() + Vec2{0, 3});
    }

    void update(float) override {
        if (director().isChangingScene()) return;
        // Stopped before the animations start, so that they are started once and not on each
        // frame.
        unscheduleUpdate();
        backdrop_->run(fadeTo(popInSeconds, dimming));
        popIn(panel_);
    }

    void answer(bool yes) {
        playSound(yes ? "menu_btn_click" : "menu_btn_close");
        // A second blocker, added after the panel, keeps the buttons from being pressed again
        // while the dialog closes.
        addTouchBlocker(this);
        backdrop_->run(fadeOut(shrinkOutSeconds));
        // The pop-in may still be running when a button is pressed and would work against the
        // shrinking.
        panel_->stopAllActions();
        // The order matters: the callback is a member of this layer, so it has to run before the
        // layer is removed.
        run(sequence(targeted(panel_, shrinkOutAction()), call([=, this] { notify(onAnswer_, yes); }), removeSelf()));
    }

    std::function<void(bool)> onAnswer_;
    Sprite* backdrop_ = nullptr;
    Sprite* panel_ = nullptr;
};

}  // namespace

void showDialog(Dialog dialog) {
    director().getOverlay()->addChild(makeAndSetUp<DialogLayer>(std::move(dialog)));
}

void showMessage(const std::string& title, const std::string& message) {
    showDialog({.title = title, .message = message, .yes = localized("TEXT_OK")});
}

}  // namespace dunmarrow::desktop
