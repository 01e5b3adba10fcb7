// The flags and records that live in the store alone.
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"
#include "game/state/SaveLoadManager.h"
#include "game/state/saving/Stored.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

// The spelling of these keys, odd ones included, is part of the save format. A changed key reads
// as absent, and the player's old value is lost to the game.
constexpr auto ticketTipsKey = "GAME_FIRST_TIME_GET_UPGRADE_TICKET_KEY";
constexpr auto openingKey = "IS_OP_FINISHED_KEY";
constexpr auto checkPointKey = "WORLD_MAP_SHOW_CHECK_POINT";
constexpr auto runsKey = "RECORD_PLAY_GAME_COUNT";
constexpr auto largestAttackKey = "RECORD_MAX_ATTACK_KEY";
constexpr auto attacksKey = "RECORD_TOTAL_ATTACK_COUNT_KEY";
constexpr auto gameOversKey = "USER_GAME_OVER_TIME_KEY";
constexpr auto boxRoomsKey = "USER_GO_BOX_ROOM_TIME_KET";
constexpr auto adsBoxKey = "USER_IS_ADS_BOX_SHOWING";
constexpr auto bunnyChanceKey = "USER_BUNNY_ROOM_PERCENTAGE_KEY";
constexpr auto bonusDueKey = "USER_NEW_DAY_SHOW_BONUS_KEY";
// Holds the position in the bonus calendar, counted from 0. The next key holds the day of a reward
// that is owed, counted from 1.
constexpr auto bonusDayKey = "LOGIN_BONUS_DAY_KEY";
constexpr auto owedDayKey = "LOGIN_BONUS_DATA_KEY";
constexpr auto resultOpenKey = "RESULT_IS_OPEN_KEY";
constexpr auto resultAttackKey = "RESULT_LARGEST_ATTACK_KEY";
constexpr auto resultBonusKey = "RESULT_ADVENTURE_BONUS_KEY";

std::string newClassKey(CharacterType type) {
    return stored::key("GAME_FRIST_TIME_GET_TYPE_CHARACTER_KEY", GAME_HERO_NAME_KEY[type]);
}

std::string newGachaKey(HeroGacha item) {
    return stored::key("GAME_FIRST_TIME_GET_GACHA_KEY", USER_GACHA_NAME_KEY[item]);
}

std::string newEquipKey(HeroEquip kind) {
    return stored::key("GAME_FIRST_TIME_GET_EQUIP_KEY", USER_EQUIP_NAME_KEY[kind]);
}

std::string equipFoundKey(HeroEquip kind) {
    return stored::key("GAME_EQUIP_TYPE_PLAYER_GET_KEY", USER_EQUIP_NAME_KEY[kind]);
}

std::string equipBadgeKey(HeroEquip kind) {
    return stored::key("USER_EQUIP_NOTICE_CHECK_KEY", USER_EQUIP_NAME_KEY[kind]);
}

std::string gachaBadgeKey(HeroGacha item) {
    return stored::key("USER_GACHA_NOTICE_CHECK_KEY", USER_GACHA_NAME_KEY[item]);
}

// The key carries the number of the tab, so reordering ShopType would hand stored badges to other
// tabs.
std::string tabBadgeKey(ShopType tab) {
    return stored::key("USER_BOTTOM_NOTICE_CHECK_KEY", tab);
}

// Stage 3 gives IS_STORY_COMPLETE_KEY_[3], so renumbering stages would mix up which stories count
// as seen.
std::string storyKey(int stage) {
    return stored::key("IS_STORY_COMPLETE_KEY", stage);
}

// Ties a stored key to an int field through a pointer to member, so that one table serves both
// saving and loading. The limit is applied on loading alone.
template <class Record>
struct CountField {
    const char* key;
    int Record::*member;
    int highest = stored::maxCount;
};

// A new int field of ResultData needs just an entry here to be saved and loaded. Entries without a
// limit use the general ceiling of the counters.
constexpr CountField<ResultData> resultCounts[]{
    {"RESULT_STAGE_KEY", &ResultData::stage, stageCount},
    {"RESULT_TOTAL_MONSTER_KILL_KEY", &ResultData::monstersKilled},
    {"RESULT_LARGEST_FELLOW_KEY", &ResultData::largestParty},
    {"RESULT_CURRENT_FELLOW_KEY", &ResultData::currentParty},
    {"RESULT_CURRENT_EQUIP_KEY", &ResultData::equipment},
    {"RESULT_EXP_KEY", &ResultData::experience},
    {"RESULT_COIN_KEY", &ResultData::coin},
    {"RESULT_KING_REWARD_DIAMON_KEY", &ResultData::kingDiamonds},
};

// The day is missing from this table because its fallback is -1, while loadCounts falls back to 0.
constexpr CountField<loginBonusRewardData> owedCounts[]{
    {"LOGIN_BONUS_GET_DIAMOND_KEY", &loginBonusRewardData::diamonds},
    {"LOGIN_BONUS_GET_SWORD_ITEM_KEY", &loginBonusRewardData::swordItems},
    {"LOGIN_BONUS_GET_COIN_KEY", &loginBonusRewardData::coins},
};

