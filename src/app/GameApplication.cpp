/*
 * Starts the game on its engine and turns the engine's lifecycle calls into calls on the ads,
 * time, notification, attribution and game managers. Engine::launch calls initGLContextAttrs
 * first, then applicationDidFinishLaunching, which needs a view before it can choose a resolution
 * policy from the frame size and ends by handing the splash scene to the director. Going to the
 * background stops the animation and pauses ads and time; coming back resumes them and cancels
 * notifications. The return also updates newSessions_, which decides when an interstitial is due.
 */
#include "app/GameApplication.h"

#include "BuildSettings.h"
#include "engine/host/Host.h"
#include "engine/services/Device.h"
#include "engine/services/Files.h"
#include "framework/Game.h"
#include "framework/ScreenMetrics.h"
#include "framework/TimeManager.h"
#include "game/state/GameManager.h"
#include "platform/CommonFunction.h"
#include "platform/NotificationManager.h"
#include "platform/ads/AdsManager.h"
#include "platform/plugins/Plugins.h"
#include "scenes/launch/SplashScene.h"

namespace dunmarrow {
namespace {

constexpr int sessionsPerInterstitial = 2;

void onDeepLink(const DeepLinkResult& result) {
    if (result.status != DeepLinkResult::Status::Found || !result.link) return;
    if (!result.link->mediaSource.empty()) bridge().setDeepLinkSource(result.link->mediaSource);
    if (!result.link->campaign.empty()) bridge().setDeepLinkCampaign(result.link->campaign);
}

void startAttribution() {
    Attribution& attribution = *plugins().attribution;
    attribution.setDeveloperKey(settings::attributionKey);
    attribution.setDeepLinkCallback(onDeepLink);
    attribution.start();
}

}  // namespace

void GameApplication::initGLContextAttrs() {
    director().setContextAttributes(
        {.redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8});
}

bool GameApplication::applicationDidFinishLaunching() {
    newSessions_ = 0;
    if (!director().hasView() && !director().createView("Dunmarrow")) return false;
    director().setDesignResolution(designSize, resolutionPolicyFor(director().getFrameSize()));
    files().addSearchPath("artworks");

    startAttribution();
    Game::getInstance()->initInstance();
    NotificationManager::getInstance()->cancelAllNotifications();
    TimeManager::getInstance()->resume();

    Scene* splash = SplashScene::create();
    if (splash) director().runWithScene(splash);
    return splash != nullptr;
}

void GameApplication::applicationDidEnterBackground() {
    director().stopAnimation();
    AdsManager::getInstance()->pause();
    TimeManager::getInstance()->pause();
    GameManager::getInstance()->updateNotification();
    plugins().attribution->didEnterBackground();
}

void GameApplication::applicationWillEnterForeground() {
    countSession();
    director().startAnimation();
    AdsManager::getInstance()->resume();
    TimeManager::getInstance()->resume();
    NotificationManager::getInstance()->cancelAllNotifications();
    Game::getInstance()->showSocialMediaPromotion();
    GameManager::getInstance()->updateDailyLoginTime();
    plugins().attribution->start();
}

// A return counts as a new session if the bridge's session flag is down; the flag is then raised.
// With a limit of 2, the first such return makes newSessions_ 1 and stops there, and the second
// makes it 2, resets it to 0 and asks for the interstitial.
void GameApplication::countSession() {
    if (!bridge().getAppSession()) ++newSessions_;
    bridge().setAppSession(true);
    if (newSessions_ < sessionsPerInterstitial) return;
    newSessions_ = 0;
    AdsManager::getInstance()->showInterstitial(false, false);
}

// The function-local static keeps the application alive after the return. Another call would
// replace it and leave the earlier reference dangling.
Application& startApplication() {
    static std::unique_ptr<GameApplication> application;
    logLine("main", format("Dunmarrow %s", settings::version));
    application = std::make_unique<GameApplication>();
    return *application;
}

}  // namespace dunmarrow
