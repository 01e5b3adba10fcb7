/// The game's facade over its platform: screen metrics, start-up, games services, store review and analytics.
#pragma once

#include <atomic>
#include <string>

#include "framework/GameListeners.h"
#include "framework/Prelude.h"

namespace dunmarrow {

enum ScreenType { SCREEN_TYPE_TALL, SCREEN_TYPE_WIDE };
enum ScreenOrientation { SCREEN_ORIENTATION_PORTRAIT, SCREEN_ORIENTATION_LANDSCAPE };

class Game {
public:
    // In design units, but for the pixels of SCREEN_GL_SIZE. The first `getInstance` sets them.
    static inline Vec2 SCREEN_SIZE;
    static inline Vec2 SCREEN_CENTER;
    static inline Size SCREEN_GL_SIZE;
    static inline Size SCREEN_BASE_SIZE;
    static inline float SCREEN_SAFE_LEFT, SCREEN_SAFE_RIGHT, SCREEN_SAFE_BOTTOM, SCREEN_SAFE_TOP;
    static inline float SCREEN_SAFE_WIDTH, SCREEN_SAFE_HEIGHT;

    static Game* getInstance();

    /// Sharing, the device log-in, platform events and the sound configuration; once.
    void initInstance();
    /// The plugins and the ads; once, and only after `initInstance`.
    void initComponent();
    /// A keyed event of the platform side, on any thread.
    static void onCommonCallback(const std::string& key, const std::string& value);

    int getScreenType() const { return screenType_; }
    int getScreenOrientation() const { return screenOrientation_; }
    /// The device's language: "cn", "ja" or "en".
    static std::string getLanguage();
    static std::string getTxtFontName();
    /// The local date so many days from now. The first date ever asked for is kept as the first log-in's.
    static std::string getDateTxt(int days);

    bool isCheat() const { return cheat_; }
    bool isDebug() const { return debug_; }
    bool isStory() const { return story_; }
    void setCheat(bool on) { cheat_ = on; }
    void setDebug(bool on) { debug_ = on; }
    void setStory(bool on) { story_ = on; }
    void startProcess() { requestInProgress_ = true; }
    void stopProcess() { requestInProgress_ = false; }

    void setCommonListener(CommonListener* listener) { CommonListener::setCurrentListener(listener); }
    void setSocialShareListener(SocialShareListener* listener) { SocialShareListener::setCurrentListener(listener); }
    void setUserConsentListener(UserConsentListener* listener) { UserConsentListener::setCurrentListener(listener); }

    void loadCrossPromotion();
    /// Shows the alert when it is due: three times at most, after one, two and three days.
    void showSocialMediaPromotion();
    void appsFlyerTrackEvent(const std::string& name, bool viewAds = false);

    // Games services and store review. The China release has neither, and there all of these do nothing.
    void setGameCenterListener(GameCenterListener* listener);
    void signInGameCenter();
    void signOutGameCenter();
    bool isSignedInGameCenter();
    std::string getGameCenterAccountId();
    std::string getGameCenterAccountInfo(const std::string& field);
    void submitScore(const std::string& name, long score);
    void postLeaderboardScore(const std::string& name, long score) { submitScore(name, score); }
    void retrieveScore(const std::string& name, int timeSpan, int collection);
    void getLeaderboardScore(const std::string& name, int timeSpan, int collection) {
        retrieveScore(name, timeSpan, collection);
    }
    void retrieveRanking(const std::string& name);
    void getLeaderboardRanking(const std::string& name) { retrieveRanking(name); }
    void showLeaderboard(const std::string& name, bool all = false);
    void unlockAchievement(const std::string& name);
    void incrementAchievement(const std::string& name, int steps);
    void showAchievements();
    void loadFromCloud();

    void setStoreReviewListener(StoreReviewListener* listener);
    void showReview(bool force);
    void showSignificantEventReview(bool) {}
    /// Opens the game's store page.
    void review();

private:
    class PluginReports;

    Game();
    void startPlugins();
    void startAds();

    ScreenType screenType_ = SCREEN_TYPE_TALL;
    ScreenOrientation screenOrientation_ = SCREEN_ORIENTATION_PORTRAIT;
    bool crossPromotionRequested_ = false;
    bool instanceInitialised_ = false;
    bool componentsInitialised_ = false;
    bool cheat_ = false;
    bool debug_ = false;
    bool story_ = false;
    // The plugins report on threads of their own.
    std::atomic<bool> requestInProgress_ = false;
    std::atomic<bool> rankRequestPending_ = false;
    std::atomic<bool> scoreSubmitted_ = false;
};

}  // namespace dunmarrow
