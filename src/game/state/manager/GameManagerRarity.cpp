/*
 * Turns random rolls into rarities and lists the heroes, gacha rows and equipment of a given
 * rarity. A roll is walked through a table of percentage shares, and what the table leaves over
 * becomes a default rarity. A fellow's rarity is then checked against the heroes unlocked so far,
 * which for some heroes depends on their gacha entry.
 */
#include "game/state/GameManager.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

/// Percentages. What they leave over goes to the most ordinary rarity.
struct Share {
    GameRarity rarity;
    int percent;
};

constexpr Share gachaShares[]{{RARITY_RARE, 6}, {RARITY_UNCOMMON, 10}};
constexpr Share equipShares[]{{RARITY_RARE, 5}, {RARITY_UNCOMMON, 15}};
constexpr Share fellowShares[]{{RARITY_RARE, 8}, {RARITY_UNCOMMON, 25}, {RARITY_COMMON, 35}};

// Takes each share off the roll until it drops below zero, so the table order sets the bands. With
// gachaShares a roll of 12 becomes 6, then -4, and gives RARITY_UNCOMMON; a roll of 16 ends at 0
// and gives rest.
GameRarity rarityAt(int roll, const auto& shares, GameRarity rest) {
    for (const Share& share : shares) {
        roll -= share.percent;
        if (roll < 0) return share.rarity;
    }
    return rest;
}

}  // namespace

GameRarity GameManager::getRandomRartiy(RarityObject object) const {
    switch (object) {
        case RARITY_OBJECT_FELLOW: return generateCharacterRarity();
        case RARITY_OBJECT_EQUIP: return randomEquipRarity();
        case RARITY_OBJECT_GACHA: return getRarityGacha();
    }
    return RARITY_NONE;
}

GameRarity GameManager::getRarityGacha() {
    return rarityAt(rollBetween(0, 100), gachaShares, RARITY_COMMON);
}

GameRarity GameManager::randomEquipRarity() {
    return rarityAt(randomBelow(100), equipShares, RARITY_COMMON);
}

GameRarity GameManager::generateCharacterRarity() const {
    const GameRarity rarity = rarityAt(randomBelow(100), fellowShares, RARITY_OTHER);
    // A rarity without an unlocked hero would leave nothing to choose from, so it is replaced
    // here.
    return getUnlockFellow(rarity).empty() ? RARITY_OTHER : rarity;
}

std::vector<CharacterType> GameManager::getUnlockFellow(GameRarity rarity) const {
    std::vector<CharacterType> types;
    for (const HERO_DATA& hero : totalHero) {
        if (hero.rarity == rarity && isHeroUnlocked(hero.type)) types.push_back(hero.type);
    }
    return types;
}

bool GameManager::isHeroUnlocked(CharacterType type) const {
    if (type == CHARACTER_TYPE_HERO || type == CHARACTER_TYPE_TOTAL) return false;
    // Both enums must list these heroes in the same order, because the offset from
    // CHARACTER_TYPE_BOXER is added to GACHA_BOXER.
    const bool needsPact = type >= CHARACTER_TYPE_BOXER && type < CHARACTER_TYPE_TOTAL;
    return !needsPact || isGachaUnlocked(static_cast<HeroGacha>(GACHA_BOXER + (type - CHARACTER_TYPE_BOXER)));
}

std::vector<GACHA_DATA> GameManager::getRarityGachaList(GameRarity rarity) {
    std::vector<GACHA_DATA> rows;
    for (const GACHA_DATA& row : totalGacha) {
        if (row.rarity == rarity) rows.push_back(row);
    }
    return rows;
}

std::vector<EQUIP_DATA> GameManager::getRarityEquipList(GameRarity rarity) const {
    const int shoeCharms = gacha_[GACHA_GET_MOVE_TYPE_UP];
    std::vector<EQUIP_DATA> rows;
    for (HeroEquip kind : getAvailableEquip()) {
        if (totalEquip[kind].rarity != rarity) continue;
        const bool isShoe = kind == HAPPY_BOOTS || kind == GRAVITY_COUNTER_SHOES;
        // A second copy doubles the row's weight in an even pick from the list. The roll is made
        // anew for each shoe, so two calls can return different lists.
        const bool listedTwice = isShoe && shoeCharms > 0 && rollBetween(0, 100) >= 5 * shoeCharms;
        rows.insert(rows.end(), listedTwice ? 2 : 1, totalEquip[kind]);
    }
    return rows;
}

}  // namespace dunmarrow
