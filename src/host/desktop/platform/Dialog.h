/// The platform's own dialog: a title, a message and one or two buttons, above whatever scene is running.
#pragma once

#include <functional>
#include <string>

namespace dunmarrow::desktop {

struct Dialog {
    std::string title;
    std::string message;
    std::string yes;
    /// Empty for a dialog with one button.
    std::string no;
    std::function<void(bool yes)> onAnswer;
};

/// Blocks the screen at once, and pops in as soon as no scene is changing. It answers once.
void showDialog(Dialog dialog);
/// A dialog that only tells.
void showMessage(const std::string& title, const std::string& message);

}  // namespace dunmarrow::desktop
