/*
 * Keeps the counts of what the player gathers: tickets, treasure keys, equipment, gacha items and
 * recruits. The setters store a count and save it at once, while the add and deduct methods check
 * the limits first and then go through the setters. Adding equipment or a gacha item also raises
 * notices and reports to quests and achievements. Those reports come after the new count is
 * stored, because the totals they carry are counted from the same arrays.
 */
#include <algorithm>
#include <numeric>
#include <span>

#include "game/stage/rules/PanelManager.h"
#include "game/state/AchievementManager.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"
#include "game/state/QuestManager.h"
#include "game/state/SaveLoadManager.h"
#include "game/state/saving/Stored.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

int countHeld(std::span<const int> counts) {
    return static_cast<int>(std::ranges::count_if(counts, [](int count) { return count > 0; }));
}

// Counts are looked up by row id, so the order of the table does not matter. Maxima of 5 and 3
// with counts of 4 and 0 give 1 + 3 = 4.
int countMissing(const auto& table, std::span<const int> counts) {
    int missing = 0;
    for (const auto& row : table) {
        missing += row.maxCount - counts[row.id];
    }
    return missing;
}

}  // namespace

// Caps the upper end only. A negative count would be stored as it is, so whoever subtracts must
// check the balance first, as deductUpgradeTicket does.
void GameManager::setUpgradeTicket(int count) {
    tickets_ = std::min(count, stored::maxCount);
    saves_->saveUpgradeTicket();
}

void GameManager::addUpgradeTicket(int count) {
    setUpgradeTicket(tickets_ + count);
}

// Uses the same scale that pays for surplus gacha items: a rare hero costs 4 tickets, just what
// one surplus rare item brings in.
int GameManager::getTicketCost(CharacterType type) {
    return getGachaToTicketNum(totalHero[type].rarity);
}

bool GameManager::deductUpgradeTicket(CharacterType type) {
    if (tickets_ < getTicketCost(type)) return false;
    setUpgradeTicket(tickets_ - getTicketCost(type));
    return true;
}

int GameManager::getGachaToTicketNum(GameRarity rarity) {
    switch (rarity) {
        case RARITY_RARE: return 4;
        case RARITY_UNCOMMON: return 3;
        case RARITY_COMMON: return 2;
        case RARITY_OTHER:
        case RARITY_NONE: return 1;
    }
    return 0;
}

int GameManager::getTreasurekeySlot() const {
    return std::min(maxTreasureKeys, baseKeySlots_ + skills_[KEY_SLOT_UP]);
}

void GameManager::setTreasureKey(int count) {
    keys_ = count;
    saves_->saveTreasureKey();
}

// Returns the number of keys really added, which the caller needs because the room left, slots
// minus keys held, limits it.
int GameManager::addTreasureKey(int count) {
    const int added = fitting(count, getTreasurekeySlot() - keys_);
    setTreasureKey(keys_ + added);
    return added;
}

bool GameManager::deductTreasureKey() {
    if (keys_ <= 0) return false;
    setTreasureKey(keys_ - 1);
    return true;
}

// Takes the slots without the skill. getTreasurekeySlot adds the level of KEY_SLOT_UP on each
// read, so storing its result here would count the skill twice.
void GameManager::setTreasurekeySlot(int baseSlots) {
    baseKeySlots_ = baseSlots;
    saves_->saveTreasurekeySlot();
}

void GameManager::setEquipCount(HeroEquip kind, int count) {
    equipment_[kind] = count;
    saves_->saveEquip(kind);
}

// Returns false at the maximum, with nothing changed or reported.
bool GameManager::addEquip(HeroEquip kind) {
    if (isEquipMaxLevel(kind)) return false;
    setEquipCount(kind, equipment_[kind] + 1);
    if (kind == SHIELD_BOOK) board_->setShield(true);
    // The save manager is asked in every scene, but the notices are raised only while the stage is
    // the current scene.
    if (saves_->checkFirstTimeUnlockEquip(kind) && scene_ == SCENE_GAME) {
        onFooterNotice_(SHOP_TYPE_EQUIP);
        onEquipNotice_(kind, true);
    }
    saves_->addEquipTypeRecordPlayerGet(kind);
    quests_->handleQuestUpdate(QUEST_KEY_Q_TOTAL_EQUIP_GET_COUNT, 1);
    quests_->handleQuestUpdate(QUEST_KEY_R_TOTAL_EQUIP_GET_IN_ONE_GAME, 1);
    // The quests above are told of one more piece, while this achievement gets the number of
    // different kinds held. A second piece of the same kind leaves that number as it was.
    achievements_->handleAchieveUpdate(ACHIEVEMENT_TOTAL_EQUIP_TYPE_COUNT, getEquipCollectCount());
    achievements_->handleAchieveUpdate(ACHIEVEMENT_MAX_SAME_EQUIP_GET_IN_ONE_GAME, 1);
    return true;
}

