/*
 * Connects `Game` to the games services and the store review plugin. Requests go straight to the
 * service that `gamesServices` picks, while answers come back through the one `PluginReports`
 * object, which posts them to the current `GameCenterListener`, or to `DataManager` for cloud
 * saves. `startPlugins` has to run before answers can arrive, because it registers that object.
 * The flags `scoreSubmitted_` and `rankRequestPending_` tie a rank request to the score submission
 * that may have to precede it.
 */
#include <cmath>

#include "BuildSettings.h"
#include "engine/services/Files.h"
#include "framework/Game.h"
#include "framework/LocaleManager.h"
#include "framework/storage/DataEncryptor.h"
#include "framework/storage/DataManager.h"
#include "platform/CommonFunction.h"
#include "platform/Json.h"
#include "platform/Url.h"
#include "platform/plugins/Plugins.h"

namespace dunmarrow {
namespace {

/// The China release talks to a service that never answers.
GamesServices& gamesServices() {
    // Built once and shared by later calls. The reference that is returned stays valid because the
    // object is static, and the China release never dereferences the plugin pointer.
    static GamesServices none;
    return bridge().isChinaRelease() ? none : *plugins().gamesServices;
}

/// Starts a sign-in if there has been none.
bool requireSignIn() {
    // On false the caller's request is dropped and not queued, so it has to be made again once the
    // player is signed in.
    if (gamesServices().isSignedIn()) return true;
    gamesServices().signIn(true);
    return false;
}

// The answer arrives in `onPlayerCenteredScores` or its error twin. The 1 here and the size check
// in `readRank` belong together.
void askForRank(const std::string& leaderboard) {
    gamesServices().getPlayerCenteredScores({leaderboard}, 1);
}

// Reads `[{"rank": 12}]` as 12. An empty array, two entries or a rank that is not a number give
// nothing.
std::optional<long> readRank(const std::string& json) {
    // Keeps the cast below within a 64-bit `long`, which ends near 9.22e18. Casting a double from
    // outside the range is undefined behaviour.
    constexpr double beyondAnyRank = 1e18;
    const auto scores = parseJson(json);
    const Json* rank = scores.IsArray() && scores.Size() == 1 ? findJson(scores[0], {"rank"}) : nullptr;
    if (!rank || !rank->IsNumber() || std::abs(rank->GetDouble()) > beyondAnyRank) return std::nullopt;
    return static_cast<long>(rank->GetDouble());
}

// `Displayed` is not an outcome yet, so it is left out. Whatever else is not `Rated` counts as
// declined.
void onReviewReport(StoreReview::Report report) {
    if (report == StoreReview::Report::Displayed) return;
    postToListener(report == StoreReview::Report::Rated ? &StoreReviewListener::onStoreReviewAccepted
                                                        : &StoreReviewListener::onStoreReviewDeclined);
}

}  // namespace

/// Carries the games services' reports from their thread to the game's listener and to the store.
class Game::PluginReports final : public GamesServices::Listener {
    using Text = const std::string&;
    using To = GameCenterListener;

    void onConnectionStatusChanged(int status) override {
        // Ends the process that `signInGameCenter` began, whatever the status is.
        getInstance()->stopProcess();
        postToListener(&To::onGameCenterConnectionStatusChanged, status);
    }
    void onScoreSubmitted(Text leaderboard, long score, bool bestEver, bool bestThisWeek, bool bestToday) override {
        getInstance()->scoreSubmitted_ = true;
        // `exchange` reads and clears the flag in one step, so a pending request is served once.
        // The listener then hears nothing of this submission; the answer about the rank comes in
        // its place.
        if (getInstance()->rankRequestPending_.exchange(false)) return askForRank(leaderboard);
        postToListener(&To::onGameCenterScoreSubmitted, leaderboard, score, bestEver, bestThisWeek, bestToday);
    }
    void onMyScore(const ScoreQuery& query, long score) override {
        postToListener(&To::onGameCenterScoreRetrieved, query.leaderboard, query.timeSpan, query.collection, score);
    }
    void onMyScoreError(const ScoreQuery& query, const ServiceError& error) override {
        postToListener(&To::onGameCenterScoreRetrieveFailed, query.leaderboard, error.code, error.text);
    }
    void onPlayerCenteredScores(const ScoreQuery& query, Text json) override {
        // A reply without a readable rank is dropped: the listener gets neither the success nor
        // the failure call.
        if (const auto rank = readRank(json)) {
            // For a leaderboard called `top` the listener receives `GameCenter_Rank_top`, whereas
            // the failure report carries the bare name.
            postToListener(&To::onGameCenterRankRetrieved, gameCenterRankPrefix + query.leaderboard, *rank);
        }
    }
    void onPlayerCenteredScoresError(const ScoreQuery& query, const ServiceError& error) override {
        postToListener(&To::onGameCenterRankRetrieveFailed, query.leaderboard, error.code, error.text);
    }

