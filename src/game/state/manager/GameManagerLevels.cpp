/*
 * Raises skills, character levels and attack levels, and charges coins, diamonds or tickets for
 * them. The paid methods check the maximum before they take payment, and add the level only once
 * it is paid. The add methods charge nothing; they store the level through a setter, which saves
 * it, and then report the progress.
 */
#include <algorithm>
#include <cmath>

#include "game/state/AchievementManager.h"
#include "game/state/GameManager.h"
#include "game/state/QuestManager.h"
#include "game/state/SaveLoadManager.h"

namespace dunmarrow {

using namespace GameConstant;

void GameManager::setSkill(HeroSkill skill, int level) {
    skills_[skill] = level;
    saves_->saveSkill(skill);
}

void GameManager::addSkill(HeroSkill skill) {
    if (isSkillLevelMax(skill)) return;
    setSkill(skill, skills_[skill] + 1);
    achievements_->handleAchieveUpdate(ACHIEVEMENT_TOAL_SKILL_GET, getSortMaxSkillTypeCount());
}

TrillionNumber GameManager::getSkillUpgradePrice(HeroSkill skill) const {
    const SKILL_DATA& row = totalSkill[skill];
    // At the maximum the price stays that of the last step. The level is widened because it is
    // cubed below: at level 2 a coin skill costs 3 * 8 + 1 = 25 times its base price, a diamond
    // skill 3 times.
    const long long level = std::min(skills_[skill], row.maxLevel - 1);
    return row.basePrice * (row.paidInDiamonds ? level + 1 : 3 * level * level * level + 1);
}

bool GameManager::canSkillLevelUp(HeroSkill skill) const {
    return getSkillUpgradePrice(skill) <= (totalSkill[skill].paidInDiamonds ? diamonds_ : coins_);
}

bool GameManager::skillLevelUp(HeroSkill skill, bool free) {
    if (isSkillLevelMax(skill)) return false;
    const TrillionNumber price = getSkillUpgradePrice(skill);
    // `free` is tested first, so nothing is deducted then. Both deduct methods check the balance
    // themselves and take nothing when it is too low.
    const bool paid = free || (totalSkill[skill].paidInDiamonds ? deductDiamon(price) : deductCoin_levelup(price));
    if (paid) addSkill(skill);
    return paid;
}

void GameManager::setLevel(CharacterType type, int level) {
    levels_[type] = level;
    saves_->saveCharacterLevel(type, level);
}

void GameManager::addLevel(CharacterType type) {
    if (isLevelMax(type)) return;
    setLevel(type, levels_[type] + 1);
    quests_->handleQuestUpdate(QUEST_KEY_S_TOTAL_CHARACTER_LV_UP_COUNT, 1);
    // Reports the highest level among all characters, which need not be the one just raised.
    achievements_->handleAchieveUpdate(ACHIEVEMENT_MAX_CHAR_LEVEL, getSortMaxHeroLevel());
}

int GameManager::getSortMaxHeroLevel() const {
    return std::ranges::max(levels_);
}

// For type 4 at level 10 the factors are 2.4 and 180, so the price is 432, or 389 with a discount
// of 0.1. The two discounts are capped at 0.4 and 0.5, so at least a tenth of the price remains.
TrillionNumber GameManager::getUpgradePrice(CharacterType type) const {
    const float classFactor = static_cast<float>(type) / 10 + 2;
    const auto levelFactor = static_cast<float>((2 * type + 10) * levels_[type]);
    const float discount = getEquipValue(ADVENTUREN_BOOK) + getGachaValue(GACHA_ADVENTURE_BONUS);
    return std::llround(classFactor * levelFactor * (1 - discount));
}

bool GameManager::canLevelUp(CharacterType type) const {
    return getUpgradePrice(type) <= coins_;
}

bool GameManager::levelUp(CharacterType type, bool free) {
    if (isLevelMax(type)) return false;
    const bool paid = free || deductCoin_levelup(getUpgradePrice(type));
    if (paid) addLevel(type);
    return paid;
}

void GameManager::setAtkLevel(CharacterType type, int level) {
    atkLevels_[type] = level;
    saves_->saveCharacterAtkLevel(type, level);
}

void GameManager::addAtkLevel(CharacterType type) {
    if (isAtkLevelMax(type)) return;
    setAtkLevel(type, atkLevels_[type] + 1);
    quests_->handleQuestUpdate(QUEST_KEY_T_TOTAL_CHARACTER_ATK_LV_UP_COUNT, 1);
}

bool GameManager::atkLevelUp(CharacterType type) {
    // The order matters: deductUpgradeTicket takes the tickets as it answers, so the maximum has
    // to be ruled out first.
    if (isAtkLevelMax(type) || !deductUpgradeTicket(type)) return false;
    addAtkLevel(type);
    return true;
}

}  // namespace dunmarrow
