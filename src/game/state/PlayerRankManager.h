/// The player's rank and experience. A run's experience waits in an unsaved buffer while the result screen pours it
/// into the bar; nothing is stored before savePlayerRankData.
#pragma once

#include "game/state/tables/GoalTables.h"

namespace dunmarrow {

class PlayerRankManager {
public:
    static PlayerRankManager* getInstance();

    /// Only the first call reads the store.
    void loadPlayerRankData();
    /// Also reports the rank to its achievement.
    void savePlayerRankData();

    int getmyRank() const { return rank_; }
    int getmyExp() const { return experience_; }
    int getmyExpBuffer() const { return buffer_; }
    void setRankAndExp(int rank, int experience);

    void addRankExp(int experience);
    bool checkStillHaveExpAfterRank() const { return buffer_ != 0; }
    bool checkCanUpRank() const;
    /// Pays for the next rank and leaves the rest in the buffer.
    void rankUpHandle();
    /// Empties the buffer into the present rank.
    void addExpHandle();

    /// The experience that leads to `rank` from the one below it; 0 beyond the last.
    static int getRankTotalExp(int rank);
    static int formula(int rank) { return getRankTotalExp(rank); }
    /// The reward for leaving a rank. It grants nothing.
    static PLAYER_RANK_REWARD getRewardData(int row) { return totalPlayerRank[row]; }
    static PLAYER_RANK_REWARD handleReward(int row) { return getRewardData(row); }

    /// The power of ten of the leading digit.
    static int getRound(int number);
    /// Rounds to fifties, or from five digits on to a five in the third digit.
    static int getRoundNumber(int number);

private:
    PlayerRankManager() = default;
    void store() const;

    bool loaded_ = false;
    int rank_ = 0;
    int experience_ = 0;
    int buffer_ = 0;
};

}  // namespace dunmarrow
