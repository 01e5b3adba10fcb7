/// What the result's dialogs have in common: their OK button, their way of leaving and their running numbers.
#pragma once

#include <functional>

#include "framework/ui/Ui.h"

namespace dunmarrow {

/// From a dialog's OK to whatever follows it.
inline constexpr float dialogGapSeconds = 0.5f;

/// An OK button that stands `y` above the middle of the panel's foot and takes one click.
Button* addOkButton(Node* panel, float y, std::function<void()> onClick);
/// Centres the text's lines, and the text across the panel.
SmartText* addCentredText(SmartText* text, Node* panel, Vec2 anchor, float y);
/// Shrinks the panel away and calls `next` after the gap.
void dismiss(Node* panel, std::function<void()> next);
/// Hides the node now and shows it after a while.
void revealAfter(float seconds, Node* node);
/// Runs a whole number from one value to another, and ends exactly on the second.
ActionPtr countWhole(float seconds, int from, int to, std::function<void(int)> show);
/// The same, written into a label.
ActionPtr countInto(Label* label, float seconds, int from, int to, const std::string& unit = {});

}  // namespace dunmarrow
