/*
 * Counts what was opened in a visit and derives from that, the keys and the ad box what may still
 * be opened and how to answer a wish to leave.
 */
#include "screens/results/boxroom/BoxRoomVisit.h"

namespace dunmarrow {

using namespace GameConstant;

void BoxRoomVisit::countOpened(BoxRoomBoxType kind) {
    if (kind == BOX_TYPE_KEY) ++keyBoxOpenCount;
    if (kind == BOX_TYPE_ADS) adBoxOpened = true;
}

bool BoxRoomVisit::isAbleToOpenBox(BoxRoomBoxType kind, int keys) const {
    if (kind != BOX_TYPE_CHEAT && nothingToWin) return false;
    if (kind == BOX_TYPE_KEY) return keys > 0 && keyBoxOpenCount < maxKeyBoxCount;
    if (kind == BOX_TYPE_ADS) return haveAdsBox && !adBoxOpened;
    return true;
}

BoxRoomVisit::LeavePrompt BoxRoomVisit::leavePrompt(int keys) const {
    if (rewardTold) return LeavePrompt::None;
    // Having opened nothing brings a question either way. After one key box, with keys left and no
    // ad box, the answer is WarnOfKeys; after two it is None.
    if (keyBoxOpenCount == 0 && !adBoxOpened) return keys > 0 ? LeavePrompt::WarnOfKeys : LeavePrompt::Confirm;
    if (isAbleToOpenBox(BOX_TYPE_ADS, keys)) return LeavePrompt::Confirm;
    return isAbleToOpenBox(BOX_TYPE_KEY, keys) ? LeavePrompt::WarnOfKeys : LeavePrompt::None;
}

}  // namespace dunmarrow
