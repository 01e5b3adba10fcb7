/// What a game implements to be told of its launch, its going to the background and its return.
#pragma once

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    virtual void initGLContextAttrs() = 0;
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
