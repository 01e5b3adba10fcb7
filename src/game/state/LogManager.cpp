/*
 * Turns game enumerators into text and shortens decimals for display. Apart from the equipment
 * name, which is fetched through localized(), each name is read from a constant table in which an
 * entry's position stands for the enumerator's value. The tables and the enums in GameConstant
 * therefore have to change together. The two decimal functions form a chain: one formats and trims
 * the number, the other appends a percent sign to its result. Nothing here keeps state between
 * calls, so the functions can be called in any order.
 */
#include "game/state/LogManager.h"

#include <array>

#include "framework/ui/Ui.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

// The array type is deduced as const char* pointers with the length taken from the list. A
// forgotten name therefore still compiles, and it shifts every later name down by one.
constexpr std::array sceneNames{"SCENE_NONE", "SCENE_SPLASH", "SCENE_TITLE",    "SCENE_WORLD_MAP",
                                "SCENE_GAME", "SCENE_STORY",  "SCENE_TUTORIAL", "SCENE_LOADING"};

// There is no closing entry for a total here, so the last valid index is 7, the monster event.
constexpr std::array blockEventNames{"BLOCK_EVENT_TYPE_NORMAL",
                                     "BLOCK_EVENT_TYPE_HERO",
                                     "BLOCK_EVENT_TYPE_CHAR",
                                     "BLOCK_EVENT_TYPE_BUFF",
                                     "BLOCK_EVENT_TYPE_BUNNY_BONUS_FELLOW",
                                     "BLOCK_EVENT_TYPE_KING_BONUS",
                                     "BLOCK_EVENT_TYPE_ROADBLOCK",
                                     "BLOCK_EVENT_TYPE_MONSTER"};

// Entries follow the enum's numbering and are not grouped by prefix: the DEBUFF names take 5 to 9,
// and BUFF names resume at 10. Add a new name at the position of its enumerator, before the total
// if the enum does the same.
constexpr std::array buffNames{"BUFF_TYPE_MONEY_SMALL",    "BUFF_TYPE_MONEY_MEDIUM",
                               "BUFF_TYPE_MONEY_BIG",      "BUFF_TYPE_ATTACK",
                               "BUFF_TYPE_SHOE",           "DEBUFF_TYPE_MONEY_SMALL",
                               "DEBUFF_TYPE_MONEY_MEDIUM", "DEBUFF_TYPE_MONEY_BIG",
                               "DEBUFF_TYPE_ATTACK",       "DEBUFF_TYPE_SHOE",
                               "BUFF_TYPE_RANDOM_POT",     "BUFF_TYPE_TRAP_BIG",
                               "BUFF_TYPE_TREASURE_KEY",   "BUFF_TYPE_COFFIN_RANDOM_FELLOW",
                               "BUFF_TYPE_HEART",          "BUFF_TYPE_HERO_TRAP",
                               "BUFF_TYPE_MOVE_STEP_DOWN", "BUFF_TYPE_TRAP_SMALL",
                               "BUFF_TYPE_MOVE_END",       "BUFF_TYPE_MOVIE_REWARD",
                               "BUFF_TYPE_WILD_GRASS",     "BUFF_TYPE_TOTAL"};

// The hero holds index 0, so the companions start at 1.
constexpr std::array characterNames{
    "CHARACTER_TYPE_HERO",   "CHARACTER_TYPE_WARRIOR",     "CHARACTER_TYPE_KNIGHT",      "CHARACTER_TYPE_WIZARD",
    "CHARACTER_TYPE_BOXER",  "CHARACTER_TYPE_ARCHER",      "CHARACTER_TYPE_HUNTER",      "CHARACTER_TYPE_NINJA",
    "CHARACTER_TYPE_PRIEST", "CHARACTER_TYPE_SAMURAI",     "CHARACTER_TYPE_WITCHER",     "CHARACTER_TYPE_SWORDSMAN",
    "CHARACTER_TYPE_PIRATE", "CHARACTER_TYPE_DARK_KNIGHT", "CHARACTER_TYPE_HOLY_KNIGHT", "CHARACTER_TYPE_TOTAL"};

// The boss sizes run from index 3 to 7, after the three ordinary ones.
constexpr std::array monsterSizeNames{"MONSTER_SIZE_TYPE_SMALL",
                                      "MONSTER_SIZE_TYPE_SMALL_HORIZONTAL",
                                      "MONSTER_SIZE_TYPE_MEDIUM",
                                      "MONSTER_SIZE_TYPE_SMALL_BOSS_VERTICAL",
                                      "MONSTER_SIZE_TYPE_SMALL_BOSS_HORIZONTAL",
                                      "MONSTER_SIZE_TYPE_MEDIUM_BOSS_VERTICAL",
                                      "MONSTER_SIZE_TYPE_MEDIUM_BOSS_HORIZONTAL",
                                      "MONSTER_SIZE_TYPE_BOSS",
                                      "MONSTER_SIZE_TYPE_TOTAL"};

