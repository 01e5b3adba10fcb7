/// Apart from the tests, as Xlib's macros clash with GoogleTest's names.
#pragma once

namespace dunmarrow {

/// Sends a window what a window manager does when its close button is clicked.
void clickCloseButton(unsigned long window);

}  // namespace dunmarrow
