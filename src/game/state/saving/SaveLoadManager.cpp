/*
 * Moves the player's collection and the state of the current run between the game manager and the
 * store. Loading replaces absent or damaged values by defaults and then writes the run's progress
 * back. Most save methods take their value from the game manager, so a caller changes the manager
 * first and saves afterwards. The time of the last video reward is kept here as well, both in
 * memory and in the store.
 */
#include "game/state/SaveLoadManager.h"

#include "game/stage/rules/PanelManager.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"
#include "game/state/saving/Stored.h"
#include "platform/CommonFunction.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

constexpr auto continuesKey = "USER_GAME_OVER_REBORN_COUNT_KEY";
constexpr auto stageKey = "USER_CURRENT_STAGE_KEY";
constexpr auto maxStageKey = "USER_MAX_STAGE_CLEAR_KEY";
constexpr auto heartsKey = "GAME_HEART_KEY";
constexpr auto coinsKey = "GAME_COIN_KEY";
constexpr auto diamondsKey = "GAME_DIAMON_KEY";
constexpr auto ticketsKey = "GAME_TICKET_KEY";
constexpr auto treasureKeysKey = "GAME_TREASURE_KEY_KEY";
constexpr auto keySlotsKey = "GAME_TREASURE_KEY_SLOT_KEY";
constexpr auto extraStepsKey = "GAME_ITEM_BUFF_STEP_KEY";
constexpr auto atkItemsKey = "GAME_ITEM_BUFF_ATTACK_KEY";
constexpr auto totalKillsKey = "GAME_TOTAL_MONSTER_KILL_KEY";
constexpr auto totalStepsKey = "GAME_TOTAL_WALKED_ROUTE_KEY";
constexpr auto runKillsKey = "CURRENT_RUN_MONSTER_KILL_KEY";
constexpr auto runLargestPartyKey = "CURRENT_RUN_LARGEST_FELLOW_KEY";
constexpr auto runLargestAttackKey = "CURRENT_RUN_LARGEST_ATTACK_KEY";
constexpr auto videoTimeKey = "KEY_GAME_LAST_VIDEO_REWARD_COIN_TIME";

// Items are keyed by the name in their table, not by their enum number. Renaming a table entry
// would leave the stored count behind under the old key.
std::string gachaKey(HeroGacha item) {
    return stored::key("USER_GACHA_KEY", USER_GACHA_NAME_KEY[item]);
}

std::string equipKey(HeroEquip kind) {
    return stored::key("USER_EQUIP_KEY", USER_EQUIP_NAME_KEY[kind]);
}

std::string skillKey(HeroSkill skill) {
    return stored::key("USER_SKILL_KEY", USER_SKILL_NAME_KEY[skill]);
}

std::string recruitsKey(CharacterType type) {
    return stored::key("USER_EQUIP_POWER_OF_TEN_PEOPLE_COUNT_KEY", GAME_HERO_NAME_KEY[type]);
}

std::string levelKey(CharacterType type) {
    return stored::key("GAME_HERO_LEVEL_KEY", GAME_HERO_NAME_KEY[type]);
}

std::string atkLevelKey(CharacterType type) {
    return stored::key("GAME_HERO_ATK_LEVEL_KEY", GAME_HERO_NAME_KEY[type]);
}

std::string partyKey(CharacterType type) {
    return stored::key("GAME_FELLOW_TYPE_COUNT_KEY", GAME_HERO_NAME_KEY[type]);
}

// Tries the range of the special stages first and then the ordinary 0 to stageCount. A number in
// neither range becomes stage 0.
int loadStage() {
    return stored::findInt(stageKey, {firstSpecialStage, tutorialStage})
        .value_or(stored::loadCount(stageKey, stageCount));
}

}  // namespace

SaveLoadManager* SaveLoadManager::getInstance() {
    static SaveLoadManager* instance = nullptr;
    if (!instance) {
        // The pointer is set before GameManager is asked for, so a call back into here in the
        // meantime finds this object instead of creating a second one. The constructor itself
        // cannot use game_ yet.
        instance = new SaveLoadManager;
        instance->game_ = GameManager::getInstance();
    }
    return instance;
}

// Has to run before the save methods are used, since they write whatever the game manager holds at
// that moment.
void SaveLoadManager::loadGameData() {
    // The collection comes first, since it sets the limits of the run's totals.
    loadCollection();
    loadRun();
    // A restart may have come between a bonus room's video and its announcement.
    game_->bookRoomBonus();
    loadVideoTime();
    // Puts defaults that replaced damaged progress or counters into the store too. Hearts, keys,
    // coins and the collection are not part of this write; they have save methods of their own.
    saveGameData();
}

