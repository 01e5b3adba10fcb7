/*
 * Queues scene changes and carries them out one at a time as the step advances. Starting a change
 * updates the stack and enters the arriving scene; finishing it takes the old scene out and tells
 * the new one that the transition is over. An instant change takes the same path as a fade of zero
 * seconds, so the hooks come in the same order. Drawing reads the fade's progress to choose the
 * scene and the darkness over it.
 */
#include "engine/scene/Director.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Clock.h"

namespace engine {

// No scene holds the overlay, so it is entered by hand, once, and stays running.
Director::Director() : attributes_(std::make_unique<ContextAttributes>()), overlay_(new Node) {
    overlay_->onEnter();
    overlay_->onEnterTransitionDidFinish();
}

// Defined here because the header only declares `ContextAttributes`, and the unique_ptr needs the
// whole type to delete it.
Director::~Director() = default;

void Director::setContextAttributes(const ContextAttributes& attributes) {
    *attributes_ = attributes;
}

bool Director::createView(const std::string& title) {
    visibleSize_ = frameSize_ = Engine::get().host.system.createView(title, *attributes_).value_or(Size{});
    return hasView();
}

void Director::setDesignResolution(Size design, ResolutionPolicy policy) {
    if (!hasView()) return;
    // Works from the frame size, so a second call does not build on the first. A 1366 x 768 frame
    // at fixed width 1280 gives 719.6, rounded up to 720.
    const double width = frameSize_.width, height = frameSize_.height;
    visibleSize_ = policy == ResolutionPolicy::FixedWidth
                       ? Size{design.width, std::ceil(height * design.width / width)}
                       : Size{std::ceil(width * design.height / height), design.height};
}

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    if (scene) requests_.push_back({Change::Replace, scene, fadeSeconds});
}

void Director::pushScene(Scene* scene, float fadeSeconds) {
    if (scene) requests_.push_back({Change::Push, scene, fadeSeconds});
}

void Director::popScene(float fadeSeconds) {
    requests_.push_back({Change::Pop, nullptr, fadeSeconds});
}

void Director::captureScreen(const std::string& fileName, std::function<void(bool, const std::string&)> done) {
    captures_.emplace_back([path = files().writablePath(fileName), done = std::move(done)] {
        notify(done, Engine::get().host.graphics.captureScreen(path), path);
    });
}

void Director::advance(float seconds) {
    // Time is added before new changes begin, so a fade that starts in this step starts at 0.
    if (fade_) fade_->elapsed += seconds;
    // Changes without a fade begin and finish within one call, however many are queued; the loop
    // stops at a fade that still needs time.
    while (isChangingScene()) {
        if (!fade_) {
            const Request request = std::move(requests_.front());
            requests_.pop_front();
            begin(request);
        } else if (fade_->elapsed + timeTolerance >= fade_->seconds) {
            finishFade();
        } else {
            break;
        }
    }
    // The list is emptied first, so a capture asked for by a callback waits for the next step.
    for (const auto& capture : std::exchange(captures_, {}))
        capture();
}

void Director::begin(const Request& request) {
    // The last scene cannot be popped; the request is dropped without a fade.
    if (request.change == Change::Pop && stack_.size() < 2) return;
    Engine::get().touches.cancel();

    // Holds the scene through `pop_back`, which may release the stack's reference.
    const Ref<Scene> leaving = getRunningScene();
    if (leaving && request.change != Change::Push) stack_.pop_back();
    if (request.scene) stack_.push_back(request.scene);
    fade_ = Fade{leaving, request.change == Change::Push, leaving ? request.fadeSeconds : 0};

    if (leaving) leaving->onExitTransitionDidStart();
    getRunningScene()->onEnter();
}

void Director::finishFade() {
    if (fade_->leaving) dismiss(fade_->leaving, fade_->keepsLeaving);
    // Cleared before the hook runs, so the new scene no longer finds this change under way.
    fade_.reset();
    getRunningScene()->onEnterTransitionDidFinish();
    // By the next frame the old scene has let go of its pictures.
    scheduler().performOnMainThread([] { pictures().purge(); });
}

// A scene covered by a push exits without cleanup, so that a later pop can enter it again. Scenes
// that are not running, such as those still waiting in the queue, skip `onExit`.
void Director::dismiss(Scene* scene, bool keep) {
    keepForThisFrame(scene);
    if (scene->isRunning()) scene->onExit();
    if (!keep) scene->cleanup();
}

void Director::draw(DrawList& list) {
    const float progress = fade_ && fade_->seconds > 0 ? fade_->elapsed / fade_->seconds : 1;
    // Progress below 0.5 implies a fade with a leaving scene, since without one the fade time is 0
    // and progress is 1.
    if (Scene* scene = progress < 0.5f ? fade_->leaving.get() : getRunningScene()) scene->visit(list, {});

    // Darkness is 0 at both ends and 255 halfway, where the scenes swap unseen; a quarter of the
    // way gives 127.
    const auto darkness = static_cast<std::uint8_t>(255 * (1 - std::abs(2 * progress - 1)));
    list.addPicture({}, {{}, visibleSize_}, plainTexture, {}, Color::Black.withAlpha(darkness));
    overlay_->visit(list, {});
}

void Director::end() {
    if (fade_ && fade_->leaving) dismiss(fade_->leaving, false);
    fade_.reset();
    for (; !stack_.empty(); stack_.pop_back())
        dismiss(stack_.back(), false);
    for (const Request& request : std::exchange(requests_, {})) {
        if (request.scene) dismiss(request.scene, false);
    }
    overlay_->removeAllChildren();
}

}  // namespace engine
