/*
 * Builds buttons, labels and rich texts with the menus' common pictures, offsets and sizes, and
 * returns them for the screen to keep or adjust. The functions hold no state between calls. Those
 * that take a frame or plate work out positions from its present size, so it must have that size
 * before the call.
 */
#include "screens/menus/base/MenuParts.h"

#include <algorithm>

#include "engine/text/RichText.h"
#include "framework/widgets/SmartButton.h"
#include "framework/widgets/SmartText.h"

namespace dunmarrow {

std::string tagged(const char* tag, const std::string& text) {
    return format("{tag=\"%s\"}%s{/tag}", tag, text);
}

SmartText* spaceLines(SmartText* text) {
    text->getVirtualRenderer()->setLineSpacing(2.5f);
    return text;
}

// `corner` is where the button's bottom left goes, so a button larger than 39 by 17 sticks out
// past the frame.
Button* addCloseButton(Node* frame, std::function<void()> onClick) {
    const Vec2 corner{frame->getWidth() - 39, frame->getHeight() - 17};
    return place(makeButton("btn_close", std::move(onClick)), frame, Anchor::BottomLeft, corner);
}

Button* makeRewardButton() {
    Button* button = makeButton("quest/btn_reward");
    button->loadTextureDisabled("quest/btn_reward_lock.png");
    return button;
}

Vec2 rowButtonCorner(const Node* frame) {
    return {frame->getWidth() - 12, frame->getHeight() - 47};
}

SmartButton* addLevelUpButton(Node* frame) {
    auto* button = SmartButton::create("shop/btn_lvup.png", "shop/btn_lvup_on.png");
    return place(button, frame, Anchor::TopRight, rowButtonCorner(frame));
}

// The maximum outranks `available`: at the maximum the button is disabled and shows the max
// picture, whatever the second flag says.
void showLevelUpState(Button* button, bool atMaximum, bool available) {
    button->loadTextureDisabled(atMaximum ? "shop/btn_lvup_max.png" : "shop/btn_lvup_lock.png");
    button->setEnabled(available && !atMaximum);
}

// Each pass cuts one piece off the front: "Win [diamond]5" gives the text "Win ", the icon and the
// text "5".
RichText* richTextHandle(std::string_view markup, float size, int iconLimit) {
    constexpr std::string_view diamond = "[diamond]";
    auto* text = make<RichText>();
    while (!markup.empty()) {
        // Once the limit is used up the tag is no longer searched for, so further ones come out as
        // plain text.
        const std::size_t icon = iconLimit > 0 ? markup.find(diamond) : markup.npos;
        // `npos` is the largest value, so a marker that is absent loses to the markup's size. A
        // length of 0 means that a marker stands at the very front.
        std::size_t length = std::min({icon, markup.find('\n'), markup.size()});
        if (length > 0) {
            text->pushNode(makeText(std::string(markup.substr(0, length)), size));
        } else if (icon == 0) {
            text->pushNode(Sprite::fromFrame("icon_diamond.png"));
            length = diamond.size();
            --iconLimit;
        } else {
            text->pushNewLine();
            length = 1;
        }
        markup.remove_prefix(length);
    }
    return text;
}

Label* addPlateFigure(Node* plate, float inset) {
    return place(makeLabel("", plateFontSize), plate, Anchor::MiddleRight, {plate->getWidth() - inset, 23.5f});
}

Vec2 figureLineCorner(const Node* background) {
    return {34, background->getHeight() - 41};
}

SmartButton* addCheatButton(Node* parent, const std::string& caption, Vec2 topLeft, std::function<void()> onClick) {
    constexpr int cheatZ = 3000;
    auto* button = SmartButton::create("btn_iap_off.png", "btn_iap_on.png");
    place(button, parent, Anchor::TopLeft, topLeft, cheatZ)->setScale(0.72f);
    const Size size = button->getContentSize();
    place(fitInto(makeLabel(caption, 22), size * 0.9f), button, Anchor::Middle, size.middle());
    button->onClick(std::move(onClick));
    return button;
}

void onClickAndHold(SmartButton* button, const std::function<void()>& handler) {
    button->onClick(handler);
    // Captured by copy, because the reference may be gone by the time of a long press.
    button->addLongPressEventListener([handler](SmartButton*) { handler(); });
}

}  // namespace dunmarrow
