/// What the result's dialogs have in common: their OK button, their way of leaving and their running numbers.
#pragma once

#include <functional>

#include "framework/ui/Ui.h"

namespace dunmarrow {

/// From a dialog's OK to whatever follows it.
inline constexpr float dialogGapSeconds = 0.5f;

/// An OK button that stands `y` above the middle of the panel's foot and takes one click.
Button* addOkButton(Node* panel, float y, std::function<void()> onClick);
/// The same, for an OK that shrinks the panel away and calls `next` after the gap.
Button* addClosingOkButton(Node* panel, float y, std::function<void()> next);
/// Hides the node now and shows it after a while.
void revealAfter(float seconds, Node* node);
/// Runs a whole number in a label from one value to another.
ActionPtr countInto(Label* label, float seconds, int from, int to, const std::string& unit = {});

}  // namespace dunmarrow