    void onIncrementalAchievementUnlocked(Text name) override {
        postToListener(&To::onGameCenterIncrementalAchievementUnlocked, name);
    }
    void onIncrementalAchievementStep(Text name, double step) override {
        // The listener takes whole steps, so a fraction is cut off: 2.9 arrives as 2.
        postToListener(&To::onGameCenterIncrementalAchievementStepped, name, static_cast<int>(step));
    }
    void onIncrementalAchievementStepError(Text name, const ServiceError& error) override {
        postToListener(&To::onGameCenterIncrementalAchievementStepFailed, name, error.code, error.text);
    }
    void onAchievementUnlocked(Text name, bool newly) override {
        postToListener(&To::onGameCenterAchievementUnlocked, name, newly);
    }
    void onAchievementUnlockError(Text name, const ServiceError& error) override {
        postToListener(&To::onGameCenterAchievementUnlockFailed, name, error.code, error.text);
    }
    void onAchievementsLoaded(Text json) override { postToListener(&To::onGameCenterAchievementsLoaded, json); }
    void onSetSteps(Text name, double steps) override { postToListener(&To::onGameCenterSetSteps, name, steps); }
    void onSetStepsError(Text name, const ServiceError& error) override {
        postToListener(&To::onGameCenterSetStepsFailed, name, error.code, error.text);
    }
    void onReveal(Text name) override { postToListener(&To::onGameCenterReveal, name); }
    void onRevealError(Text name, const ServiceError& error) override {
        postToListener(&To::onGameCenterRevealFailed, name, error.code, error.text);
    }

    void onSaveGameData(bool success, Text error) override {
        // Captured by value, because the lambda runs later on the main thread, when the caller's
        // text may be gone.
        postToMainThread([=] { DataManager::getInstance()->onCloudSaved(success, error); });
    }
    void onLoadGameData(const SavedGame* game, Text error) override {
        if (game && error.empty()) {
            // Copies the whole saved game into the lambda, which then no longer depends on what
            // `game` points to.
            postToMainThread([saved = *game] { DataManager::getInstance()->onCloudData(saved.name, saved.data); });
            return;
        }
        // Two cases get here: an error, or a null `game` without one, which is passed on as
        // success. A delivered game has returned above and leaves the process from `loadFromCloud`
        // running.
        getInstance()->stopProcess();
        postToMainThread([=] { DataManager::getInstance()->onCloudLoaded(error.empty(), error); });
    }
};

// The configuration is set before either plugin is initialised. The China release needs no more
// than that and stops there.
void Game::startPlugins() {
    const bool china = bridge().isChinaRelease();
    const std::string file = files().read(china ? "config/config_plugin_cn.json" : "config/config_plugin.json");
    plugins().configuration = DataEncryptor::decrypt(file, settings::pluginConfigKey);
    if (china) return;

    // Static, so that the listener handed to the services lives until the program ends.
    static PluginReports reports;
    plugins().storeReview->init(onReviewReport);
    plugins().gamesServices->init(reports);
}

void Game::setGameCenterListener(GameCenterListener* listener) {
    if (!bridge().isChinaRelease()) GameCenterListener::setCurrentListener(listener);
}

void Game::signInGameCenter() {
    // Comes before the request, so that a quick answer finds a process to stop.
    startProcess();
    gamesServices().signIn(true);
}

void Game::signOutGameCenter() {
    gamesServices().signOut();
}

bool Game::isSignedInGameCenter() {
    return gamesServices().isSignedIn();
}

std::string Game::getGameCenterAccountId() {
    return gamesServices().getPlayerId();
}

std::string Game::getGameCenterAccountInfo(const std::string& field) {
    return gamesServices().getPlayerAccountField(field);
}

void Game::submitScore(const std::string& name, long score) {
    gamesServices().submitScore(name, score);
}

void Game::retrieveScore(const std::string& name, int timeSpan, int collection) {
    // Signed out, this only starts the sign-in. Otherwise the answer comes through `onMyScore` or
    // `onMyScoreError`.
    if (requireSignIn()) gamesServices().getMyScore({name, timeSpan, collection});
}

void Game::retrieveRanking(const std::string& name) {
    if (scoreSubmitted_) return askForRank(name);
    // A player has a rank only once they are on the board.
    rankRequestPending_ = true;
    // The flag has to be set first: `onScoreSubmitted` runs on another thread and could otherwise
    // find it false and report the score instead of asking for the rank.
    submitScore(name, 0);
}

void Game::showLeaderboard(const std::string& name, bool all) {
    if (requireSignIn()) gamesServices().showLeaderboard(all ? "" : name);
}

void Game::unlockAchievement(const std::string& name) {
    gamesServices().unlockAchievement(name);
}

void Game::incrementAchievement(const std::string& name, int steps) {
    gamesServices().incrementAchievement(name, steps);
}

void Game::showAchievements() {
    gamesServices().showAchievements();
}

void Game::loadFromCloud() {
    startProcess();
    gamesServices().loadAllGameData();
}

void Game::setStoreReviewListener(StoreReviewListener* listener) {
    if (!bridge().isChinaRelease()) StoreReviewListener::setCurrentListener(listener);
}

void Game::showReview(bool force) {
    // The outcome reaches the listener by way of `onReviewReport`, which `startPlugins` registers.
    if (!bridge().isChinaRelease()) plugins().storeReview->show(force);
}

void Game::review() {
    if (bridge().isChinaRelease()) return;
    const std::string page = httpsUrl(settings::storeHost, "/store/apps/details?id=" + bridge().getPackageName());
    // Without an address the player sees an alert and the listener is told nothing.
    if (page.empty()) {
        bridge().showAlert("Review", LocalizedString("TEXT_NOTICE"), LocalizedString("TEXT_NO_STORE_PAGE"), "",
                           LocalizedString("TEXT_OK"), "");
        return;
    }
    openUrl(page);
    // Opening the page already counts as acceptance; unlike in `showReview`, no report from the
    // plugin decides it.
    tellListener(&StoreReviewListener::onStoreReviewAccepted);
}

}  // namespace dunmarrow