void saveCounts(const auto& record, const auto& fields) {
    for (const auto& field : fields) {
        stored::save(field.key, record.*field.member);
    }
}

// Overwrites every field named in the table; an absent or out-of-range one becomes 0, whatever the
// record held before.
void loadCounts(auto& record, const auto& fields) {
    for (const auto& field : fields) {
        record.*field.member = stored::loadCount(field.key, field.highest);
    }
}

// The bonus is a fraction, which the integer ranges of the store's helpers cannot check, so it is
// checked by hand.
float loadAdventureBonus() {
    constexpr float highest = 2;
    const float bonus = DataManager::getInstance()->loadData(resultBonusKey, 0.0f, true);
    // Out of range means no bonus, not the nearest limit: 2.5 gives 0. A value that is not a
    // number fails both comparisons and gives 0 too.
    return bonus >= 0 && bonus <= highest ? bonus : 0;
}

// Answers true on the first call for a key and false from then on. An absent flag counts as a
// first time, and the answer is read before the flag is turned off.
bool spendFirstTime(const std::string& key) {
    const bool first = stored::loadFlag(key, true);
    stored::save(key, false);
    return first;
}

}  // namespace

// Looks without spending the first time, so it can be asked repeatedly. Its check counterpart
// gives the same answer but turns the flag off; the gacha and equipment pairs below work alike.
bool SaveLoadManager::isFirstTimeUnlockCharacter(CharacterType type) const {
    return stored::loadFlag(newClassKey(type), true);
}

bool SaveLoadManager::checkFirstTimeUnlockCharacter(CharacterType type) {
    return spendFirstTime(newClassKey(type));
}

bool SaveLoadManager::isFirstTimeUnlockGacha(HeroGacha item) const {
    return stored::loadFlag(newGachaKey(item), true);
}

bool SaveLoadManager::checkFirstTimeUnlockGacah(HeroGacha item) {
    return spendFirstTime(newGachaKey(item));
}

bool SaveLoadManager::isFirstTimeUnlockEquip(HeroEquip kind) const {
    return stored::loadFlag(newEquipKey(kind), true);
}

bool SaveLoadManager::checkFirstTimeUnlockEquip(HeroEquip kind) {
    return spendFirstTime(newEquipKey(kind));
}

// Unlike the other check methods, this leaves the flag on. The tip stays due until
// setFirstTimeGetUpgradeTicket is called with false.
bool SaveLoadManager::checkFirstTimeGetUpgradeTicket() const {
    return stored::loadFlag(ticketTipsKey, true);
}

void SaveLoadManager::setFirstTimeGetUpgradeTicket(bool due) {
    stored::save(ticketTipsKey, due);
}

void SaveLoadManager::setEquipNotice(HeroEquip kind, bool shown) {
    stored::save(equipBadgeKey(kind), shown);
}

// An absent badge reads as not shown, the opposite default of the first-time flags above.
bool SaveLoadManager::loadEquipNotice(HeroEquip kind) const {
    return stored::loadFlag(equipBadgeKey(kind));
}

void SaveLoadManager::setGachaNotice(HeroGacha item, bool shown) {
    stored::save(gachaBadgeKey(item), shown);
}

bool SaveLoadManager::loadGachaNotice(HeroGacha item) const {
    return stored::loadFlag(gachaBadgeKey(item));
}

void SaveLoadManager::saveNoticeData(ShopType tab, bool shown) {
    stored::save(tabBadgeKey(tab), shown);
}

bool SaveLoadManager::loadNoticeData(ShopType tab) const {
    return stored::loadFlag(tabBadgeKey(tab));
}

void SaveLoadManager::addEquipTypeRecordPlayerGet(HeroEquip kind) {
    stored::countUp(equipFoundKey(kind));
}

int SaveLoadManager::getEquipTypeRecordPlayerGet(HeroEquip kind) const {
    return stored::loadCount(equipFoundKey(kind));
}

void SaveLoadManager::savePlayGameCount() {
    stored::countUp(runsKey);
}

// A count above 0 also serves watchOpeningStory as proof of earlier play.
int SaveLoadManager::getPlayGameCount() const {
    return stored::loadCount(runsKey);
}

void SaveLoadManager::saveTotalAtkCount() {
    stored::countUp(attacksKey);
}

// Lets the undo log put back the count from before a walk, which the counting method above cannot
// do, as it only goes up.
void SaveLoadManager::setTotalAtkCount(int count) {
    stored::save(attacksKey, count);
}

int SaveLoadManager::getTotalAtkCount() const {
    return stored::loadCount(attacksKey);
}

void SaveLoadManager::addGameOverCount() {
    stored::countUp(gameOversKey);
}

