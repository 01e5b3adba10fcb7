/*
 * Records in the store what a walk changes, so that an interrupted walk can be taken back even
 * after a restart. Changes are appended as numbered pairs of kind and amount, while a few totals
 * are noted when the walk begins and put back whole. Undoing replays the pairs from last to first,
 * restores the noted totals if a walk had begun, and empties the log.
 */
#include "game/state/UndoLog.h"

#include <algorithm>

#include "game/state/GameManager.h"
#include "game/state/SaveLoadManager.h"
#include "game/state/saving/Stored.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

constexpr auto walkingKey = "IS_PLAYER_START_ROUTE";
constexpr auto attackingKey = "IS_PLAYER_ATTACKING";
constexpr auto lengthKey = "CURRENT_ROUTE_BUFF_DATA_COUNT";
constexpr auto kindKey = "CURRENT_ROUTE_BUFF_DATA";
constexpr auto amountKey = "CURRENT_ROUTE_BUFF_VALUE";
// These are simply put back to what they were when the walk began.
constexpr auto attacksInARowKey = "CURRENT_ROUTE_START_ATK_COUNT";
constexpr auto stepsWalkedKey = "CURRENT_ROUTE_START_WALKED";
constexpr auto attacksEverKey = "CURRENT_ROUTE_START_TOTAL_ATK_COUNT";
constexpr auto largestPartyKey = "CURRENT_ROUTE_START_LARGEST_FELLOW";
constexpr auto largestAttackKey = "CURRENT_ROUTE_START_LARGEST_ATTACK";
constexpr auto turnCoinsKey = "CURRENT_ROUTE_START_TURN_COIN";

/// An entry's kind is that of an item, or one of these. The numbers are stored.
enum { shieldUsed = 100, monsterKilled = 101, recruitCounted = 102 };

constexpr int maxLength = 9999;
// Limits the amounts other than coins, which are read as big numbers. An amount outside it reads
// as 0.
constexpr stored::Range smallAmount{-GameManager::maxAtkItems, GameManager::maxAtkItems};

// The values an effect may change, compared before and after it. A new field also needs a place in
// readTotals and an entry in appendDifference.
struct Totals {
    TrillionNumber coins;
    int atkItems;
    int steps;
    int hearts;
    int keys;
    int shields;
};

Totals readTotals() {
    const GameManager& game = *GameManager::getInstance();
    // Filled by position, so the order must follow the fields of Totals; two swapped ints would
    // still compile.
    return {game.getCoin(),  game.getTotalAtkItem(), game.getBuffMoveStep(),
            game.getHeart(), game.getTreasureKey(),  game.getEquipCount(SHIELD_BOOK)};
}

/// The loading screen walks a board of its own while the log still waits to be undone.
bool isDemonstration() {
    return GameManager::getInstance()->getMyCurrentScene() == SCENE_LOADING;
}

void append(int kind, const std::string& amount) {
    if (isDemonstration()) return;
    const int index = stored::loadCount(lengthKey, maxLength);
    // The entry is written before the length. If the game stops in between, the unfinished entry
    // lies beyond the length and is not read.
    stored::save(stored::key(kindKey, index), kind);
    stored::save(stored::key(amountKey, index), amount);
    stored::save(lengthKey, index + 1);
}

// Called with a difference in one direction and then in the other, so at most one of the two calls
// writes an entry.
void appendIfAny(int kind, int amount) {
    if (amount > 0) append(kind, std::to_string(amount));
}

