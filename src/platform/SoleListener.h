/// The base of a listener interface that has one listener at a time. A listener withdraws when it is destroyed.
#pragma once

#include <atomic>
#include <functional>

namespace dunmarrow {

/// From any thread: runs `task` on the main thread, never on the spot.
void postToMainThread(std::function<void()> task);

template <class Interface>
class SoleListener {
public:
    static Interface* currentListener() { return static_cast<Interface*>(current_.load()); }
    static void setCurrentListener(Interface* listener) { current_ = listener; }

protected:
    ~SoleListener() {
        if (current_ == this) current_ = nullptr;
    }

private:
    static inline std::atomic<SoleListener*> current_ = nullptr;
};

/// Calls the listener now, if there is one.
template <class Interface, class... Parameters, class... Arguments>
void tellListener(void (Interface::*event)(Parameters...), const Arguments&... arguments) {
    if (Interface* listener = Interface::currentListener()) (listener->*event)(arguments...);
}

/// From any thread: if there is a listener now, tells whoever listens when the main thread gets to it.
template <class Interface, class... Parameters, class... Arguments>
void postToListener(void (Interface::*event)(Parameters...), Arguments... arguments) {
    if (Interface::currentListener()) postToMainThread([=] { tellListener(event, arguments...); });
}

}  // namespace dunmarrow
