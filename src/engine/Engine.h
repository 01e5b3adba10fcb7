/// The engine as its host drives it: one object that owns every service, steps the game and draws it.
#pragma once

#include <memory>

#include "engine/Application.h"
#include "engine/actions/ActionRunner.h"
#include "engine/graphics/Pictures.h"
#include "engine/host/Host.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/services/Audio.h"
#include "engine/services/Files.h"
#include "engine/services/Store.h"
#include "engine/text/FontLibrary.h"

namespace engine {

class Engine {
public:
    explicit Engine(const Host& host);
    /// Ends the scenes and commits the store.
    ~Engine();

    static Engine& get();
    /// For destructors of process-wide objects, which may run after the engine's.
    static bool exists();

    /// False when the application fails or leaves no view or no first scene.
    bool launch(Application& application);
    /// One frame of game time. It ends with the store's commit, and does nothing while the animation is stopped.
    void step();
    void draw(DrawList& list, float pixelsPerUnit);
    void enterBackground();
    void enterForeground();

    const Host host;
    Files files;
    Store store;
    Scheduler scheduler;
    Audio audio;
    Pictures pictures;
    FontLibrary fonts;
    ActionRunner actions;
    TouchDispatcher touches;
    Director director;

private:
    Application* application_ = nullptr;
};

}  // namespace engine