// Turns changed totals into entries. Hearts falling from 3 to 1 give -2 for the gain, which is
// skipped, and 2 for the trap, which is logged; undoing the trap adds 2 hearts. Gained keys and
// lost shields are logged in that one direction.
void appendDifference(const Totals& before, const Totals& after) {
    // Subtracts the smaller sum from the larger, so the text holds digits alone; loadBig would
    // read a signed one as 0.
    if (after.coins > before.coins) append(BUFF_TYPE_MONEY_SMALL, (after.coins - before.coins).toString());
    if (after.coins < before.coins) append(DEBUFF_TYPE_MONEY_SMALL, (before.coins - after.coins).toString());
    appendIfAny(BUFF_TYPE_ATTACK, after.atkItems - before.atkItems);
    appendIfAny(DEBUFF_TYPE_ATTACK, before.atkItems - after.atkItems);
    appendIfAny(BUFF_TYPE_SHOE, after.steps - before.steps);
    appendIfAny(DEBUFF_TYPE_SHOE, before.steps - after.steps);
    appendIfAny(BUFF_TYPE_HEART, after.hearts - before.hearts);
    appendIfAny(BUFF_TYPE_HERO_TRAP, before.hearts - after.hearts);
    appendIfAny(BUFF_TYPE_TREASURE_KEY, after.keys - before.keys);
    appendIfAny(shieldUsed, before.shields - after.shields);
}

void undoRecruit(GameManager& game, int storedType) {
    // Drops a number that names no class before it is used as one.
    if (storedType >= CHARACTER_TYPE_TOTAL) return;
    const auto type = static_cast<CharacterType>(storedType);
    game.setEquipPowerOfTenPeople(type, std::max(0, game.getEquipPowerOfTenPeople(type) - 1));
    SaveLoadManager::getInstance()->saveEquipPowerOfTenPeople(type);
}

/// Totals are set directly: armour, the game-over flag and the quests have no say in an undo.
void undoEntry(GameManager& game, int index) {
    const std::string key = stored::key(amountKey, index);
    // The kind alone tells the direction, so the sign of a logged amount is removed.
    const int amount = std::abs(stored::loadInt(key, 0, smallAmount));
    // A damaged kind becomes BUFF_TYPE_TOTAL, which has no case here, so the entry is skipped.
    switch (stored::loadInt(stored::key(kindKey, index), BUFF_TYPE_TOTAL, {0, recruitCounted})) {
        case BUFF_TYPE_MONEY_SMALL:
        case BUFF_TYPE_MONEY_MEDIUM:
        case BUFF_TYPE_MONEY_BIG: return game.loadBackDeductCoin(stored::loadBig(key));
        case DEBUFF_TYPE_MONEY_SMALL:
        case DEBUFF_TYPE_MONEY_MEDIUM:
        case DEBUFF_TYPE_MONEY_BIG: return game.loadBackAddCoin(stored::loadBig(key));
        case BUFF_TYPE_ATTACK: return game.setTotalAtkItem(game.getTotalAtkItem() - amount);
        case DEBUFF_TYPE_ATTACK: return game.setTotalAtkItem(game.getTotalAtkItem() + amount);
        case BUFF_TYPE_SHOE: game.deductRouteStep(amount); return;
        case DEBUFF_TYPE_SHOE: return game.setRouteStep(game.getBuffMoveStep() + amount);
        case BUFF_TYPE_TREASURE_KEY: return game.setTreasureKey(std::max(0, game.getTreasureKey() - amount));
        case BUFF_TYPE_HEART: return game.setHeart(std::max(0, game.getHeart() - amount));
        case BUFF_TYPE_TRAP_BIG:
        case BUFF_TYPE_HERO_TRAP:
        case BUFF_TYPE_TRAP_SMALL: game.addHeart(amount); return;
        // Sets the full count of the book instead of adding to it, so the logged amount plays no
        // part.
        case shieldUsed: return game.setEquipCount(SHIELD_BOOK, totalEquip[SHIELD_BOOK].maxCount);
        case monsterKilled: return game.undoMonsterKill(amount);
        case recruitCounted: return undoRecruit(game, amount);
    }
}