void SaveLoadManager::loadCollection() {
    game_->setCoin(stored::loadBig(coinsKey));
    game_->setDiamond(stored::loadBig(diamondsKey));
    game_->setUpgradeTicket(stored::loadCount(ticketsKey));
    // A count above its table limit is not clamped but dropped: with a maximum of 5, a stored 7
    // loads as 0. The loops for equipment and skills behave the same way.
    for (const GACHA_DATA& item : totalGacha) {
        game_->setGachaCount(item.id, stored::loadCount(gachaKey(item.id), item.maxCount));
    }
    for (const EQUIP_DATA& kind : totalEquip) {
        game_->setEquipCount(kind.id, stored::loadCount(equipKey(kind.id), kind.maxCount));
    }
    for (const SKILL_DATA& skill : totalSkill) {
        game_->setSkill(skill.id, stored::loadCount(skillKey(skill.id), skill.maxLevel));
    }
    for (const HERO_DATA& hero : totalHero) {
        game_->setEquipPowerOfTenPeople(hero.type, stored::loadCount(recruitsKey(hero.type)));
        // Levels start at 1, so this needs its own fallback and lower limit; loadCount would turn
        // a missing level into 0.
        game_->setLevel(hero.type, stored::loadInt(levelKey(hero.type), 1, {1, hero.maxLevel}));
        game_->setAtkLevel(hero.type, stored::loadCount(atkLevelKey(hero.type), hero.maxAtkLevel));
    }
    game_->setTotalMonsterKill(stored::loadCount(totalKillsKey));
    game_->setTotalWalkRoute(stored::loadCount(totalStepsKey));
}

void SaveLoadManager::loadRun() {
    // Only a stage in progress can be without hearts: at the offer to continue, or before its log is undone.
    const stored::Range hearts{CurrentGameManager::getInstance()->checkInCurrentGame() ? 0 : 1,
                               game_->getFinalHeartSlot()};
    // The stored number is a bonus on top of the base steps and may be negative. With a base of
    // 10, a minimum of 5 and 2 pairs of shoes, the lowest bonus is 5 - 10 - 2 = -7, and 10 + 2 - 7
    // is again 5. The shoes do not enter the upper limit.
    const stored::Range extraSteps{
        GameManager::minRouteSteps - GameManager::baseRouteSteps - game_->getEquipCount(SPEED_SHOES),
        GameManager::maxRouteSteps - GameManager::baseRouteSteps};

    // A missing or damaged count grants the full number of continues.
    game_->setGameOverRebornCount(
        stored::loadInt(continuesKey, GameManager::continuesPerRun, {0, GameManager::continuesPerRun}));
    game_->setCurrentStage(loadStage());
    // Hearts out of range go back to the starting number, not to the nearest limit.
    game_->setHeart(stored::loadInt(heartsKey, GameManager::startingHearts, hearts));
    // The limit is the slot count held by the game manager at this point; more keys than slots
    // load as 0.
    game_->setTreasureKey(stored::loadCount(treasureKeysKey, game_->getTreasurekeySlot()));
    game_->setRouteStep(stored::loadInt(extraStepsKey, 0, extraSteps));
    game_->setTotalAtkItem(stored::loadCount(atkItemsKey, GameManager::maxAtkItems));
    // Assigns a whole record, so nothing of a run that was in memory before survives the load.
    game_->runRecord() = {.kills = stored::loadCount(runKillsKey),
                          .largestParty = stored::loadCount(runLargestPartyKey, RunSnapshot::maxFellows),
                          .largestAttack = stored::loadBig(runLargestAttackKey)};
}

void SaveLoadManager::saveGameData() {
    stored::save(continuesKey, game_->getGameOverRebornCount());
    stored::save(stageKey, game_->getCurrentStage());
    // Safe to repeat on each save, as it can only raise the stored stage.
    saveMaxStage(game_->getCurrentStage());
    saveMoveItem();
    saveRunCounters();
}

// Also called at the end of undoing a walk, when the restored records and step total have to reach
// the store together with the kills.
void SaveLoadManager::saveRunCounters() {
    const RunRecord& record = game_->runRecord();
    stored::save(runKillsKey, record.kills);
    stored::save(runLargestPartyKey, record.largestParty);
    stored::save(runLargestAttackKey, record.largestAttack);
    stored::save(totalKillsKey, game_->getTotalMonsterKill());
    stored::save(totalStepsKey, game_->getTotalWalkRoute());
}

