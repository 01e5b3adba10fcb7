/// Owns the view's measures and the stack of scenes, and changes scenes between frames.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct ContextAttributes;

enum class ResolutionPolicy { FixedWidth, FixedHeight };

class Director {
public:
    Director();
    ~Director();

    // The view
    void setContextAttributes(const ContextAttributes& attributes);
    bool createView(const std::string& title);
    bool hasView() const { return frameSize_.width > 0; }
    /// In pixels.
    Size getFrameSize() const { return frameSize_; }
    void setDesignResolution(Size design, ResolutionPolicy policy);
    Vec2 getVisibleOrigin() const { return {}; }
    Size getVisibleSize() const { return visibleSize_; }
    /// A desktop window has no notch.
    Rect getSafeArea() const { return {{}, visibleSize_}; }

    // Scenes. A change is only asked for here; it starts at the end of the step, after any fade under way.
    void runWithScene(Scene* scene) { replaceScene(scene); }
    /// With a time, the old scene fades to black and the new one in from it.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    void pushScene(Scene* scene, float fadeSeconds = 0);
    void popScene(float fadeSeconds = 0);
    /// During a fade this is the arriving scene already.
    Scene* getRunningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    bool hasScene() const { return !stack_.empty() || !requests_.empty(); }
    /// From the request until the new scene's transition-finished hook. No touch is delivered meanwhile.
    bool isChangingScene() const { return fade_ || !requests_.empty(); }
    /// Lies above every scene, outlives them and gets touches first: for the platform's own dialogs.
    Node* getOverlay() const { return overlay_; }

    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    /// Writes the screen at the end of this step into a file of the data folder.
    void captureScreen(const std::string& fileName, std::function<void(bool saved, const std::string& path)> done);

    void advance(float seconds);
    void draw(DrawList& list);
    void end();

private:
    enum class Change { Replace, Push, Pop };
    struct Request {
        Change change;
        Ref<Scene> scene;
        float fadeSeconds;
    };
    struct Fade {
        Ref<Scene> leaving;
        bool keepsLeaving;
        float seconds;
        float elapsed = 0;
    };

    void begin(const Request& request);
    void finishFade();
    void dismiss(Scene* scene, bool keep);

    std::unique_ptr<ContextAttributes> attributes_;
    Size frameSize_;
    Size visibleSize_;
    std::vector<Ref<Scene>> stack_;
    std::deque<Request> requests_;
    std::optional<Fade> fade_;
    Ref<Node> overlay_;
    std::vector<std::function<void()>> captures_;
    bool animating_ = true;
};

Director& director();

}  // namespace engine
