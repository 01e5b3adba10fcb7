/*
 * Measures the screen, starts the platform services in two steps, passes platform events on to
 * listeners and decides when the social media alert is due. The first `getInstance` fills the
 * static metrics, so they must not be read before it. `initInstance` then registers the event
 * callback and loads the sounds, and `initComponent` does nothing until that has happened. Events
 * may arrive on other threads, so each is posted on rather than handled in place. The alert's
 * count and time live in saved data, which a positive answer also changes.
 */
#include "framework/Game.h"

#include <algorithm>
#include <cstdlib>

#include "BuildSettings.h"
#include "engine/core/Clock.h"
#include "framework/AudioManager.h"
#include "framework/LocaleManager.h"
#include "framework/ScreenMetrics.h"
#include "framework/storage/DataManager.h"
#include "platform/CommonFunction.h"
#include "platform/TOVRA.h"
#include "platform/Url.h"
#include "platform/ads/AdsManager.h"
#include "platform/plugins/Plugins.h"

namespace dunmarrow {
namespace {

constexpr auto LOGIN_DATE_KEY = "LOGIN_DATE_KEY";

constexpr auto promotionTag = "SocialMedia";
constexpr auto promotionCountKey = "KEY_SOCIAL_MEDIA_PROMOTION_SHOW_COUNT";
constexpr auto promotionTimeKey = "KEY_SOCIAL_MEDIA_PROMOTION_TIME";
constexpr int mostPromotions = 3;

void endPromotion() {
    // Saving the full count makes `showSocialMediaPromotion` return early from now on.
    DataManager::getInstance()->saveData(promotionCountKey, mostPromotions, false);
}

const char* promotedAppsLanguage() {
    // This follows the game's chosen language and keeps the two Chinese scripts apart, whereas
    // `Game::getLanguage` follows the device and gives "cn" for both.
    switch (LocaleManager::getInstance()->getLanguage()) {
        case LanguageJapanese: return "ja";
        case LanguageTraditionalChinese: return "tw";
        case LanguageSimplifiedChinese: return "cn";
        default: return "en";
    }
}

AdGeometry centredBanner(float y, Size size) {
    return {Game::SCREEN_CENTER.x,
            y,
            size.width,
            size.height,
            Game::SCREEN_SIZE.x,
            Game::SCREEN_SIZE.y,
            Game::SCREEN_GL_SIZE.width,
            Game::SCREEN_GL_SIZE.height};
}

}  // namespace

Game* Game::getInstance() {
    static Game instance;
    return &instance;
}

Game::Game() {
    const Size frame = director().getFrameSize();
    const Rect visible{director().getVisibleOrigin(), director().getVisibleSize()};
    screenType_ = isWide(frame) ? SCREEN_TYPE_WIDE : SCREEN_TYPE_TALL;
    screenOrientation_ = isLandscape(frame) ? SCREEN_ORIENTATION_LANDSCAPE : SCREEN_ORIENTATION_PORTRAIT;
    // This is the far corner of the visible area, not its extent: an origin of 40 and a width of
    // 640 give 680, with the centre at 360.
    SCREEN_SIZE = {visible.right(), visible.top()};
    SCREEN_CENTER = visible.middle();
    SCREEN_GL_SIZE = frame;
    SCREEN_BASE_SIZE = isLandscape(frame) ? Size{designSize.height, designSize.width} : designSize;

    const Rect safe = usableArea(director().getSafeArea(), SCREEN_SIZE, frame);
    SCREEN_SAFE_LEFT = safe.left();
    SCREEN_SAFE_RIGHT = safe.right();
    SCREEN_SAFE_BOTTOM = safe.bottom();
    SCREEN_SAFE_TOP = safe.top();
    SCREEN_SAFE_WIDTH = safe.size.width;
    SCREEN_SAFE_HEIGHT = safe.size.height;

    // The division makes the seed change every ten seconds: times 1000 to 1009 all give 300.
    seedRandom(3 * (static_cast<std::uint32_t>(unixTime()) / 10));
    // No platform event is delivered until `initInstance` sets the real callback.
    bridge().setCommonCallback(nullptr);
}

void Game::initInstance() {
    if (std::exchange(instanceInitialised_, true)) return;
    bridge().initLoadingIndicator();
    bridge().initGameShare();
    bridge().setGameShareInfo("Content", settings::socialPageUrl, "#Tamberlock", "share.png");
    TOVRA::getInstance()->logIn();
    bridge().setCommonCallback(onCommonCallback);
    AudioManager::getInstance()->loadConfigFile("config/config_sound.json");
}

void Game::initComponent() {
    // The order of the tests matters: a call that comes too early leaves the second flag unset, so
    // a later one can still start the components.
    if (!instanceInitialised_ || std::exchange(componentsInitialised_, true)) return;
    startPlugins();
    startAds();
}

void Game::startAds() {
    AdsManager* ads = AdsManager::getInstance();
    const bool china = bridge().isChinaRelease();
    // Without a readable configuration no ad of any kind is set up. The China release has its own
    // file and stops after cross promotion.
    if (!ads->loadConfigFile(china ? "config/config_ad_cn.json" : "config/config_ad.json")) return;
    ads->initCrossPromotionAd();
    if (china) return;

    ads->initAnyThink();
    ads->createInterstitialAnyThink("default", false);
    ads->createVideoAnyThink("default");
    ads->createBannerAnyThink(0, "banner", centredBanner(SCREEN_SAFE_BOTTOM + 50, {320, 50}), false);
    ads->createBannerAnyThink(1, "iab", centredBanner(SCREEN_SAFE_TOP - 300, {300, 250}), true);
}

void Game::onCommonCallback(const std::string& key, const std::string& value) {
    // Keys are matched by substring and the first match wins, so a key holding two of these words
    // goes to the earlier branch. What matches none goes to the common listener unchanged.
    const auto concerns = [&](const char* subject) { return key.find(subject) != std::string::npos; };
    const bool yes = value == "1";
    if (concerns("GameShare")) {
        postToListener(yes ? &SocialShareListener::onSocialShareSucceeded : &SocialShareListener::onSocialShareFailed);
    } else if (concerns("UserConsent")) {
        postToListener(&UserConsentListener::onUserConsentResult, yes);
    } else if (concerns("GameCenter_Rank")) {
        // A value that is not a number is reported as rank 0.
        postToListener(&GameCenterListener::onGameCenterRankRetrieved, key, std::strtol(value.c_str(), nullptr, 10));
    } else if (concerns(promotionTag)) {
        // `showSocialMediaPromotion` opens its alert under this tag. Any answer but "1" leaves the
        // count alone, so the alert can come again.
        if (yes) postToMainThread(endPromotion);
    } else {
        postToListener(&CommonListener::onCommonEvent, key, value);
    }
}

std::string Game::getLanguage() {
    switch (deviceLanguage()) {
        case LanguageJapanese: return "ja";
        case LanguageTraditionalChinese:
        case LanguageSimplifiedChinese: return "cn";
        default: return "en";
    }
}

std::string Game::getTxtFontName() {
    return LocalizedString("FONTS_SMART_TEXT");
}

std::string Game::getDateTxt(int days) {
    const std::tm day = localCalendar(unixTime() + days * secondsPerDay);
    const SmartTime time = TimeManager::loadSmartTime(&day);
    // Zero padding keeps the width fixed, as in 2024/03/05, so these texts sort by date.
    std::string date = format("%04d/%02d/%02d", time.year, time.month, time.day);

    DataManager* data = DataManager::getInstance();
    if (data->loadData(LOGIN_DATE_KEY, "").empty()) data->saveData(LOGIN_DATE_KEY, date);
    return date;
}

void Game::loadCrossPromotion() {
    // The flag is never reset, so the ad is requested once per run, in the language set at that
    // moment.
    if (std::exchange(crossPromotionRequested_, true)) return;
    const std::string path =
        format("/ad/top/banner.php?os=android&pn=%s&cat=2&l=%s", settings::packageName, promotedAppsLanguage());
    AdsManager::getInstance()->createCrossPromotionAd(httpsUrl(settings::adServerHost, path));
}

void Game::showSocialMediaPromotion() {
    DataManager* data = DataManager::getInstance();
    const long long shown = std::max(data->loadMigratedInteger(promotionCountKey), 0LL);
    if (shown >= mostPromotions) return;

    const long long now = unixTime();
    const long long last = data->loadMigratedInteger(promotionTimeKey);
    // The first call only starts the clock and shows nothing.
    if (last <= 0) return data->saveData(promotionTimeKey, now, false);
    // The wait grows with the count and runs from the last showing: one day after the first call,
    // then two days, then three, so days 1, 3 and 6 at the earliest.
    if (now - last < (shown + 1) * secondsPerDay) return;
    // Without a page the alert offers nothing and is not shown, so it must not use up one of the showings.
    const std::string page = format(LocalizedString("URL_SOCIAL_MEDIA_PROMOTION_PAGE"), settings::socialPageUrl);
    if (page.empty()) return;

    // Count and time are saved before the alert opens, so a showing counts even if it is never
    // answered.
    data->saveData(promotionCountKey, shown + 1, false);
    data->saveData(promotionTimeKey, now, false);
    bridge().showAlert(promotionTag, LocalizedString("TEXT_SOCIAL_MEDIA_TITLE"),
                       LocalizedString("TEXT_SOCIAL_MEDIA_PROMOTION_MESSAGE"), LocalizedString("TEXT_CANCEL"),
                       LocalizedString("TEXT_OK"), page);
}

void Game::appsFlyerTrackEvent(const std::string& name, bool viewAds) {
    Attribution& attribution = *plugins().attribution;
    attribution.logEvent(name, {{name, name}});
    // The extra event has fixed parameters and does not carry `name`.
    if (viewAds) attribution.logEvent("tlk_view_ads", {{"tlk_ads_id", "dunmarrow"}, {"af_quantity", "1"}});
}

}  // namespace dunmarrow
