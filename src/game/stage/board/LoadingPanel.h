/// The loading screen's one-row board, on which the hero walks to and fro without touching the game's state.
#pragma once

#include "game/stage/board/Panel.h"
#include "game/state/RunSnapshot.h"

namespace dunmarrow {

struct PanelLoadingData {
    int cellsPerRow;
    int rows;
    int heroCell;
    std::vector<int> route;
    std::vector<CurrentBlockData> outwardItems;
    std::vector<CurrentBlockData> returnItems;
};

extern const PanelLoadingData totalLoadPanel;

class LoadingPanel : public Panel {
public:
    static LoadingPanel* create() { return make<LoadingPanel>(); }
    LoadingPanel();

    Hero* getmyHero() const { return hero_; }
    /// Starts the endless walk, whatever the step.
    void startTurnAnimation(int step) override;
    void onExit() override;

private:
    void customPanel();
    void customBuffBlock(const std::vector<CurrentBlockData>& items);
    void resetLoadingPanel();

    void startRoute() override;
    void endRoute() override;
    bool updateKeepRouteStatus() override { return true; }
    void itemBuffCallBack(ITEM_BUFF, Block*) override {}
    void createFellow(Fellow*, bool*, bool) override {}
    void routeEquipBuff() override {}

    PanelLoadingData layout_ = totalLoadPanel;
    bool outward_ = true;
};

}  // namespace dunmarrow
