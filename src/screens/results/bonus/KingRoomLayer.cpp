/*
 * Plays the king's way of accepting the offer: he turns his back, walks up to looping footsteps,
 * then fades out. The rest of the room comes from the base layer, set up by the picture and text
 * keys handed to it.
 */
#include "screens/results/bonus/KingRoomLayer.h"

#include "framework/AudioManager.h"
#include "framework/ui/Ui.h"

namespace dunmarrow {
namespace {

constexpr const char* footsteps = "king_walking";
constexpr float walkSeconds = 0.7f;
constexpr float leaveSeconds = 0.4f;

}  // namespace

KingRoomLayer* KingRoomLayer::create() {
    return makeAndSetUp<KingRoomLayer>();
}

KingRoomLayer::KingRoomLayer()
    : BaseBonusLayer({.picture = "bonus/king.png",
                      .offerKey = "KING_ROOM_INIT_TEXT",
                      .greetingKey = "KING_ROOM_KING_DIALOG",
                      .waitKey = "KING_ROOM_KING_DIALOG_WAIT",
                      .doneKey = "KING_ROOM_KING_DIALOG_OK",
                      .videoEvent = "movKingBonus",
                      .bonus = GameConstant::ADS_TYPE_KING_ROOM}) {}

ActionPtr KingRoomLayer::acceptAnimation() {
    // The steps take 0.7 + 0.4 = 1.1 seconds; the closing delay holds the sequence until the fade
    // that kingLeave() starts on the sprite is over.
    return sequence(call([this] { kingStartMove(); }), after(walkSeconds, [this] { kingLeave(); }),
                    delay(leaveSeconds));
}

void KingRoomLayer::kingStartMove() {
    hostSprite_->run(repeatForever(
        animate({"bonus/king_back.png", "bonus/king_back_00.png", "bonus/king_back_01.png"}, hostFrameSeconds)));
    hostSprite_->run(moveBy(walkSeconds, {0, 43}));
    AudioManager::getInstance()->playSfx(footsteps, true);
}

void KingRoomLayer::kingLeave() {
    // The walking frames and the footsteps loop without end, so both have to be stopped here.
    hostSprite_->stopAllActions();
    hostSprite_->run(fadeOut(leaveSeconds));
    AudioManager::getInstance()->stopSfx(footsteps);
}

}  // namespace dunmarrow
