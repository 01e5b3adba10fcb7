/*
 * Works out attack, critical hits, hearts and party size on demand from levels, items, skills and
 * the fellows on the board. getAttackParts brings the attack together: flat parts are summed
 * first, and the percentages are then taken of that sum. Nothing is cached, so a changed count
 * shows in the next call. getSumAllTotalAtk and getLargestFellowCount are more than getters, as
 * they also update the records of the run.
 */
#include <algorithm>
#include <cmath>

#include "game/stage/figures/Fellow.h"
#include "game/stage/rules/PanelManager.h"
#include "game/state/AchievementManager.h"
#include "game/state/GameManager.h"
#include "game/state/QuestManager.h"
#include "game/state/saving/Stored.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

constexpr auto attacksInARowKey = "GAME_CONTINUE_ATK_COUNT_KEY";

/// How much more each class makes of an attack item.
constexpr std::array<float, CHARACTER_TYPE_TOTAL> swordAffinity{0,     0,     0,    0,    0.1f, 0.1f,  0.1f, 0.15f,
                                                                0.15f, 0.15f, 0.2f, 0.2f, 0.2f, 0.25f, 0.25f};

}  // namespace

AttackParts GameManager::getAttackParts(CharacterType type) const {
    AttackParts parts{.level = getLevelBaseAttkPower(type),
                      .base = getBaseAttkPower(type),
                      .upgrade = getUpgradeAttkPower(type),
                      .addition = getAdditionAttkPower(type),
                      .sword = getSwordAttk(type)};
    // `level` is left out because `base` already contains it.
    const TrillionNumber sum = parts.base + parts.upgrade + parts.addition + parts.sword;
    // Both percentages apply to the same sum and do not compound: 100 with a buff of 0.2 and a
    // special of 0.1 gives 130, not 132.
    parts.buff = sum * getBuffAttkPercent(type);
    parts.special = sum * getSpecialAttkPercent(type);
    parts.total = sum + parts.buff + parts.special;
    return parts;
}

TrillionNumber GameManager::getLevelBaseAttkPower(CharacterType type) const {
    return levels_[type] * (type + 3LL);
}

TrillionNumber GameManager::getBaseAttkPower(CharacterType type) const {
    return getLevelBaseAttkPower(type) + totalHero[type].baseAttack;
}

TrillionNumber GameManager::getUpgradeAttkPower(CharacterType type) const {
    // The first attack level also adds the base attack of the class a second time. For type 4 at
    // attack level 2 that is 2 * 5 plus the base attack; at level 0 the part is 0.
    return atkLevels_[type] == 0 ? 0 : atkLevels_[type] * (type + 1LL) + totalHero[type].baseAttack;
}

TrillionNumber GameManager::getAdditionAttkPower(CharacterType type) const {
    const float skill = getSkillValue(type == CHARACTER_TYPE_HERO ? HERO_ATK_UP : FELLOW_ATK_UP);
    // A flat bonus in which only the skill differs by character: 10 a level for the hero, 2 for a
    // fellow.
    return std::llround(getEquipValue(HAPPY_BOOTS)) + std::llround(getGachaValue(GACHA_GET_FORTIFIED_SWORD) + skill);
}

TrillionNumber GameManager::getSwordAttk(CharacterType type) const {
    const int skill = skills_[EFFECT_ATK_UP];
    // An attack item is worth 2 without the skill, 4 at level 1 and 5 at level 2. Ten items at
    // level 1 with an affinity of 0.1 and no equipment give 1.1 * 40 = 44.
    const int perItem = skill == 0 ? 2 : skill + 3;
    return std::llround((1 + getSwordAttkPercent(type)) * static_cast<float>(atkItems_ * perItem));
}

float GameManager::getSwordAttkPercent(CharacterType type) const {
    return swordAffinity[type] + getEquipValue(POLISHING_STONE) + getEquipValue(DOUBLE_EDGED_SWORD);
}

float GameManager::getBuffAttkPercent(CharacterType type) const {
    // The check spares a read of the store when the item is not held; the product would be 0
    // anyway.
    const float streak = equipment_[FIGHTING_SPIRIT] > 0 ? getEquipValue(FIGHTING_SPIRIT) * getContinueAtkCount() : 0;
    // Fellows gain from others of their own type, so 5 pieces of FORCE and 3 such fellows give
    // 0.15. The hero gains instead from the size of the party, the kinds of equipment held and the
    // types recruited.
    if (type != CHARACTER_TYPE_HERO) return getEquipValue(FORCE) * getSameTypeFellowCount(type) + streak;
    return getEquipValue(HERO_COURAGE) * getCurrentFellowCount() +
           getEquipValue(EQUIP_MASTER) * getEquipCollectCount() +
           getEquipValue(POWER_OF_TEN_PEOPLE) * getEquipDifferentFellowType() + streak;
}

