/// The plugin for signing in, leaderboards, achievements and saved games. This base is a service that never answers.
#pragma once

#include <string>

namespace dunmarrow {

struct SavedGame {
    std::string name;
    std::string data;
};

struct ScoreQuery {
    static constexpr int allTime = 2;
    static constexpr int everybody = 2;

    std::string leaderboard;
    int timeSpan = allTime;
    int collection = everybody;
};

struct ServiceError {
    int code = 0;
    std::string text;
};

class GamesServices {
public:
    using Text = const std::string&;

    /// Called on any thread.
    class Listener {
    public:
        virtual void onConnectionStatusChanged(int status) = 0;
        virtual void onScoreSubmitted(Text leaderboard, long score, bool bestEver, bool bestThisWeek,
                                      bool bestToday) = 0;
        virtual void onMyScore(const ScoreQuery& query, long score) = 0;
        virtual void onMyScoreError(const ScoreQuery& query, const ServiceError& error) = 0;
        /// A JSON array of objects, each with a "rank".
        virtual void onPlayerCenteredScores(const ScoreQuery& query, Text json) = 0;
        virtual void onPlayerCenteredScoresError(const ScoreQuery& query, const ServiceError& error) = 0;
        virtual void onIncrementalAchievementUnlocked(Text achievement) = 0;
        virtual void onIncrementalAchievementStep(Text achievement, double step) = 0;
        virtual void onIncrementalAchievementStepError(Text achievement, const ServiceError& error) = 0;
        virtual void onAchievementUnlocked(Text achievement, bool newly) = 0;
        virtual void onAchievementUnlockError(Text achievement, const ServiceError& error) = 0;
        virtual void onAchievementsLoaded(Text json) = 0;
        virtual void onSetSteps(Text achievement, double steps) = 0;
        virtual void onSetStepsError(Text achievement, const ServiceError& error) = 0;
        virtual void onReveal(Text achievement) = 0;
        virtual void onRevealError(Text achievement, const ServiceError& error) = 0;
        virtual void onSaveGameData(bool success, Text error) = 0;
        /// Once for each saved game, then with null. An error ends the load early.
        virtual void onLoadGameData(const SavedGame* game, Text error) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~GamesServices() = default;

    virtual void init(Listener&) {}
    virtual void signIn(bool /*showLogIn*/) {}
    virtual void signOut() {}
    virtual bool isSignedIn() const { return false; }
    virtual std::string getPlayerId() const { return {}; }
    virtual std::string getPlayerAccountField(Text /*field*/) const { return {}; }

    virtual void submitScore(Text /*leaderboard*/, long /*score*/) {}
    virtual void getMyScore(const ScoreQuery&) {}
    virtual void getPlayerCenteredScores(const ScoreQuery&, int /*entries*/) {}
    /// An empty name shows them all.
    virtual void showLeaderboard(Text /*leaderboard*/) {}

    virtual void unlockAchievement(Text /*achievement*/) {}
    virtual void incrementAchievement(Text /*achievement*/, int /*steps*/) {}
    virtual void showAchievements() {}

    virtual void saveGameData(const SavedGame&) {}
    virtual void loadAllGameData() {}
};

}  // namespace dunmarrow
