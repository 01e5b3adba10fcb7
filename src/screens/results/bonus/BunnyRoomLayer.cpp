/*
 * Gives the bonus room its bunny, who leafs through a book after the player's yes. The base class
 * runs acceptAnimation() and later stops the page turning in seatHost(); the sound is ended here.
 */
#include "screens/results/bonus/BunnyRoomLayer.h"

#include "framework/AudioManager.h"
#include "framework/ui/Ui.h"

namespace dunmarrow {
namespace {

constexpr const char* pagingSound = "bunny_book_paging";

}  // namespace

BunnyRoomLayer* BunnyRoomLayer::create() {
    return makeAndSetUp<BunnyRoomLayer>();
}

BunnyRoomLayer::BunnyRoomLayer()
    : BaseBonusLayer({.picture = "bonus/bunny.png",
                      .offerKey = "BUNNY_ROOM_INIT_TEXT",
                      .greetingKey = "BUNNY_ROOM_BUNNY_DIALOG",
                      .waitKey = "BUNNY_ROOM_BUNNY_DIALOG_WAIT",
                      .doneKey = "BUNNY_ROOM_BUNNY_DIALOG_OK",
                      .videoEvent = "movBunnyBonus",
                      .bonus = GameConstant::ADS_TYPE_BUNNY_ROOM}) {}

ActionPtr BunnyRoomLayer::acceptAnimation() {
    // The base waits 0.7 seconds before it starts to darken the room, while the bunny goes on
    // reading.
    return sequence(call([this] { bunnyRead(); }), delay(0.7f));
}

void BunnyRoomLayer::bunnyRead() {
    hostSprite_->run(repeatForever(animate(frameNames("bonus/bunny_%02d.png", 0, 2), hostFrameSeconds)));
    AudioManager::getInstance()->playSfx(pagingSound, true);
    // The sound loops, so it must be stopped by name. It ends 1 second after the reading began,
    // just before the light starts to fade at 0.7 + 0.4 = 1.1.
    run(after(1, stopBunnyReadSound));
}

void BunnyRoomLayer::stopBunnyReadSound() {
    AudioManager::getInstance()->stopSfx(pagingSound);
}

}  // namespace dunmarrow
