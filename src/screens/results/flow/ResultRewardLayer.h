/// Opens one box for each rank gained and adds up the diamonds and tickets in them. It grants nothing itself.
#pragma once

#include <functional>

#include "framework/Prelude.h"
#include "game/state/tables/GoalTables.h"

namespace dunmarrow {

class ResultRewardLayer : public Layer {
public:
    static ResultRewardLayer* create(int heldRank);
    void setup(int heldRank);

    /// Hears of each reward as it is revealed.
    void inputLayerAddRewardCallBack(std::function<void(PLAYER_RANK_REWARD)> callback) {
        onReward_ = std::move(callback);
    }
    void inputLayerCompleteCallBack(std::function<void()> callback) { onComplete_ = std::move(callback); }
    void show();

private:
    /// A line that keeps a running total.
    struct Tally {
        const char* captionKey;
        const char* unitKey;
        float y;
        int total = 0;
        Label* value = nullptr;
    };

    void onClickPlayRewardAnimation();
    void loopAnimateTime();
    void showRewardText();
    void setupTallies();
    void addToTally(Tally& tally, int gain);
    void completeReward();

    std::function<void(PLAYER_RANK_REWARD)> onReward_;
    std::function<void()> onComplete_;
    /// The rank whose reward for leaving it comes next.
    int nextRow_ = 0;
    Tally diamonds_{"RESULT_REWARD_DIAMOND", "RESULT_REWARD_DIAMOND_UNIT", 185};
    Tally tickets_{"RESULT_REWARD_TICKET", "RESULT_REWARD_TICKET_UNIT", 156};
    float amountsRight_ = 0;

    Sprite* background_ = nullptr;
    Sprite* box_ = nullptr;
    Node* mainText_ = nullptr;
    Button* firstOk_ = nullptr;
};

}  // namespace dunmarrow
