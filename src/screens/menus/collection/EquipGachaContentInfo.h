/// The pop-up that names and describes a reward while a finger rests on its icon. Its position is its middle.
#pragma once

#include "framework/ui/Ui.h"
#include "game/state/GameConstant.h"

namespace dunmarrow {

/// What a reward's icon stands for.
struct rewardData {
    GameConstant::RewardType kind;
    /// A gacha item or an equipment kind.
    int id;
    int tickets = 0;
};

class EquipGachaContentInfo : public Node {
public:
    static EquipGachaContentInfo* create() { return makeAndSetUp<EquipGachaContentInfo>(); }
    void setup();

    /// `id` is a gacha item or an equipment kind; `count` is a number of tickets.
    void updateInfo(GameConstant::RewardType kind, int id, int count);
    /// Pops in, moved sideways as far as it takes to stay on the screen.
    void show();
    void hide();
    bool checkShowing() const { return showing_; }

private:
    Sprite* frame_ = nullptr;
    Label* title_ = nullptr;
    SmartText* description_ = nullptr;
    bool showing_ = false;
};

}  // namespace dunmarrow
