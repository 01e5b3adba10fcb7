/*
 * Walks one session through every day of the login bonus cycle and checks the panel that each day
 * brings. Exactly one reward picture may be shown, and its painted pixels must lie wholly inside
 * the panel and below the ribbon.
 */
#include "screens/results/login/DailyLoginBonus.h"
#include "support/GameTest.h"

namespace dunmarrow {
namespace {

/// How far the band of the panel's ribbon hangs down from the top of its picture.
constexpr float ribbonDepth = 52;

/// Where a sprite's pixels lie on the screen.
Rect paintedBox(const Sprite& sprite) {
    // Corners 0 and 2 are taken as opposite ones, so their difference is the size of the painted
    // area.
    const std::vector<Vec2> corners = sprite.getTriangles();
    return sprite.toWorld().boundsOf({corners[0], {corners[2].x - corners[0].x, corners[2].y - corners[0].y}});
}

using LoginBonus = GameTest;

TEST_F(LoginBonus, EveryDaysRewardRisesWithinThePanelAndBelowItsRibbon) {
    drive(
        "profile graduate\nlaunch\nuntil button title/btn_start_off.png\ntap title/btn_start_off.png\nuntil scene map");
    for (int day = 1; day <= DailyLoginBonus::cycleDays; ++day) {
        // The clock moves while the game is in the background, so the panel must come up on the
        // return to the foreground.
        drive("background\nclock 90000\nforeground\nuntil button select/result/btn_ok_off.png\nwait 0.5");
        const std::vector<Sprite*> panels = drive::shownSprites("login/bg_login.png");
        ASSERT_EQ(panels.size(), 1) << "day " << day;
        Rect room = panels[0]->getWorldBox();
        // Heights run upwards from the origin, so a smaller height takes the strip off the top.
        room.size.height -= ribbonDepth;

        int rewards = 0;
        for (const char* picture :
             {"effect/item/get_diamond_04.png", "login/get_sword_04.png", "effect/item/get_coin_04.png"}) {
            for (const Sprite* reward : drive::shownSprites(picture)) {
                const Rect box = paintedBox(*reward);
                // The intersection equals the box only if no part of the box sticks out.
                EXPECT_EQ(box.intersection(room), box) << "day " << day << ", " << picture;
                ++rewards;
            }
        }
        EXPECT_EQ(rewards, 1) << "day " << day;
        drive("tap select/result/btn_ok_off.png\nwait 0.5");
    }
}

}  // namespace
}  // namespace dunmarrow