float GameManager::getSpecialAttkPercent(CharacterType) const {
    // Counts the hearts missing: 2 pieces give 0.1 for each, so 3 missing make 0.3. The lower
    // bound keeps hearts above the limit from turning into a penalty.
    return getEquipValue(BACKWATER_SWORD) * std::max(0, getFinalHeartSlot() - hearts_);
}

TrillionNumber GameManager::getSumAllTotalDamage() const {
    TrillionNumber sum;
    for (CharacterType type : each(CHARACTER_TYPE_TOTAL)) {
        // The attack is computed once for a type and multiplied by its members; types without
        // members are skipped.
        if (const int members = getSameTypeFellowCount(type))
            sum += getHeroTotalAtk(type) * static_cast<float>(members);
    }
    return sum;
}

TrillionNumber GameManager::getSumAllTotalAtk() {
    const TrillionNumber sum = getSumAllTotalDamage();
    // Sums seen while the game is loading are returned but do not count as a record.
    if (scene_ != SCENE_LOADING) record_.largestAttack = std::max(record_.largestAttack, sum);
    return sum;
}

int GameManager::getSameTypeFellowCount(CharacterType type) const {
    // The hero counts as one without a look at the list of fellows.
    if (type == CHARACTER_TYPE_HERO) return 1;
    return static_cast<int>(std::ranges::count(board_->getMyFellowList(), type,
                                               [](const Ref<Fellow>& fellow) { return fellow->getCharaType(); }));
}

int GameManager::getSortMaxSameTypeFellowCount() const {
    int most = 0;
    for (CharacterType type : each(CHARACTER_TYPE_TOTAL)) {
        most = std::max(most, getSameTypeFellowCount(type));
    }
    return most;
}

int GameManager::getCurrentFellowCount() const {
    return static_cast<int>(board_->getMyFellowList().size());
}

int GameManager::getLargestFellowCount() {
    const int party = getCurrentFellowCount();
    // The quest hears of a party only when it beats the record, and not during loading. The
    // achievement below is told on each call, and the result is the record, not the present size.
    if (party > record_.largestParty && scene_ != SCENE_LOADING) {
        record_.largestParty = party;
        quests_->handleQuestUpdate(QUEST_KEY_F_CURRENT_FELLOW_COUNT, party);
    }
    achievements_->handleAchieveUpdate(ACHIEVEMENT_MAX_FELLOW_GET_IN_ONE_GAME, party);
    return record_.largestParty;
}

int GameManager::getFinalHeartSlot() const {
    return std::min(maxHearts, startingHearts + skills_[HP_LIMITE_UP] + equipment_[HALF_BROKEN_HEART] / 2);
}

int GameManager::getCriticalPercent() const {
    // Works in whole percent, not fractions: skill level 5, 2 scrolls and 3 gacha items make 5 + 4
    // + 3 = 12.
    return skills_[CRITICAL_PRECENT_UP] + 2 * equipment_[SUPER_CRITICAL_SCROLL] + gacha_[GACHA_GET_CRITICAL_PERCENTAGE];
}

bool GameManager::checkCritcal() const {
    return rollBetween(0, 100) <= getCriticalPercent();
}

float GameManager::calCritcalDmg() const {
    // The multiplier is 1.2 without the skill and 1.24 at level 1. Three seeds then add 0.06.
    const double skill = skills_[CRITICAL_DAMAGE_UP] == 0 ? 1.2 : getSkillValue(CRITICAL_DAMAGE_UP) + 0.1;
    return static_cast<float>(skill + getEquipValue(CRITICAL_DMAGE_SEED) +
                              getGachaValue(GACHA_GET_CRITICAL_DAMAGE_BOOK));
}

int GameManager::getContinueAtkCount() const {
    // Read from the store on each call, so the streak does not depend on a member being loaded
    // first.
    return stored::loadCount(attacksInARowKey);
}

void GameManager::setContinueAtkCount(int count) {
    stored::save(attacksInARowKey, count);
}

}  // namespace dunmarrow
