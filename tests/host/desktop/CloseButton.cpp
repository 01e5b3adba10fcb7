/*
 * Asks a window to close with the client message WM_DELETE_WINDOW, sent over a display connection
 * of its own.
 */
#include "CloseButton.h"

#include <X11/Xlib.h>

namespace dunmarrow {

void clickCloseButton(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, window, False, NoEventMask, &event);
    // Closing the connection also sends what is still queued, so no XFlush is needed.
    XCloseDisplay(display);
}

}  // namespace dunmarrow
