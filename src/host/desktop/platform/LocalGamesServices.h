/// Games services for one player on one computer: best scores, achievements and saved games in a file of their own.
#pragma once

#include <map>
#include <string>

#include "platform/plugins/GamesServices.h"

namespace dunmarrow::desktop {

class LocalGamesServices : public GamesServices {
public:
    explicit LocalGamesServices(std::string path);

    void init(Listener& listener) override { listener_ = &listener; }
    void signIn(bool showLogIn) override;
    void signOut() override;
    bool isSignedIn() const override { return signedIn_; }
    std::string getPlayerId() const override { return signedIn_ ? "local" : ""; }

    void submitScore(Text leaderboard, long score) override;
    void getMyScore(const ScoreQuery& query) override;
    void getPlayerCenteredScores(const ScoreQuery& query, int entries) override;
    void showLeaderboard(Text leaderboard) override;

    void unlockAchievement(Text achievement) override;
    void incrementAchievement(Text achievement, int steps) override;

    void saveGameData(const SavedGame& game) override;
    void loadAllGameData() override;

private:
    template <class Event, class... Arguments>
    void report(Event event, const Arguments&... arguments) {
        if (listener_) (listener_->*event)(arguments...);
    }
    long number(const std::string& key) const;
    /// False when the file could not be written. The old file is whole then.
    bool keep(const std::string& key, const std::string& value);

    std::string path_;
    std::map<std::string, std::string> records_;
    Listener* listener_ = nullptr;
    bool signedIn_ = false;
};

}  // namespace dunmarrow::desktop