void GameManager::deductEquip(HeroEquip kind) {
    if (equipment_[kind] > 0) setEquipCount(kind, equipment_[kind] - 1);
}

// Kinds that need no gacha item are answered before the lookup, since equipToGacha has no item for
// the kinds ahead of MONSTER_HP_DOWN_BOOK.
bool GameManager::isEquipUnlocked(HeroEquip kind) const {
    return !totalEquip[kind].needsGacha || isGachaUnlocked(equipToGacha(kind));
}

// Relies on both enums running in the same order from these two values on: the kind three places
// after MONSTER_HP_DOWN_BOOK maps to the item three places after its unlock. A value inserted in
// one enum alone would shift the pairs behind it. GACHA_TOTAL means that there is no partner.
HeroGacha GameManager::equipToGacha(HeroEquip kind) {
    const int afterFirstPair = kind - MONSTER_HP_DOWN_BOOK;
    return afterFirstPair < 0 ? GACHA_TOTAL
                              : static_cast<HeroGacha>(GACHA_UNLOCK_MONSTER_HP_DOWN_BOOK + afterFirstPair);
}

std::vector<HeroEquip> GameManager::getAvailableEquip() const {
    std::vector<HeroEquip> kinds;
    for (HeroEquip kind : each(EQUIP_TOTAL)) {
        if (isEquipUnlocked(kind) && !isEquipMaxLevel(kind)) kinds.push_back(kind);
    }
    return kinds;
}

// Counts pieces still to be had, not kinds, and includes kinds that are still locked, which
// getAvailableEquip leaves out.
int GameManager::getTotalAvailableEquip_Conut() const {
    return countMissing(totalEquip, equipment_);
}

int GameManager::getSumAllEquipCount() const {
    return std::reduce(equipment_.begin(), equipment_.end());
}

int GameManager::getEquipCollectCount() const {
    return countHeld(equipment_);
}

void GameManager::setGachaCount(HeroGacha item, int count) {
    gacha_[item] = count;
    saves_->saveGacha(item);
}

// A false result means that the item is at its maximum; grantReward relies on it to pay tickets
// instead.
bool GameManager::addGacha(HeroGacha item) {
    if (checkGachaIsMaxLevel(item)) return false;
    setGachaCount(item, gacha_[item] + 1);
    if (saves_->checkFirstTimeUnlockGacah(item) && scene_ == SCENE_GAME) {
        onFooterNotice_(SHOP_TYPE_GACHA);
        onGachaNotice_(item, true);
    }
    quests_->handleQuestUpdate(QUEST_KEY_O_TOTAL_GACHA_TYPE_COUNT, getUnlockGachaCount());
    achievements_->handleAchieveUpdate(ACHIEVEMENT_TOTAL_GACHA_TYPE_COUNT, getUnlockGachaCount());
    return true;
}

int GameManager::getUnlockGachaCount() const {
    return countHeld(gacha_);
}

std::vector<HeroGacha> GameManager::getAvailableGacha() const {
    std::vector<HeroGacha> items;
    for (HeroGacha item : each(GACHA_TOTAL)) {
        if (!checkGachaIsMaxLevel(item)) items.push_back(item);
    }
    return items;
}

int GameManager::getTotalAvailableGacha_Conut() const {
    return countMissing(totalGacha, gacha_);
}

// Recruits count only while POWER_OF_TEN_PEOPLE is held, so those who joined before it was picked
// up are not made up for later.
void GameManager::addEquipPowerOfTenPeople(CharacterType type) {
    if (equipment_[POWER_OF_TEN_PEOPLE] == 0) return;
    ++recruits_[type];
    run_->logRecruit(type);
    saves_->saveEquipPowerOfTenPeople(type);
}

void GameManager::clearEquipPowerOfTenPeople() {
    for (CharacterType type : each(CHARACTER_TYPE_TOTAL)) {
        recruits_[type] = 0;
        saves_->saveEquipPowerOfTenPeople(type);
    }
}

// Types that come before CHARACTER_TYPE_WARRIOR in the enum are left out of the count.
int GameManager::getEquipDifferentFellowType() const {
    return countHeld(std::span(recruits_).subspan(CHARACTER_TYPE_WARRIOR));
}

int GameManager::getSortMaxSkillTypeCount() const {
    return countHeld(skills_);
}

}  // namespace dunmarrow
