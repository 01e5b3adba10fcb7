/// What the platform and its plugins report through `Game`, always on the main thread.
#pragma once

#include <string>

#include "platform/SoleListener.h"

namespace dunmarrow {

class UserConsentListener : public SoleListener<UserConsentListener> {
public:
    virtual void onUserConsentResult(bool given) = 0;
};

/// Gets the keyed platform events that are meant for no other listener.
class CommonListener : public SoleListener<CommonListener> {
public:
    virtual void onCommonEvent(const std::string& key, const std::string& value) = 0;
};

class SocialShareListener : public SoleListener<SocialShareListener> {
public:
    virtual void onSocialShareSucceeded() = 0;
    virtual void onSocialShareFailed() = 0;
};

class StoreReviewListener : public SoleListener<StoreReviewListener> {
public:
    virtual void onStoreReviewAccepted() = 0;
    virtual void onStoreReviewDeclined() = 0;
};

/// The connection status of a player who is signed in.
inline constexpr int gameCenterConnected = 1000;
/// A rank is reported under this followed by the leaderboard's name.
inline constexpr char gameCenterRankPrefix[] = "GameCenter_Rank_";

/// The first text of every event is the name of its leaderboard or achievement.
class GameCenterListener : public SoleListener<GameCenterListener> {
public:
    using Text = const std::string&;

    virtual void onGameCenterConnectionStatusChanged(int /*status*/) {}
    virtual void onGameCenterScoreSubmitted(Text, long /*score*/, bool /*bestEver*/, bool /*bestThisWeek*/,
                                            bool /*bestToday*/) {}
    virtual void onGameCenterScoreRetrieved(Text, int /*timeSpan*/, int /*collection*/, long /*score*/) {}
    virtual void onGameCenterScoreRetrieveFailed(Text, int /*code*/, Text /*error*/) {}
    virtual void onGameCenterRankRetrieved(Text /*prefixedName*/, long /*rank*/) {}
    virtual void onGameCenterRankRetrieveFailed(Text, int /*code*/, Text /*error*/) {}
    virtual void onGameCenterIncrementalAchievementUnlocked(Text) {}
    virtual void onGameCenterIncrementalAchievementStepped(Text, int /*step*/) {}
    virtual void onGameCenterIncrementalAchievementStepFailed(Text, int /*code*/, Text /*error*/) {}
    virtual void onGameCenterAchievementUnlocked(Text, bool /*newly*/) {}
    virtual void onGameCenterAchievementUnlockFailed(Text, int /*code*/, Text /*error*/) {}
    virtual void onGameCenterAchievementsLoaded(Text /*json*/) {}
    virtual void onGameCenterSetSteps(Text, double /*steps*/) {}
    virtual void onGameCenterSetStepsFailed(Text, int /*code*/, Text /*error*/) {}
    virtual void onGameCenterReveal(Text) {}
    virtual void onGameCenterRevealFailed(Text, int /*code*/, Text /*error*/) {}
};

}  // namespace dunmarrow
