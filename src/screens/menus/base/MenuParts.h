/// The small pieces that several menu screens are built from.
#pragma once

#include <climits>
#include <functional>
#include <string>
#include <string_view>

#include "framework/ui/Ui.h"

namespace dunmarrow {

class SmartButton;

/// Marks the text with a colour tag.
std::string tagged(const char* tag, const std::string& text);

/// Makes a label or a tagged text one left-aligned line that shrinks to stay within `width`.
template <class Text>
Text* fitLine(Text* text, float width) {
    return fitInto(text, {width, text->getLineHeight()}, HAlign::Left, VAlign::Center);
}

/// Gives a text of several lines the spacing that all menus use.
SmartText* spaceLines(SmartText* text);

/// The close button on the top right corner of a frame.
Button* addCloseButton(Node* frame, std::function<void()> onClick);
/// A button that claims a quest's or an achievement's reward.
Button* makeRewardButton();

/// The top right corner of the button of a party, skill or shop row.
Vec2 rowButtonCorner(const Node* frame);
SmartButton* addLevelUpButton(Node* frame);
void showLevelUpState(Button* button, bool atMaximum, bool available);
/// The handler runs for a click, and on every frame of a long press.
void onClickAndHold(SmartButton* button, const std::function<void()>& handler);
/// Levels and counts are green until they reach their maximum.
constexpr Color levelColor(bool atMaximum) {
    return atMaximum ? textRed : Color::Green;
}

/// A rich text in which "[diamond]" is the diamond icon, at most `iconLimit` times, and a newline breaks the line.
RichText* richTextHandle(std::string_view markup, float size, int iconLimit = INT_MAX);

inline constexpr float plateFontSize = 29;
/// Puts a figure on its plate, `inset` from the right end.
Label* addPlateFigure(Node* plate, float inset = 18);
/// Where the line of figures above a short list begins.
Vec2 figureLineCorner(const Node* background);

/// A plain captioned button of the cheat builds.
SmartButton* addCheatButton(Node* parent, const std::string& caption, Vec2 topLeft, std::function<void()> onClick);

}  // namespace dunmarrow
