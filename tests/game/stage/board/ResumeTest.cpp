/*
 * Checks what a game finds again after it was ended in the middle of something. Each test plays a
 * first life on a Device, ends it, and starts a second on the same Device, whose printed state is
 * then compared with the expected one. Where two states are compared, the first is printed after
 * layOut has stored the board and before the route begins, since a turn cut short must be undone
 * as a whole. Some tests also read or alter the stored values between the two lives.
 */
#include "game/stage/StageTest.h"
#include "game/stage/rules/MonsterManager.h"
#include "support/Device.h"

namespace dunmarrow {
namespace {

using testing::HasSubstr;

// Adds the shield and the number still to beat to the board's state, so that a single comparison
// of texts covers them too.
void printState(TestSession& session) {
    session.drive("board");
    session.out() << "shield " << rules().hasShield() << ", to beat "
                  << game().getMonsterManager()->getMonsterRemainThisFloor() << std::endl;
}

std::string stateAfterRestart(Device& device) {
    return device.live([](TestSession& session) {
        resumeStage(session);
        // Without this the state could be printed while the stage is still opening, and would not
        // match one taken at rest.
        session.drive("until turn");
        printState(session);
    });
}

TEST(Resume, AWalkCutShortIsTakenBack) {
    Device device;
    const std::string before = device.live([](TestSession& session) {
        launchToTitle(session);
        enterStage(session, 4);
        layOut(
            0, {33},
            {itemRecord(1, BUFF_TYPE_MONEY_BIG), itemRecord(2, BUFF_TYPE_HERO_TRAP), itemRecord(20, BUFF_TYPE_HEART)});
        printState(session);
        session.drive("route 0 1 2 3 4");
        // By now the coins on 1 are passed and the trap on 2 has cost a heart, with two cells
        // still to walk. All of it must be undone.
        session.waitUntil([] { return game().getHeart() == 2; }, "the trap");
        session.drive("kill");
    });
    EXPECT_EQ(stateAfterRestart(device), before);
}

TEST(Resume, SoIsABattleWithItsTollShieldKillDropsAndBlows) {
    Device device;
    const std::string before = device.live([](TestSession& session) {
        launchToTitle(session);
        game().setCoin(1000);
        game().setGachaCount(GACHA_GET_FORTIFIED_SWORD, 9999);
        for (const HeroEquip kind : {CURSE_WALLET, SHIELD_BOOK, MONSTER_DEAD_BONUS}) {
            game().addEquip(kind);
        }
        enterStage(session, 20);
        // Due to strike in this turn, so that the enemy's blow falls before the game is ended.
        monster(1).setAttkCD(1);
        layOut(0, {2, 27}, {itemRecord(1, BUFF_TYPE_HERO_TRAP)});
        printState(session);
        session.drive("route 0 1 2");
        session.waitUntil([] { return monster(1).getMonsterBattleStatus() == MONSTER_BATTLE_RESET_COUNT_DOWN; },
                          "the blow");
        // Makes sure that the kill and the loss of a heart did happen. Otherwise equal states
        // would prove nothing.
        ASSERT_TRUE(monster(0).isDead());
        ASSERT_LT(game().getHeart(), 3);
        session.drive("kill");
    });
    EXPECT_EQ(stateAfterRestart(device), before);
}

TEST(Resume, ANewFloorIsStoredWholeWithItsFirstBoard) {
    Device device;
    device.live([](TestSession& session) {
        clearFloor(session);
        // Monster 0 died on the first floor, so a living one in its place means that the second
        // floor's board has been set up.
        session.waitUntil([] { return !monster(0).isDead(); }, "its board");
        session.drive("kill");
    });
    const std::string flag = device.drive("get CURRENT_WAVE_BONUS_FINISH");
    EXPECT_EQ(flag, "CURRENT_WAVE_BONUS_FINISH=0");
    EXPECT_THAT(stateAfterRestart(device), testing::AllOf(HasSubstr("stage 25, floor 2"), HasSubstr("to beat 2")));
}

TEST(Resume, TheSwordStrikesEachNewMonsterOnce) {
    Device device;
    device.live([](TestSession& session) {
        launchToTitle(session);
        enterStage(session, 20);
        game().addEquip(SWORD);
        rules().refreshGameTurn();
        board().startTurnAnimation(Panel::TURN_START_SWORD);
        session.waitUntil([] { return monster(0).getMonsterHP() < 66000; }, "the first of two blows");
        session.drive("kill");
    });
    // Each monster has lost 15 of 66000 HP. The first was struck before the game ended, and a
    // second blow after the restart would leave it 65970.
    EXPECT_THAT(stateAfterRestart(device), testing::ContainsRegex("HP 65985/.*HP 65985/"));
}

TEST(Resume, AnUnsoundMonsterStartsTheStageAfresh) {
    for (const char* damage :
         {"set CURRENT_TARGET_MONSTER_MAIN_BG_ID_[0] null",
          "set CURRENT_TARGET_MONSTER_MAX_HP_ID_[0] 0\nset CURRENT_TARGET_MONSTER_CURRENT_HP_ID_[0] 0"}) {
        Device device;
        device.live([](TestSession& session) {
            launchToTitle(session);
            enterStage(session, 2);
            // Leaves the monster at 1 of 66 HP, so a stage resumed from the store can be told from
            // one begun afresh, which shows 66/66.
            monster().setHP(1, 66);
            layOut(0, {33});
        });
        device.drive(damage);
        EXPECT_THAT(stateAfterRestart(device), HasSubstr("HP 66/66")) << damage;
    }
}

}  // namespace
}  // namespace dunmarrow
