/// The game as its engine sees it: what happens at launch, on going to the background and on coming back.
#pragma once

#include "engine/Application.h"

namespace dunmarrow {

class GameApplication : public engine::Application {
public:
    void initGLContextAttrs() override;
    /// False without a view or a first scene.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    void countSession();

    int newSessions_ = 0;
};

/// The start hook, for a host to call once its engine stands. The application lives until the process ends.
engine::Application& startApplication();

}  // namespace dunmarrow