void restoreRouteStart(GameManager& game) {
    const int attacksOnThisRoute = stored::loadFlag(attackingKey) ? 1 : 0;
    // Stands in when the count from the start is missing: 4 attacks in a row now, one of them on
    // this route, give 3. It does not go below 0.
    const int attacksBefore = std::max(0, game.getContinueAtkCount() - attacksOnThisRoute);
    game.setContinueAtkCount(stored::loadInt(attacksInARowKey, attacksBefore, {0, stored::maxCount}));
    game.setTotalWalkRoute(stored::loadInt(stepsWalkedKey, game.getTotalWalkRoute(), {0, stored::maxCount}));
    game.setMaxCoinGetInOneTurn(stored::loadBig(turnCoinsKey));

    RunRecord& record = game.runRecord();
    // The present record is the upper limit, so undoing can lower it but not raise it. With 6 now,
    // a stored 4 gives 4, and a stored 9 leaves 6.
    record.largestParty = stored::loadInt(largestPartyKey, record.largestParty, {0, record.largestParty});
    record.largestAttack = stored::findBig(largestAttackKey).value_or(record.largestAttack);

    SaveLoadManager& saves = *SaveLoadManager::getInstance();
    saves.setTotalAtkCount(stored::loadInt(attacksEverKey, saves.getTotalAtkCount(), {0, stored::maxCount}));
    // The attack count above goes straight to the store, but the steps and run records were
    // changed in memory and still have to be written.
    saves.saveRunCounters();
}

}  // namespace

// What is in the log already stays: a kill by the turn's opening sword stroke is no more in the snapshot than the walk.
void UndoLog::beginRoute() {
    if (isDemonstration()) return;
    GameManager& game = *GameManager::getInstance();
    stored::save(walkingKey, true);
    stored::save(attacksInARowKey, game.getContinueAtkCount());
    stored::save(stepsWalkedKey, game.getTotalWalkRoute());
    stored::save(attacksEverKey, SaveLoadManager::getInstance()->getTotalAtkCount());
    stored::save(largestPartyKey, game.runRecord().largestParty);
    stored::save(largestAttackKey, game.runRecord().largestAttack);
    stored::save(turnCoinsKey, game.getMaxCoinGetInOneTurn());
}

// The flag is read in restoreRouteStart, to work out the attacks in a row when their starting
// count is missing.
void UndoLog::beginAttack() {
    if (!isDemonstration()) stored::save(attackingKey, true);
}

void UndoLog::add(BuffType kind, const std::string& amount) {
    // While addEffectOf is measuring, the change already shows in the totals; logging it here too
    // would undo it twice.
    if (!measuring_) append(kind, amount);
}

// Logged even during a measurement, since Totals holds no kills and would miss it. Recruits are
// treated the same way.
void UndoLog::addKill(int remaining) {
    append(monsterKilled, std::to_string(remaining));
}

void UndoLog::addRecruit(CharacterType type) {
    append(recruitCounted, std::to_string(type));
}

void UndoLog::addEffectOf(const std::function<void()>& change) {
    // A nested effect simply runs, because the outer measurement includes it.
    if (measuring_) return change();
    const Totals before = readTotals();
    measuring_ = true;
    change();
    measuring_ = false;
    // The totals are read again after the change, and the flag is already down, though appending
    // does not depend on it.
    appendDifference(before, readTotals());
}

void UndoLog::undo() {
    GameManager& game = *GameManager::getInstance();
    // Goes from newest to oldest, because some steps stop at 0 and the order matters. Say 1 heart
    // gained 2 and then lost 3. Backwards, 0 + 3 - 2 gives 1 again; forwards, the subtraction
    // would stop at 0 and the result would be 3.
    for (int index = stored::loadCount(lengthKey, maxLength) - 1; index >= 0; --index) {
        undoEntry(game, index);
    }
    // The noted totals stay in the store after clear, so this flag alone tells whether they belong
    // to the present log.
    if (stored::loadFlag(walkingKey)) restoreRouteStart(game);
    // Without this, a second call would take the same walk back again.
    clear();
}

void UndoLog::clear() {
    stored::save(walkingKey, false);
    stored::save(attackingKey, false);
    // The entries themselves remain; a length of 0 hides them, and later ones overwrite them from
    // index 0.
    stored::save(lengthKey, 0);
}

}  // namespace dunmarrow
