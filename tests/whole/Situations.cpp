/*
 * Prepares recurring moments of the game for tests and tells when each has run its course. A
 * situation pairs a function that sets up the session with a condition to wait for, and between
 * them stand the cells and buttons that belong to it. The functions that set up start from
 * launchEquipped, directly or through one another, and then adjust the shared game state. The
 * conditions read that same state, so amounts set here and thresholds in the table must change
 * together.
 */
#include <algorithm>

#include "game/stage/StageTest.h"
#include "game/state/PlayerRankManager.h"
#include "game/state/QuestManager.h"
#include "game/state/SaveLoadManager.h"
#include "whole/Situation.h"

namespace dunmarrow {
namespace {

/// Of two floors, with two monsters at a time.
constexpr int twoFloorStage = 25;
// No cell list in the table contains this cell, so none of those routes leads to a monster put
// here.
constexpr int farCell = 33;

// GACHA_TOTAL stands for an equip without a partner. Where there is a partner, it joins before the
// equip is added.
void equip(std::initializer_list<HeroEquip> kinds) {
    for (const HeroEquip kind : kinds) {
        if (const HeroGacha partner = GameManager::equipToGacha(kind); partner != GACHA_TOTAL) game().addGacha(partner);
        game().addEquip(kind);
    }
}

// Gives the situations a common start. The purse matters to the table: from 1000 coins, APurchase
// is over once fewer than 900 remain, and from 110 diamonds, ATenDraw is over once fewer than 100
// do. A caller that wants other values has to set them after this call.
void launchEquipped(TestSession& session, std::initializer_list<HeroEquip> kinds = {}) {
    launchToTitle(session);
    game().setCoin(1000);
    game().setDiamond(110);
    game().setContinueAtkCount(0);
    SaveLoadManager::getInstance()->setTotalAtkCount(0);
    game().addGacha(GACHA_NINJA);
    game().setSkill(GET_COIN_UP, 2);
    equip(kinds);
}

// ---- Setting up

void beforeItemsAndABattle(TestSession& session) {
    launchEquipped(session, {CURSE_WALLET, SHIELD_BOOK, HAPPY_BOOTS, FIGHTING_SPIRIT, POWER_OF_TEN_PEOPLE});
    enterStage(session, 12);
    // Items on cells 1 to 5 and 12 and a monster on 19 are exactly the cells that the situation
    // lists after 0. Moving one of them means changing that list as well.
    layOut(0, {19},
           {itemRecord(1, BUFF_TYPE_MONEY_BIG), itemRecord(2, BUFF_TYPE_COFFIN_RANDOM_FELLOW),
            itemRecord(3, BUFF_TYPE_HERO_TRAP), itemRecord(4, BUFF_TYPE_TREASURE_KEY),
            itemRecord(5, BUFF_TYPE_RANDOM_POT), itemRecord(12, BUFF_TYPE_SHOE)});
    game().setRouteStep(1);
}

void beforeAPeacefulWalk(TestSession& session) {
    launchEquipped(session, {FIGHTING_SPIRIT});
    enterStage(session, 12);
    // Replaces the zero that launchEquipped has set, so it must come later.
    game().setContinueAtkCount(3);
    layOut(0, {farCell}, {itemRecord(1, BUFF_TYPE_MONEY_BIG), itemRecord(2, DEBUFF_TYPE_ATTACK)});
}

void beforeOneOfTwoKills(TestSession& session) {
    launchEquipped(session, {FIGHTING_SPIRIT});
    enterStage(session, twoFloorStage);
    // Only the monster at index 1 is weakened. The other keeps its health, so one kill does not
    // empty the floor.
    monster(1).setHP(1, 1);
    layOut(0, {farCell, 1});
}

void beforeAKill(TestSession& session) {
    launchEquipped(session, {SWORD, MONSTER_DEAD_BONUS});
    enterStage(session, 12);
    monster().setHP(1, 1);
    layOut(0, {1});
}

void beforeAFloorsLastKill(TestSession& session) {
    launchEquipped(session, {SWORD});
    enterStage(session, twoFloorStage);
    // Deals the first monster as much damage as it has health, so that the one with a single hit
    // point is the last of its floor.
    monster(0).damage(monster(0).getMonsterHP());
    monster(1).setHP(1, 1);
    layOut(0, {farCell, 1});
}

void beforeAStagesLastKill(TestSession& session) {
    launchEquipped(session);
    SaveLoadManager::getInstance()->addBoxRoomCount();
    SaveLoadManager::getInstance()->addBoxRoomCount();
    enterStage(session, 7);
    game().setTreasureKey(1);
    monster().setHP(1, 1);
    layOut(0, {3}, {itemRecord(1, BUFF_TYPE_TREASURE_KEY), itemRecord(2, BUFF_TYPE_COFFIN_RANDOM_FELLOW)});
}

// Serves two situations that part ways afterwards: ADefeatWithRankUps names a button and waits for
// a new run, while AContinue names none and waits for the next turn.
void beforeTheLastHeart(TestSession& session) {
    launchEquipped(session);
    enterStage(session, 12);
    game().setHeart(1);
    game().runRecord().kills = 160;
    layOut(0, {farCell}, {itemRecord(1, BUFF_TYPE_MONEY_BIG), itemRecord(2, BUFF_TYPE_HERO_TRAP)});
}

// Enters no stage, because getting to a board is what gets played: the situation is over as soon
// as one awaits a route.
void beforeTheCheckPoints(TestSession& session) {
    launchEquipped(session);
    SaveLoadManager::getInstance()->saveMaxStage(9);
    SaveLoadManager::getInstance()->saveCheckInWorldMapCheckPoint(true);
    SaveLoadManager::getInstance()->saveBunnyRoomPer(100);
}

void theEveningBefore(TestSession& session) {
    // The clock goes back before the launch, so that the game already starts at the earlier time.
    session.drive("clock -90000");
    launchEquipped(session);
}

void inAStage(TestSession& session) {
    launchEquipped(session);
    enterStage(session, 2);
}

void withAQuestDone(TestSession& session) {
    inAStage(session);
    // Reports the money straight to the quest manager, so none has to be earned in play.
    QuestManager::getInstance()->handleQuestUpdate(QUEST_KEY_V_TOTAL_MONEY_GETCOUNT, TrillionNumber(1000));
}

void atAStagesGate(TestSession& session) {
    launchEquipped(session, {SWORD, FIGHTING_SPIRIT, POWER_OF_TEN_PEOPLE, MONSTER_LOCK_PASTOR, MONSTER_DEAD_BONUS});
    game().setGachaCount(GACHA_GET_FORTIFIED_SWORD, 10);
    // AWholeStage is over when the current stage reads 4, one more than this, so the two numbers
    // belong together.
    game().setCurrentStage(3);
    SaveLoadManager::getInstance()->saveGameData();
}

// ---- Being over

bool canTap(const char* picture) {
    return !drive::tappableButtons(picture).empty();
}

// A board can also await a route before the walk, with the hero still on cell 0. The location
// tells that moment from the turn after it.
bool isNextTurn() {
    return drive::boardAwaitsRoute() && rules().getMyHero()->getLocation() != 0;
}

bool mapWaits() {
    return canTap("select/select_next.png") || canTap("select/select_checkpoint.png");
}

// A waiting board could still be that of the old run, hence the second test.
bool isNextRun() {
    return drive::boardAwaitsRoute() && PlayerRankManager::getInstance()->getmyRank() > 0;
}

bool isLoginBonusTaken() {
    return mapWaits() && !SaveLoadManager::getInstance()->checkDailyBonusNeedShow();
}

// One finished quest on any of the days is enough. The pointer to QUEST::done serves as the inner
// predicate.
bool isQuestClaimed() {
    return std::ranges::any_of(QuestManager::getInstance()->getDayQuest(1),
                               [](const DAY_QUEST& day) { return std::ranges::any_of(day.children, &QUEST::done); });
}

}  // namespace

// The table is built at the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<Situation>& situations() {
    static const std::vector<Situation> all{
        {"ItemsAndABattle", beforeItemsAndABattle, {0, 1, 2, 3, 4, 5, 12, 19}, {}, isNextTurn},
        {"APeacefulWalk", beforeAPeacefulWalk, {0, 1, 2}, {}, isNextTurn},
        {"OneOfTwoKills", beforeOneOfTwoKills, {0, 1}, {}, isNextTurn},
        {"AKillAndTheNextMonster", beforeAKill, {0, 1}, {}, isNextTurn},
        {"AFloorReward", beforeAFloorsLastKill, {0, 1}, {}, isNextTurn},
        {"AStageClearWithBoxes",
         beforeAStagesLastKill,
         {0, 1, 2, 3},
         {"btn_yes_off", "bonus/btn_boxroom_open_off", "bonus/btn_boxroom_movie_off"},
         mapWaits},
        {"AContinue", beforeTheLastHeart, {0, 1, 2}, {}, isNextTurn},
        {"ADefeatWithRankUps", beforeTheLastHeart, {0, 1, 2}, {"btn_no_off"}, isNextRun},
        {"ACheckPointAndABonusRoom", beforeTheCheckPoints, {}, {}, drive::boardAwaitsRoute},
        {"ALoginBonus", theEveningBefore, {}, {"select/result/btn_ok_off"}, isLoginBonusTaken},
        {"APurchase", inAStage, {}, {"shop/btn_lvup", "btn_party_off"}, [] { return game().getCoin() < 900; }},
        {"ATenDraw",
         inAStage,
         {},
         {"trade/btn_trade10_off", "shop/btn_gatcha_off", "btn_shop_off"},
         [] { return game().getDiamon() < 100; }},
        {"AQuestClaim",
         withAQuestDone,
         {},
         {"quest/btn_reward_off", "tab_right_off", "btn_record_off"},
         isQuestClaimed},
        {"AWholeStage", atAStagesGate, {}, {}, [] { return game().getCurrentStage() == 4 && mapWaits(); }},
    };
    return all;
}

}  // namespace dunmarrow
