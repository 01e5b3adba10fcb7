/// Which of the game's scenes is running.
#include <algorithm>
#include <map>
#include <ostream>

#include "drive/Session.h"
#include "game/state/GameManager.h"

namespace dunmarrow::drive {
namespace {

using namespace GameConstant;

/// The game first notes a scene when it leaves the splash.
const std::map<TotalGameScene, std::string> sceneNames{
    {SCENE_NONE, "splash"},   {SCENE_SPLASH, "splash"}, {SCENE_TITLE, "title"}, {SCENE_LOADING, "loading"},
    {SCENE_WORLD_MAP, "map"}, {SCENE_GAME, "stage"},    {SCENE_STORY, "story"}, {SCENE_TUTORIAL, "tutorial"},
};

const std::string& sceneName() {
    return sceneNames.at(GameManager::getInstance()->getMyCurrentScene());
}

/// A scene has come once its fade is over and it takes touches.
void untilScene(Session& session, const Arguments& arguments) {
    const std::string& wanted = arguments[0];
    if (std::ranges::none_of(sceneNames, [&](const auto& scene) { return scene.second == wanted; })) {
        throw Failure("there is no such scene");
    }
    session.waitUntil([&] { return sceneName() == wanted && !director().isChangingScene(); }, "that scene");
}

const CommandFamily scenes{
    {"scene", "", When::AfterLaunch, [](Session& session, auto&) { session.out() << sceneName() << '\n'; }},
    {"until scene", "NAME", When::AfterLaunch, untilScene},
};

}  // namespace
}  // namespace dunmarrow::drive
