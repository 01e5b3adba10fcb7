/// The rules of one visit to the box room: what may still be opened, and whether leaving needs a second thought.
#pragma once

#include "game/state/GameConstant.h"

namespace dunmarrow {

struct BoxRoomVisit {
    static constexpr int keyBoxes = 3;
    static constexpr int maxKeyBoxCount = 2;

    enum class LeavePrompt { None, Confirm, WarnOfKeys };

    bool haveAdsBox = false;
    int keyBoxOpenCount = 0;
    bool adBoxOpened = false;
    /// The room has told of a find, and with it how to leave.
    bool rewardTold = false;
    /// Every piece of equipment is at its maximum, so a box would open empty.
    bool nothingToWin = false;

    int boxCount() const { return keyBoxes + (haveAdsBox ? 1 : 0); }
    void countOpened(GameConstant::BoxRoomBoxType kind);
    bool isAbleToOpenBox(GameConstant::BoxRoomBoxType kind, int keys) const;
    LeavePrompt leavePrompt(int keys) const;
};

}  // namespace dunmarrow
