/// Takes the player through a finished run's result: the figures, the rank bar, the picks, the rewards and the coins.
/// Nothing is granted before the very end, so a flow that is cut short resumes at its stored step and pays once.
#pragma once

#include <functional>
#include <vector>

#include "framework/Prelude.h"
#include "game/state/GameConstant.h"
#include "game/state/tables/GoalTables.h"

namespace dunmarrow {

/// Place it in the middle of the screen.
class GameResultLayer : public Layer {
public:
    static GameResultLayer* create();
    void setup();

    void inputResultCompleteCallback(std::function<void()> callback) { onComplete_ = std::move(callback); }
    /// Starts the flow, or resumes it.
    void show();
    void hide() { setVisible(false); }

private:
    template <class Dialog>
    Dialog* open(Dialog* dialog);

    void createResultPanel();
    void createPlayerRank(bool again);
    void createGachaThreeChooseOne();
    void createRewardDialog();
    void showFirstTimeTipsDialog(int page);
    void createMoneyDialog();

    void playerRankOnRankUp();
    void playerRankOnComplete();
    void playerAddGachaCallback(GameConstant::HeroGacha pick);
    void playerAddGachaOnComplete();
    void playerGachaComplete() { createRewardDialog(); }
    void playerAddRewardItemCallback(PLAYER_RANK_REWARD reward) { rewards_.push_back(reward); }
    void playerRewardOnComplete();
    void playerMoneyDialogOnComplete() { completeResult(); }

    void skipPlayerRankUp();
    void takeStockOfPicks();
    int countPicksEarned() const;
    int countPicksLeft() const;
    void grantRewards();
    void completeResult();

    std::function<void()> onComplete_;
    /// The saved rank, which stays as it is until the flow completes.
    int heldRank_ = 0;
    std::vector<GameConstant::HeroGacha> picks_;
    /// One for each rank gained, from the held one up.
    std::vector<PLAYER_RANK_REWARD> rewards_;
    Node* dialog_ = nullptr;
};

}  // namespace dunmarrow
