/// The small pieces that several menu screens are built from.
#pragma once

#include <climits>
#include <functional>
#include <string>

#include "framework/ui/Ui.h"

namespace dunmarrow {

class SmartButton;
class TrillionNumber;

/// The close button on the top right corner of a frame.
Button* addCloseButton(Node* frame, std::function<void()> onClick);
/// A button that claims a quest's or an achievement's reward.
Button* makeRewardButton();

enum class LevelUpState { Affordable, Locked, AtMaximum };
/// The level-up button of a party or skill row.
SmartButton* addLevelUpButton(Node* frame);
void showLevelUpState(Button* button, LevelUpState state);
/// Levels and counts are green until they reach their maximum.
constexpr Color levelColor(bool atMaximum) {
    return atMaximum ? Color::Red : Color::Green;
}

/// The bobbing mark of something new, hidden at first, on the top right corner of an icon.
Sprite* addNewMark(Node* icon);

/// A rich text in which "[diamond]" is the diamond icon, at most `iconLimit` times, and a newline breaks the line.
RichText* makeDiamondText(const std::string& markup, float size, int iconLimit = INT_MAX);

/// Puts a figure on its plate, `inset` from the right end.
Label* addPlateFigure(Node* plate, float inset = 18);
/// Where the line of figures above a short list begins.
Vec2 figureLineCorner(const Node* background);

/// A plain captioned button of the cheat builds.
SmartButton* addCheatButton(Node* parent, const std::string& caption, Vec2 topLeft, std::function<void()> onClick);

}  // namespace dunmarrow
