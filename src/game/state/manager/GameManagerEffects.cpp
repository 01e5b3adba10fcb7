/*
 * Turns the counts of equipment, gacha items and skills into the numbers that the rest of the game
 * adds or multiplies by, and words them for the shop. The formulas sit in free functions that work
 * in double and touch no state; the GameManager methods feed them the current counts and narrow
 * the result to float. A piece of equipment can depend on a partner gacha item, whose own effect
 * is worked out first and passed in as a boost.
 */
#include <algorithm>
#include <cmath>

#include "game/state/GameManager.h"
#include "game/state/LogManager.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

constexpr double stepsPerHappyBonus = 5;

/// `pieces` is never 0. `partner` is the count of the kind's gacha item, and `boost` what that item multiplies by.
double equipEffect(HeroEquip kind, int pieces, int partner, double boost, int stepsWalked) {
    switch (kind) {
        case POLISHING_STONE: return 0.2 * pieces;
        // Half a heart for each piece, rounded down: 3 pieces give 1. getFinalHeartSlot gets the
        // same number by integer division.
        case HALF_BROKEN_HEART: return std::floor(0.5 * pieces);
        case SPEED_SHOES:
        case SHIELD_BOOK: return pieces;
        case CRITICAL_DMAGE_SEED:
        case SUPER_CRITICAL_SCROLL: return 0.02 * pieces;
        // With a boost of 1.1, 10 pieces give 0.22, and 14 would give 0.308 but are held at 0.3.
        case MONSTER_HP_DOWN_BOOK: return std::min(0.3, 0.02 * pieces * boost);
        case POT_AGAIN: return std::min(0.5, 0.03 * pieces * boost);
        case COIN_FROG: return 0.3 * pieces * boost;
        case FINANCE: return 2 * pieces * boost;
        // The division is between integers, so 3 pieces with a partner count of 2 give 6 / 4 = 1.
        // Without the gacha item the result is 0.
        case BANDITRY_MAP: return std::min(4, pieces * partner / 4);
        case MONSTER_DEAD_BONUS: return pieces + partner;
        case HERO_COURAGE: return 0.005 * pieces * boost;
        // Grows with the steps walked, not with the pieces held: 12 steps make 2 full bonuses, so
        // a boost of 1.1 gives 22.
        case HAPPY_BOOTS: return 10 * boost * std::floor(stepsWalked / stepsPerHappyBonus);
        case EQUIP_MASTER:
        case POWER_OF_TEN_PEOPLE:
        case FIGHTING_SPIRIT: return 0.02 * pieces * boost;
        // The boost is added here, not multiplied: 2 pieces and a boost of 1.1 give 3.1, which
        // calAddCoint uses as a factor on coins.
        case CURSE_WALLET: return pieces + boost;
        case COCOON: return 0.1 * pieces * partner;
        case MONSTER_LOCK_PASTOR: return std::min(9999.0, 10 * pieces * boost);
        case SWORD: return std::min(9999.0, 15 * pieces * boost);
        case FORCE: return 0.01 * pieces * boost;
        case BACKWATER_SWORD: return 0.05 * pieces * boost;
        case KINGS_DIAMOND_BONUS:
        case THICK_ARMOR: return pieces * partner;
        case ADVENTUREN_BOOK: return std::min(0.4, 0.02 * pieces * boost);
        case MONSTER_DEAD_BONUS_HEART: return std::min(1.0, 0.03 * pieces * boost);
        case DOUBLE_EDGED_SWORD: return 0.25 * pieces * partner;
        case GRAVITY_COUNTER_SHOES:
        case EQUIP_TOTAL: break;
    }
    return 0;
}

double gachaEffect(HeroGacha item, int count) {
    // Needed before the formulas below, because some are not 0 at a count of 0: the `count - 1`
    // group would give -0.1 and GACHA_PANEL_KEY_BONUS 0.297.
    if (count == 0) return 0;
    switch (item) {
        case GACHA_UNLOCK_MONSTER_HP_DOWN_BOOK:
        case GACHA_UNLOCK_COIN_FROG:
        case GACHA_UNLOCK_EQUIP_MASTER:
        case GACHA_UNLOCK_CURSE_WALLET:
        case GACHA_UNLOCK_ADVENTUREN_BOOK: return 0.1 * count;
        // The first of these only unlocks its equipment.
        case GACHA_UNLOCK_POT_AGAIN:
        case GACHA_UNLOCK_FINANCE:
        case GACHA_UNLOCK_HAPPY_BOOTS:
        case GACHA_UNLOCK_POWER_OF_TEN_PEOPLE:
        case GACHA_UNLOCK_MONSTER_LOCK_PASTOR:
        case GACHA_UNLOCK_FIGHTING_SPIRIT:
        case GACHA_UNLOCK_SWORD:
        case GACHA_UNLOCK_FORCE:
        case GACHA_UNLOCK_BACKWATER_SWORD:
        case GACHA_MONSTER_DEAD_BONUS_HEART: return 0.1 * (count - 1);
        case GACHA_UNLOCK_BANDITRY_MAP:
        case GACHA_UNLOCK_MONSTER_DEAD_BONUS:
        case GACHA_UNLOCK_COCOON:
        case GACHA_UNLOCK_KINGS_DIAMOND_BONUS:
        // The equipment of these items is computed from the raw partner count in equipEffect, so
        // this value does not alter it through the boost.
        case GACHA_UNLOCK_THICK_ARMOR: return count;
        case GACHA_UNLOCK_HERO_COURAGE:
        case GACHA_GET_MOVE_TYPE_UP: return 0.05 * count;
        case GACHA_UNLOCK_DOUBLE_EDGED_SWORD: return 0.25 * count;
        case GACHA_BUNNY_ROOM_BONUS:
        case GACHA_KING_ROOM_BONUS:
        case GACHA_GET_CRITICAL_DAMAGE_BOOK: return 0.02 * count;
        case GACHA_GET_FORTIFIED_SWORD: return 10 * count;
        case GACHA_GET_CRITICAL_PERCENTAGE:
        case GACHA_TRAP_AVOID_BONUS: return 0.01 * count;
        case GACHA_ADVENTURE_BONUS: return std::min(0.5, 0.005 * count);
        // The first item gives 0.3 and each further one adds 0.003, until the last one jumps to
        // 0.6.
        case GACHA_PANEL_KEY_BONUS: return count == totalGacha[item].maxCount ? 0.6 : 0.003 * count + 0.297;
        default: return 0;
    }
}

