/// The player's lifetime records, and the way to the leaderboard of the largest party.
#pragma once

#include <vector>

#include "framework/GameListeners.h"
#include "screens/menus/settings/OptionsMenuLayer.h"

namespace dunmarrow {

class RecordMenuLayer : public OptionsMenuLayer, public GameCenterListener {
public:
    static RecordMenuLayer* create() { return createWithBG<RecordMenuLayer>(shortFrame); }
    void setup() override;

    void show();

    void onGameCenterConnectionStatusChanged(int status) override;
    void onGameCenterRankRetrieved(const std::string& leaderboard, long rank) override;

private:
    void refreshData();
    static void showGameCenter();

    /// From the top down. Their captions are part of the panel's picture.
    std::vector<Label*> values_;
    Button* rankingButton_ = nullptr;
    Label* rank_ = nullptr;
};

}  // namespace dunmarrow