int SaveLoadManager::getGameOverTime() const {
    return stored::loadCount(gameOversKey);
}

void SaveLoadManager::addBoxRoomCount() {
    stored::countUp(boxRoomsKey);
}

int SaveLoadManager::getBoxRoomShowTime() const {
    return stored::loadCount(boxRoomsKey);
}

// Writes when the record is beaten, not when it is equalled. A damaged record reads as 0, so the
// next attack above 0 replaces it.
void SaveLoadManager::saveMaxTotalAtk(const TrillionNumber& attack) {
    if (attack > getMaxTotalAtk()) stored::save(largestAttackKey, attack);
}

TrillionNumber SaveLoadManager::getMaxTotalAtk() const {
    return stored::loadBig(largestAttackKey);
}

void SaveLoadManager::setIsAdsBoxShowing(bool showing) {
    stored::save(adsBoxKey, showing);
}

bool SaveLoadManager::getIsAdsBoxShowing() const {
    return stored::loadFlag(adsBoxKey);
}

void SaveLoadManager::saveBunnyRoomPer(int percent) {
    stored::save(bunnyChanceKey, percent);
}

// A chance outside 0 to 100 becomes the usual one; a stored 120 does not turn into 100.
int SaveLoadManager::loadBunnyRoomPer() const {
    return stored::loadInt(bunnyChanceKey, GameManager::usualBonusRoomPercent, {0, 100});
}

void SaveLoadManager::saveCheckInWorldMapCheckPoint(bool shown) {
    stored::save(checkPointKey, shown);
}

bool SaveLoadManager::loadCheckInWorldMapCheckPoint() const {
    return stored::loadFlag(checkPointKey);
}

bool SaveLoadManager::watchOpeningStory() const {
    // A lost flag must not send a seasoned player to the tutorial, which overwrites the collection.
    const bool hasPlayed =
        loadMaxStage() > 0 || getPlayGameCount() > 0 || CurrentGameManager::getInstance()->checkInCurrentGame();
    // Earlier play decides only when the flag is absent or damaged. A stored false still wins, so
    // resetOpening works for a seasoned player too.
    return stored::loadFlag(openingKey, hasPlayed);
}

void SaveLoadManager::rememberWatchOpening() {
    stored::save(openingKey, true);
}

// Stores a plain false and does not merely drop the flag, since watchOpeningStory would answer an
// absent one from the player's history.
void SaveLoadManager::resetOpening() {
    stored::save(openingKey, false);
}

void SaveLoadManager::rememberStoryWatch(int stage, bool watched) {
    stored::save(storyKey(stage), watched);
}

bool SaveLoadManager::checkStoryWatch(int stage) const {
    return stored::loadFlag(storyKey(stage));
}

void SaveLoadManager::setDailyBonusNeedShow(bool due) {
    stored::save(bonusDueKey, due);
}

bool SaveLoadManager::checkDailyBonusNeedShow() const {
    return stored::loadFlag(bonusDueKey);
}

// Wraps at both ends, so the stored day stays within the range that loading accepts. With 7 days,
// 7 becomes 0 and -1 becomes 6.
void SaveLoadManager::saveLoginBonusDay(int day) {
    if (day >= loginBonusDays) day = 0;
    stored::save(bonusDayKey, day < 0 ? loginBonusDays - 1 : day);
}

// The -1 stands for no usable day and cannot be confused with a saved one, as saving never writes
// a negative number. Passed back to saveLoginBonusDay, it would store the last day.
int SaveLoadManager::loadLoginBonusDay() const {
    return stored::loadInt(bonusDayKey, -1, {0, loginBonusDays - 1});
}

void SaveLoadManager::saveLoginBonusRewardData(const loginBonusRewardData& reward) {
    stored::save(owedDayKey, reward.day);
    saveCounts(reward, owedCounts);
}

loginBonusRewardData SaveLoadManager::loadLoginBonusRewardData() const {
    // Days run from 1 here, so a stored 0 is out of range and reads as -1, like an absent day.
    loginBonusRewardData reward{.day = stored::loadInt(owedDayKey, -1, {1, loginBonusDays})};
    loadCounts(reward, owedCounts);
    return reward;
}

// There is one set of keys, so each result replaces the one before it.
void SaveLoadManager::saveDataResult(const ResultData& result) {
    stored::save(resultOpenKey, result.isOpen);
    stored::save(resultAttackKey, result.largestAttack);
    stored::save(resultBonusKey, result.adventureBonus);
    saveCounts(result, resultCounts);
}

ResultData SaveLoadManager::getResultData() const {
    // The attack is text in the result but is checked as a number on the way, so damaged digits
    // come out as the text of 0.
    ResultData result{.isOpen = stored::loadFlag(resultOpenKey),
                      .largestAttack = stored::loadBig(resultAttackKey).toString(),
                      .adventureBonus = loadAdventureBonus()};
    loadCounts(result, resultCounts);
    return result;
}

}  // namespace dunmarrow