double skillEffect(HeroSkill skill, int level) {
    // CRITICAL_DAMAGE_UP is a multiplier and starts from 1.1 even when not learned. Level 1 gives
    // 1.14 and level 3 gives 1.18.
    if (level == 0) return skill == CRITICAL_DAMAGE_UP ? 1.1 : 0;
    switch (skill) {
        case HP_LIMITE_UP: return level;
        // This is the gain per attack item over the 2 it is worth without the skill: at level 1
        // getSwordAttk counts 4, which is 2 more.
        case EFFECT_ATK_UP: return level + 1;
        case HERO_ATK_UP: return 10 * level;
        case FELLOW_ATK_UP: return 2 * level;
        case GET_COIN_UP: return 0.05 * level;
        case CRITICAL_PRECENT_UP: return std::min(0.5, 0.01 * level);
        case CRITICAL_DAMAGE_UP: return 1.14 + 0.02 * (level - 1);
        case COFFIN_PRECENT_UP: return 0.02 * level;
        case KEY_SLOT_UP: return std::min(6, level);
        case EXP_UP: return 0.2 * level;
        case SKILL_TOTAL: break;
    }
    return 0;
}

// Drops the fraction without rounding, so a value of 16.5 reads 16.
std::string asWholeNumber(float value) {
    return std::to_string(static_cast<long long>(value));
}

std::string asPercentage(float fraction) {
    return LogManager::decimalString(fraction * 100, 1);
}

// Kinds not named here are shown as a percentage, so a value of 0.06 is passed on as 6.
std::string describeEffect(HeroEquip kind, float value) {
    switch (kind) {
        case HALF_BROKEN_HEART:
        case SPEED_SHOES:
        case FINANCE:
        case BANDITRY_MAP:
        case HAPPY_BOOTS:
        case MONSTER_LOCK_PASTOR:
        case SWORD:
        case THICK_ARMOR: return asWholeNumber(value);
        // Keeps a decimal, as a whole number would hide the boost: 3.1 would read 3.
        case CURSE_WALLET: return LogManager::decimalFloatString(value, 1);
        default: return asPercentage(value);
    }
}

std::string describeEffect(HeroSkill skill, float value) {
    // Depends on the order of the enum: the skills up to FELLOW_ATK_UP hold whole numbers. A new
    // skill placed among them is worded the same way.
    return skill <= FELLOW_ATK_UP || skill == KEY_SLOT_UP ? asWholeNumber(value) : asPercentage(value);
}

}  // namespace

float GameManager::getEquipValue(HeroEquip kind) const {
    // Keeps the promise that `pieces` is never 0. Without it an unowned CURSE_WALLET would still
    // be worth its boost, and HAPPY_BOOTS would pay for steps.
    if (equipment_[kind] == 0) return 0;
    const HeroGacha item = equipToGacha(kind);
    // GACHA_TOTAL is not an item and must not be used as an index. A partner of 0 makes the boost
    // exactly 1. With a partner, 4 swords and 3 gacha items give 15 * 4 * 1.2 = 72.
    const int partner = item == GACHA_TOTAL ? 0 : gacha_[item];
    return static_cast<float>(
        equipEffect(kind, equipment_[kind], partner, 1 + gachaEffect(item, partner), totalSteps_));
}

float GameManager::getGachaValue(HeroGacha item) const {
    return static_cast<float>(gachaEffect(item, gacha_[item]));
}

float GameManager::getSkillValue(HeroSkill skill) const {
    return static_cast<float>(skillEffect(skill, skills_[skill]));
}

std::string GameManager::getMyShopValue(int index, ShopType shopType) const {
    if (shopType == SHOP_TYPE_EQUIP) return describeEffect(HeroEquip(index), getEquipValue(HeroEquip(index)));
    if (shopType == SHOP_TYPE_SKILL) return describeEffect(HeroSkill(index), getSkillValue(HeroSkill(index)));
    return {};
}

int GameManager::getEquipDoubleEdgedSwordDebuff() const {
    // One heart for every four swords begun.
    return std::min(3, (equipment_[DOUBLE_EDGED_SWORD] + 3) / 4);
}

}  // namespace dunmarrow
