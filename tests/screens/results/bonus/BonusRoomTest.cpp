/*
 * Checks when the bunny's and the king's bonus is booked, when the room's picture is read, and
 * what survives a kill. The first test places a room straight into a scene, while the others reach
 * it from the map through scripts that build on one another. Times are counted from the tap on
 * yes, so the scripts end exactly there. The restart test runs two sessions on one Device, and the
 * second sees only what the first has stored.
 */
#include "framework/Game.h"
#include "framework/ui/Ui.h"
#include "game/state/GameManager.h"
#include "screens/results/bonus/BunnyRoomLayer.h"
#include "screens/results/bonus/KingRoomLayer.h"
#include "support/Device.h"
#include "support/Eventually.h"

namespace dunmarrow {
namespace {

constexpr const char* yesButton = "bonus/btn_bunny_yes_off.png";

// The full number of turns is required too, so a bonus that is already partly used does not count
// as just booked.
bool isBonusBooked() {
    const GameManager* game = GameManager::getInstance();
    return (game->checkIsBunnyBonus() || game->checkIsKingBonus()) &&
           game->getBonusTurn() == GameManager::bonusRoomTurns;
}

using BonusRoom = SceneTest;

TEST_F(BonusRoom, BooksTheBonusAsTheHostAnnouncesIt) {
    const struct {
        bool king;
        double announcedAfter;  ///< Seconds from the yes.
    } rooms[]{{false, 2.2}, {true, 2.6}};
    for (const auto& [king, announcedAfter] : rooms) {
        SCOPED_TRACE(king ? "king" : "bunny");
        // Without this the bunny's bonus would still stand in the king's round and fail the check
        // made before the announcement.
        GameManager::getInstance()->endRoomBonuses();
        BaseBonusLayer* room = king ? static_cast<BaseBonusLayer*>(KingRoomLayer::create()) : BunnyRoomLayer::create();
        place(room, scene(), Anchor::Middle, Game::SCREEN_CENTER, 1)->show();
        drive(format("wait 1\n tap %s", yesButton));
        // Looks on both sides of the announcement: for the bunny, 2.1 seconds after the yes
        // nothing may be booked, and at 2.3 it must be.
        session.wait(announcedAfter - 0.1);
        EXPECT_FALSE(isBonusBooked());
        session.wait(0.2);
        EXPECT_TRUE(isBonusBooked());
        // Takes the room away so that the next round finds a single yes button.
        room->removeFromParent();
    }
}

/// The bunny waits at the next stage. Ends with the world map's way on offered.
constexpr const char* toTheWayOn = R"(
    profile graduate
    set USER_CURRENT_STAGE_KEY 3
    set USER_MAX_STAGE_CLEAR_KEY 3
    set USER_BUNNY_ROOM_PERCENTAGE_KEY 100
    launch
    until button title/btn_start_off.png
    tap title/btn_start_off.png
    until button select/select_next.png
)";

/// Ends with the bunny's yes tapped.
const std::string toTheBunnysYes = std::string(toTheWayOn) + R"(
    tap select/select_next.png
    until button bonus/btn_bunny_yes_off.png
    wait 1
    tap bonus/btn_bunny_yes_off.png
)";

bool isDarkening() {
    const TextureId black = pictures().texture("black.png")->id;
    bool darkening = false;
    drive::forEachShownNode([&](Node& node) {
        const auto* sprite = dynamic_cast<Sprite*>(&node);
        const bool isBlack = sprite && sprite->getSpriteFrame() && sprite->getSpriteFrame().texture->id == black;
        // Fully clear and fully black do not count: only an opacity strictly between 0 and 255
        // means that the fade is under way.
        darkening = darkening || (isBlack && sprite->getOpacity() > 0 && sprite->getOpacity() < 255);
    });
    return darkening;
}

TEST(BonusRoomArrival, ItsRoomIsReadWhileTheScreenDarkensBeforeIt) {
    TestSession session;
    session.drive(toTheWayOn);
    const TextureId room = pictures().frame("bonus/bg_bonusroom.png").texture->id;
    const auto isRead = [&] { return session.host().screen().textures().isRead(room); };
    session.picture();  // from now on the screen draws, and reads ahead
    ASSERT_FALSE(isRead());

    session.drive("tap select/select_next.png");
    session.waitUntil(isDarkening, "the screen darkening");
    // Reading may finish some time after the fade starts, so this waits for it. The check below
    // then shows that the picture was there before the room.
    EXPECT_TRUE(eventually(isRead));
    EXPECT_FALSE(drive::findShown<BaseBonusLayer>());
}

TEST(BonusRoomRestart, KeepsTheBonusOnceTheVideoHasEarnedIt) {
    const struct {
        double killedAfter;  ///< Seconds from the yes: in the bunny's scene, after the video, after the booking.
        bool kept;
    } cases[]{{1.0, false}, {1.9, true}, {2.4, true}};
    // At 1.9 seconds the video is over but the booking, due at 2.2, has not been announced. The
    // bonus must survive even so, which takes a record stored before the announcement.
    for (const auto& [killedAfter, kept] : cases) {
        SCOPED_TRACE(killedAfter);
        Device device;
        device.live([&](TestSession& session) {
            session.drive(toTheBunnysYes);
            session.wait(killedAfter);
            session.drive("kill");
        });
        device.live([&](TestSession& session) {
            // Goes no further than the title, so the bonus has to be back before any stage is
            // entered.
            session.drive("launch\n until button title/btn_start_off.png");
            EXPECT_EQ(isBonusBooked(), kept);
        });
    }
}

}  // namespace
}  // namespace dunmarrow
