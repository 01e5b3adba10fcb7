/*
 * Opens an SDL window with an OpenGL ES 2 context, either visible and sized to the desktop or
 * hidden and of a given size. Both constructors set what they need, go through `openDisplay` and
 * then `open`, which asks for the context's attributes before it creates the window, as SDL reads
 * them at that moment. The conversions ask SDL for the current sizes, so a resize leaves nothing
 * here to update.
 */
#include "host/desktop/window/Window.h"

#include <string_view>

#include <GLES2/gl2.h>
#include <SDL.h>

#include "host/desktop/Fatal.h"
#include "host/desktop/graphics/Letterbox.h"

namespace dunmarrow::desktop {
namespace {

// To be called once video is initialised: before that SDL gives null, which a string_view cannot
// take.
bool driverShowsNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy";
}

/// SDL falls back on such a driver, where the game would run with nobody to see it.
bool fellBackOnNothing() {
    // A driver named by this hint was chosen on purpose and passes, as the one of the hidden
    // window does.
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return driverShowsNothing() && (!chosen || *chosen == '\0');
}

engine::Size fitToDesktop(engine::Size frame) {
    constexpr int roomForTitleBar = 56;
    SDL_Rect desktop;
    // Without bounds to go by, the frame keeps its own size.
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return frame;
    const PixelRect fitted = Letterbox(frame, {desktop.w, desktop.h - roomForTitleBar}).viewport();
    return {fitted.width, fitted.height};
}

void requestContext(const engine::ContextAttributes& wanted) {
    const std::pair<SDL_GLattr, int> requests[]{
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, wanted.redBits},
        {SDL_GL_GREEN_SIZE, wanted.greenBits},
        {SDL_GL_BLUE_SIZE, wanted.blueBits},
        {SDL_GL_ALPHA_SIZE, wanted.alphaBits},
        {SDL_GL_DEPTH_SIZE, wanted.depthBits},
        {SDL_GL_STENCIL_SIZE, wanted.stencilBits},
        {SDL_GL_MULTISAMPLEBUFFERS, wanted.multisampling > 0},
        {SDL_GL_MULTISAMPLESAMPLES, wanted.multisampling},
    };
    for (const auto& [attribute, value] : requests) {
        SDL_GL_SetAttribute(attribute, value);
    }
}

}  // namespace

void openDisplay() {
    // A later window finds video running and keeps the driver of the first.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Fatal(std::string("no display to open: ") + SDL_GetError());
    if (fellBackOnNothing()) throw Fatal("no display to open: is DISPLAY or WAYLAND_DISPLAY set?");
    // On a desktop, SDL 2 starts video with text input switched on.
    SDL_StopTextInput();
}

Window::Window(const std::string& title, engine::Size frame, const engine::ContextAttributes& attributes) {
    constexpr int smallestSide = 100;
    openDisplay();
    open(title, fitToDesktop(frame), attributes, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window_, smallestSide, smallestSide);
    // Acts on the current context, so it has to follow `open`.
    SDL_GL_SetSwapInterval(1);
}

Window::Window(engine::Size size) {
    // A hint of normal priority would yield to an environment variable of the same name.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    openDisplay();
    open({}, size, {}, SDL_WINDOW_HIDDEN);
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

void Window::open(const std::string& title, engine::Size size, const engine::ContextAttributes& attributes,
                  unsigned flags) {
    requestContext(attributes);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height), flags | SDL_WINDOW_OPENGL);
    // Without a window `context_` stays null, so the check below covers both failures.
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) throw Fatal(std::string("no OpenGL ES 2 to draw with: ") + SDL_GetError());
    // A second hold keeps the driver loaded to the end. Unloaded, it leaves memory behind that counts as our leak.
    SDL_GL_LoadLibrary(nullptr);
}

engine::Size Window::pixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

engine::Vec2 Window::toPixels(engine::Vec2 point) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    // Going by shares of the window also suits high-DPI screens: y 150 in a window 600 high is
    // 0.75 from the bottom, whatever the number of pixels.
    return pixelSize().at({point.x / width, 1 - point.y / height});
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
    // Nothing else waits for a frame that is not shown, and frames would pile up in the driver.
    if (driverShowsNothing()) glFinish();
}

}  // namespace dunmarrow::desktop