// These names carry no prefix, unlike those in the other tables, so a bare "BOSS" in a log comes
// from here and "MONSTER_SIZE_TYPE_BOSS" from the size table.
constexpr std::array monsterNames{"HUMAN", "PLANT", "SEA",   "GHOST", "BEAST", "FLYER",
                                  "STONE", "DEVIL", "OTHER", "BOSS",  "TOTAL"};

// The first eleven entries list characters in the same order as characterNames, but four places
// earlier: the boxer is 0 here and 4 there. A value of one enum must not be used to look up the
// other table.
constexpr std::array gachaNames{"GACHA_BOXER",
                                "GACHA_ARCHER",
                                "GACHA_HUNTER",
                                "GACHA_NINJA",
                                "GACHA_PRIEST",
                                "GACHA_SAMURAI",
                                "GACHA_WITCHER",
                                "GACHA_SWORDSMAN",
                                "GACHA_PIRATE",
                                "GACHA_DARK_KNIGHT",
                                "GACHA_HOLY_KNIGHT",
                                "GACHA_UNLOCK_MONSTER_HP_DOWN_BOOK",
                                "GACHA_UNLOCK_POT_AGAIN",
                                "GACHA_UNLOCK_COIN_FROG",
                                "GACHA_UNLOCK_FINANCE",
                                "GACHA_UNLOCK_BANDITRY_MAP",
                                "GACHA_UNLOCK_MONSTER_DEAD_BONUS",
                                "GACHA_UNLOCK_HERO_COURAGE",
                                "GACHA_UNLOCK_HAPPY_BOOTS",
                                "GACHA_UNLOCK_GRAVITY_COUNTER_SHOES",
                                "GACHA_UNLOCK_EQUIP_MASTER",
                                "GACHA_UNLOCK_CURSE_WALLET",
                                "GACHA_UNLOCK_SHIELD_BOOK",
                                "GACHA_UNLOCK_POWER_OF_TEN_PEOPLE",
                                "GACHA_UNLOCK_COCOON",
                                "GACHA_UNLOCK_MONSTER_LOCK_PASTOR",
                                "GACHA_UNLOCK_FIGHTING_SPIRIT",
                                "GACHA_UNLOCK_SWORD",
                                "GACHA_UNLOCK_FORCE",
                                "GACHA_UNLOCK_BACKWATER_SWORD",
                                "GACHA_UNLOCK_KINGS_DIAMOND_BONUS",
                                "GACHA_UNLOCK_ADVENTUREN_BOOK",
                                "GACHA_MONSTER_DEAD_BONUS_HEART",
                                "GACHA_UNLOCK_DOUBLE_EDGED_SWORD",
                                "GACHA_UNLOCK_THICK_ARMOR",
                                "GACHA_BUNNY_ROOM_BONUS",
                                "GACHA_KING_ROOM_BONUS",
                                "GACHA_GET_FORTIFIED_SWORD",
                                "GACHA_GET_CRITICAL_DAMAGE_BOOK",
                                "GACHA_GET_CRITICAL_PERCENTAGE",
                                "GACHA_ADVENTURE_BONUS",
                                "GACHA_PANEL_KEY_BONUS",
                                "GACHA_GET_MOVE_TYPE_UP",
                                "GACHA_TRAP_AVOID_BONUS",
                                "GACHA_TOTAL"};

// Many ordinary entries contain "TOTAL", such as the one at index 1. Only the last one closes the
// list, so searching for that word does not find the end.
constexpr std::array achievementNames{"ACHIEVEMENT_SHOW_DEMON_STORY",
                                      "ACHIEVEMENT_TOTAL_GET_FELLOW",
                                      "ACHIEVEMENT_MAX_FELLOW_GET_IN_ONE_GAME",
                                      "ACHIEVEMENT_GET_SAME_FELLOW_IN_ONE_GAME",
                                      "ACHIEVEMENT_TOTAL_MONSTER_KILL",
                                      "ACHIEVEMENT_TOTAL_BOSS_KILL",
                                      "ACHIEVEMENT_TOTAL_WALK_COUNT",
                                      "ACHIEVEMENT_MAX_WALK_COUNT_IN_ONE_TURN",
                                      "ACHIEVEMENT_MAX_CHAR_LEVEL",
                                      "ACHIEVEMENT_MAX_RANK",
                                      "ACHIEVEMENT_TOAL_SKILL_GET",
                                      "ACHIEVEMENT_MAX_MONEY_GET",
                                      "ACHIEVEMENT_TOTAL_GACHA_TYPE_COUNT",
                                      "ACHIEVEMENT_TOTAL_EQUIP_TYPE_COUNT",
                                      "ACHIEVEMENT_MAX_SAME_EQUIP_GET_IN_ONE_GAME",
                                      "ACHIEVEMENT_TOTAL_BUNNY_ADS_WATCH",
                                      "ACHIEVEMENT_TOTAL_KING_ADS_WATCH",
                                      "ACHIEVEMENT_TOTAL_BOX_OPEN_IN_BOX_ROOM",
                                      "ACHIEVEMENT_TOTAL_SWORD_ITEM_GET",
                                      "ACHIEVEMENT_FIRST_CRITIAL",
                                      "ACHIEVEMENT_FIRST_MONSTER_IDLE_TO_ATTACK",
                                      "ACHIEVEMENT_FIRST_HIT_ITEM_TRAP_BIG",
                                      "ACHIEVEMENT_FIRST_DAMAGE_BY_ITEM_TRAP_SMALL",
                                      "ACHIEVEMENT_FIRST_DAMAGE_BY_ITEM_HERO_TRAP",
                                      "ACHIEVEMENT_FIRST_HIT_ITEM_MOVE_STEP_DOWN",
                                      "ACHIEVEMENT_FIRST_MOVE_STOP_BY_ITEM_MOVE_STOP",
                                      "ACHIEVEMENT_TOTAL_HIT_ITEM_POT",
                                      "ACHIEVEMENT_GAME_REPLAY_TIME",
                                      "ACHIEVEMENT_TYPE_TOTAL"};

