/*
 * Owns the services and steps them in a fixed order, while the free functions at the end reach
 * them through the one live instance. A host constructs the engine, launches an application on it,
 * then calls step and draw. Within a step the scheduler goes first and drives the running actions
 * through its timer, then audio and the director advance. Actions added meanwhile get their
 * opening instant before frame objects are released and the store commits.
 */
#include "engine/Engine.h"

#include <cassert>

#include "engine/core/Clock.h"

namespace engine {
namespace {

Engine* instance = nullptr;

}  // namespace

Engine::Engine(const Host& host)
    : host(host),
      files(host.system.packageFolder(), host.system.dataFolder()),
      store(host.store),
      audio(host.audio),
      pictures(host.graphics),
      fonts(host.fonts) {
    assert(!instance);
    instance = this;
    // As the first timer, so that a timer which an action adds waits for the next step like any other.
    scheduler.schedule(this, "actions", 0, [this](float seconds) { actions.advance(seconds); });
}

Engine::~Engine() {
    // The scenes end while instance is still set, so that code run by their teardown can reach the
    // services through the free functions. Clearing it last makes exists() false for destructors
    // that run later.
    director.end();
    releaseFrameObjects();
    audio.stopAll();
    store.commit();
    instance = nullptr;
}

Engine& Engine::get() {
    assert(instance);
    return *instance;
}

bool Engine::exists() {
    return instance != nullptr;
}

bool Engine::launch(Application& application) {
    application_ = &application;
    application.initGLContextAttrs();
    return application.applicationDidFinishLaunching() && director.hasView() && director.hasScene();
}

void Engine::step() {
    // A stopped animation skips the whole step, including the release of frame objects and the
    // commit.
    if (!director.isAnimating()) return;
    scheduler.advance(stepSeconds);
    audio.advance(stepSeconds);
    director.advance(stepSeconds);
    actions.startNewcomers();
    releaseFrameObjects();
    store.commit();
}

void Engine::draw(DrawList& list, float pixelsPerUnit) {
    list.reset(director.getVisibleSize(), pixelsPerUnit);
    director.draw(list);
}

void Engine::enterBackground() {
    touches.cancel();
    audio.setSuspended(true);
    if (application_) application_->applicationDidEnterBackground();
    // A phone may end the game from here on without a word.
    store.settleAtCommit();
    store.commit();
}

void Engine::enterForeground() {
    audio.setSuspended(false);
    if (application_) application_->applicationWillEnterForeground();
}

Files& files() {
    return Engine::get().files;
}
Store& store() {
    return Engine::get().store;
}
Scheduler& scheduler() {
    return Engine::get().scheduler;
}
Audio& audio() {
    return Engine::get().audio;
}
Pictures& pictures() {
    return Engine::get().pictures;
}
FontLibrary& fontLibrary() {
    return Engine::get().fonts;
}
Director& director() {
    return Engine::get().director;
}
std::int64_t unixTime() {
    return Engine::get().host.system.unixTime();
}

}  // namespace engine
