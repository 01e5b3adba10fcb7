/*
 * Sets up the sessions that the fixtures run on: fixed time, zone and locale, commands that return
 * just their own output, and for SceneTest the view, sheets and sounds without a launch.
 */
#include "support/GameTest.h"

#include <cstdlib>
#include <ctime>

#include "engine/services/Device.h"
#include "framework/AudioManager.h"
#include "framework/Game.h"
#include "scenes/launch/SpriteSheets.h"

namespace dunmarrow {

drive::Settings testSettings() {
    setenv("TZ", "UTC", 1);
    tzset();
    drive::Settings settings;
    settings.time = 1'715'774'400;
    settings.locale = "en_US";
    return settings;
}

std::string withoutLastLineBreak(std::string text) {
    if (text.ends_with('\n')) text.pop_back();
    return text;
}

std::string TestSession::drive(const std::string& script) {
    // Taken before the script runs, so that the output of earlier commands is left out.
    const std::size_t start = length();
    std::istringstream lines(script);
    runScript(lines, "script");
    return withoutLastLineBreak(since(start));
}

SceneTest::SceneTest(const drive::Settings& settings) : GameTest(settings) {
    constexpr Size design{640, 1136};
    // Cross-multiplied to compare the shapes without a division. A 768 by 1024 screen gives 1024 *
    // 640 = 655360 < 768 * 1136 = 872448, so it is wider than the design and the height is fixed.
    const bool wide = settings.screen.height * design.width < settings.screen.width * design.height;
    director().createView({});
    director().setDesignResolution(design, wide ? ResolutionPolicy::FixedHeight : ResolutionPolicy::FixedWidth);
    Game::getInstance();
    files().addSearchPath("artworks");
    AudioManager::getInstance()->loadConfigFile("config/config_sound.json");
    loadSpriteSheets(deviceLanguage());
    enter(make<Scene>());
}

void SceneTest::enter(Scene* next) {
    director().replaceScene(next);
    // One step lets the director make the switch before the test goes on.
    session.step();
}

}  // namespace dunmarrow