// The rarest grade comes first, so a larger index does not mean a rarer item.
constexpr std::array rarityNames{"RARITY_RARE", "RARITY_UNCOMMON", "RARITY_COMMON", "RARITY_OTHER", "RARITY_NONE"};

// Index 0 is the invalid direction, which gives it a printable name as well; the four moves follow
// at 1 to 4.
constexpr std::array directionNames{"PANEL_PATH_DIRECTION_INVALID", "MOVE_DOWN", "MOVE_TOP", "MOVE_LEFT", "MOVE_RIGHT"};

}  // namespace

// The instance is built on the first call and lives until the program ends. Callers share it and
// must not delete the pointer. The naming and formatting functions are static, so they work
// without it.
LogManager* LogManager::getInstance() {
    static LogManager instance;
    return &instance;
}

// Subtracting SCENE_NONE makes the table start at that scene whatever its numeric value is. The
// subscript does no range check, so the scene must lie between SCENE_NONE and seven places after
// it.
std::string LogManager::getSceneType(TotalGameScene scene) {
    return sceneNames[scene - SCENE_NONE];
}

// The enumerator is used directly as the index, here and in the other table lookups below, so its
// value must lie inside the table. The returned string is the caller's own copy.
std::string LogManager::getBlockEventType(BlockEventType type) {
    return blockEventNames[type];
}

std::string LogManager::getBuffType(BuffType type) {
    return buffNames[type];
}

// Reads the full character table, so the hero is accepted too and not just the companions.
std::string LogManager::getFellowType(CharacterType type) {
    return characterNames[type];
}

std::string LogManager::getMonsterSizeType(MonsterSizeType size) {
    return monsterSizeNames[size];
}

std::string LogManager::getMonsterType(MonsterType type) {
    return monsterNames[type];
}

// The one name without a table: the enumerator is passed on as part of the lookup under
// "totalEquip". As this is display text, it should not serve as a stable identifier.
std::string LogManager::getEquip(HeroEquip kind) {
    return localized("totalEquip", kind, 0);
}

std::string LogManager::getGacha(HeroGacha item) {
    return gachaNames[item];
}

std::string LogManager::getAchievement(AchievementType type) {
    return achievementNames[type];
}

std::string LogManager::getRarity(GameRarity rarity) {
    return rarityNames[rarity];
}

std::string LogManager::getDirection(PanelPathDirection direction) {
    return directionNames[direction];
}

// With one decimal, 2.5 stays "2.5", 2.0 becomes "2" and 12.5 becomes "12". The fraction is cut
// off and not rounded to a whole number.
std::string LogManager::decimalFloatString(float value, int decimals) {
    // Rounding to the requested decimals happens here, before anything is cut: 9.96 with one
    // decimal becomes "10.0" and ends as "10".
    const std::string text = format("%.*f", decimals, value);
    // find_last_of looks for either character, not for the sequence ".0". Index 1 means a single
    // character stands before the point and no zero follows it: "2.5" gives 1, while "2.0" gives 2
    // and "12.5" gives 2. With zero decimals there is no point to find, and the text comes back
    // whole either way.
    const bool keepsFraction = text.find_last_of(".0") == 1;
    // The text is cut and not the value, which may lie just below the number that it stands for.
    return keepsFraction ? text : text.substr(0, text.find('.'));
}

// The value is not scaled by a hundred, so it must already be a percentage: 2.5 gives "2.5%" and
// 0.5 gives "0.5%".
std::string LogManager::decimalString(float value, int decimals) {
    return decimalFloatString(value, decimals) + "%";
}

}  // namespace dunmarrow