// Raises the stored maximum and never lowers it: with 12 stored, 11 and 12 change nothing and an
// ordinary 13 is written. Stages from firstSpecialStage up are left out, because their numbers do
// not measure progress.
void SaveLoadManager::saveMaxStage(int stage) {
    if (stage > loadMaxStage() && stage < firstSpecialStage) stored::save(maxStageKey, stage);
}

int SaveLoadManager::loadMaxStage() const {
    return stored::loadCount(maxStageKey, stageCount);
}

void SaveLoadManager::saveHeart() {
    stored::save(heartsKey, game_->getHeart());
}

void SaveLoadManager::saveMoveItem() {
    stored::save(extraStepsKey, game_->getBuffMoveStep());
}

void SaveLoadManager::saveTreasureKey() {
    stored::save(treasureKeysKey, game_->getTreasureKey());
}

void SaveLoadManager::saveTreasurekeySlot() {
    stored::save(keySlotsKey, game_->getTreasurekeySlot());
}

void SaveLoadManager::saveCoin() {
    stored::save(coinsKey, game_->getCoin());
}

void SaveLoadManager::saveDiamond() {
    stored::save(diamondsKey, game_->getDiamon());
}

void SaveLoadManager::saveUpgradeTicket() {
    stored::save(ticketsKey, game_->getUpgradeTicket());
}

void SaveLoadManager::saveAtkItem() {
    stored::save(atkItemsKey, game_->getTotalAtkItem());
}

void SaveLoadManager::saveGacha(HeroGacha item) {
    stored::save(gachaKey(item), game_->getGachaCount(item));
}

void SaveLoadManager::saveEquip(HeroEquip kind) {
    stored::save(equipKey(kind), game_->getEquipCount(kind));
}

void SaveLoadManager::saveSkill(HeroSkill skill) {
    stored::save(skillKey(skill), game_->getSkillCount(skill));
}

void SaveLoadManager::saveEquipPowerOfTenPeople(CharacterType type) {
    stored::save(recruitsKey(type), game_->getEquipPowerOfTenPeople(type));
}

// Stores the level passed in, not the one in the game manager, so the caller has to keep the two
// in step. The same goes for the attack level below.
void SaveLoadManager::saveCharacterLevel(CharacterType type, int level) {
    stored::save(levelKey(type), level);
}

void SaveLoadManager::saveCharacterAtkLevel(CharacterType type, int level) {
    stored::save(atkLevelKey(type), level);
}

// Writes types with a count of 0 as well; skipping them would leave the old count of a class that
// has gone from the party.
void SaveLoadManager::saveDataFellow() {
    for (CharacterType type : each(CHARACTER_TYPE_TOTAL)) {
        stored::save(partyKey(type), game_->getSameTypeFellowCount(type));
    }
}

void SaveLoadManager::clearDataFellow() {
    // Clearing must come before the save; in the other order the store would keep the counts of
    // the old party.
    PanelManager::getInstance()->clearFellowList();
    saveDataFellow();
}

int SaveLoadManager::loadDataFellow(CharacterType type) const {
    // The hero counts as one whatever the store says. Other types are limited by the largest
    // party, and a count beyond it reads as 0.
    return type == CHARACTER_TYPE_HERO ? 1 : stored::loadCount(partyKey(type), RunSnapshot::maxFellows);
}

void SaveLoadManager::loadVideoTime() {
    // The default lies long enough ago for the diamonds to be ready. A time of 0 would read as "just taken" for ever.
    const std::int64_t time = stored::loadTime(videoTimeKey, videoCoolDownSeconds);
    // A stored 0 passes the range check of loadTime, so it has to be replaced here. With a
    // cool-down of 3600, both an absent time and a stored 0 become 3600.
    rememberVideoTime(time != 0 ? time : videoCoolDownSeconds);
}

void SaveLoadManager::saveVideoTime(std::int64_t time) {
    stored::save(videoTimeKey, time);
}

// Memory and store change together, so that the waiting time goes on correctly after a restart.
void SaveLoadManager::rememberVideoTime(std::int64_t time) {
    lastVideoTime_ = time;
    saveVideoTime(time);
}

void SaveLoadManager::receiveVideoRewardCoin() {
    rememberVideoTime(CommonFunction::getInstance()->getCurrentTime());
}

// Until a time has been loaded or set, the field's 0 gives 0 seconds elapsed. Otherwise a reward
// at 1000 and a clock at 1600 give 600.
std::int64_t SaveLoadManager::getVideoDiamondDiffTime() const {
    return lastVideoTime_ == 0 ? 0 : CommonFunction::getInstance()->getCurrentTime() - lastVideoTime_;
}

}  // namespace dunmarrow
