/*
 * Builds the quest calendar, the achievement levels and the rank tables as constants for the rest
 * of the game to read. Small helpers turn compact rows into full records: a reward is made first,
 * quest() folds it into a quest, and day() wraps several quests into one box. Achievements take
 * another route, where numberLevels() expands rows of short levels and gives out ids and level
 * numbers by position. The two vector tables are filled at start-up, so static initialisers in
 * other source files can't count on finding them ready. Both are const, so their flags stay false
 * and a player's progress needs its own copy.
 */
#include "game/state/tables/GoalTables.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

// Carries the kind and the amount as one argument, so that a table row can say tickets(2) instead
// of two loose values. It is split again by quest() and day(), and no finished table holds one.
struct Reward {
    // Decides how the amount has to be read, so the two fields only make sense together.
    RewardType type;
    // A count for diamonds and tickets, but an enumerator of HeroGacha for an item. Code that adds
    // amounts up must look at the type first.
    int amount;
};

// Used for the boxes and for some of the quests. A box pays 5 diamonds plus its area number, so
// area 0 gives 5 and area 5 gives 10; over five boxes in each of six areas that makes 225.
constexpr Reward diamonds(int count) {
    return {REWARD_TYPE_DIAMOND, count};
}
// In the calendar two tickets go only to the quests for watching ads, and the other ticket quests
// pay one. The exception among the ad quests is that of day 4, which asks for a single ad and also
// pays one.
constexpr Reward tickets(int count) {
    return {REWARD_TYPE_TICKET, count};
}
// Names one gacha item as the reward. There is no room for a count: a quest can say which item it
// gives, but not how many.
constexpr Reward item(HeroGacha which) {
    // The enumerator turns into an int here, so its number ends up in the amount field. Reordering
    // HeroGacha changes these numbers along with the enumerators and needs no edit in this table,
    // but a number stored elsewhere would then mean another item.
    return {REWARD_TYPE_GACHA, which};
}

// Flattens the reward into the two reward fields of the quest. Only the quests of kinds G and H
// pass a class, such as CHARACTER_TYPE_KNIGHT on day 1; for the others the hero is just a filler.
// Leaving the class out of a G or H quest still compiles and asks for the hero.
QUEST quest(QuestType type, int target, Reward reward, CharacterType character = CHARACTER_TYPE_HERO) {
    // The values go in by position, so they must follow the order of the fields in QUEST. Target
    // and reward amount are both int, and swapping them would compile without a word. The flag at
    // the end is left out and starts as false.
    return {type, target, reward.type, reward.amount, character};
}

// Makes one box with its quests. The rows run area by area, groups 1 to 5, so a box stands at
// index area * 5 + group - 1. Day 1 opens three boxes and each later day up to 28 opens one: day 9
// is area 2, group 1, at index 10. Keep this order when adding rows if anything finds a box by its
// index.
DAY_QUEST day(int opensOn, int area, int group, int boxPicture, Reward reward, std::vector<QUEST> children) {
    // The quest list arrives by value and is moved into the record, which hands over its storage
    // instead of copying every quest a second time.
    return {opensOn, area, group, boxPicture, reward.type, reward.amount, std::move(children)};
}

// The order is the meaning: bronze is 0, silver 1 and gold 2, and numberLevels() stores that
// number as the icon index. ACHIEVEMENT_SPRITE_PATH has three pictures, so a fourth trophy needs a
// fourth picture at the same place. It is a plain enum because a scoped one would not turn into an
// int by itself.
enum Trophy { bronze, silver, gold };

// What has to be written by hand for one level. The id, the level number, the type and the kind of
// reward are added by numberLevels().
struct Level {
    // Text, because the money goals outgrow the integer types: the last one has 24 digits, more
    // than 64 bits can hold. For every other type it must be a decimal number that fits an int.
    // The story targets 3, 11, 28, 47 and 70 also appear as first numbers in totalStory, so look
    // at both lists when either changes.
    const char* target;
    // Always paid as diamonds, since numberLevels() sets that reward type for all levels. Another
    // kind of reward would need a field here.
    int diamonds;
    // Chosen for each level and not worked out from its place: the first level is gold for
    // ACHIEVEMENT_TOTAL_HIT_ITEM_POT and silver for ACHIEVEMENT_FIRST_HIT_ITEM_TRAP_BIG.
    Trophy trophy;
};

// One achievement with its levels, as written in the table below. Rows live only while
// numberLevels() runs; what is kept is the expanded copy.
struct Row {
    // Copied into each level, so a finished level can be recognised without knowing the row it
    // came from.
    AchievementType type;
    // Listed from the easiest goal to the hardest, because the position becomes the level number.
    // Nothing here sorts them or checks that the targets rise.
    std::vector<Level> levels;
};

// Expands the rows in the order they are written and keeps one result entry for each. Ids count on
// from row to row while level numbers begin again at 1: the first row gets ids 0 to 4, the second
// 5 to 9, and the money row, which is the twelfth, 46 to 50. A level inserted in the middle
// therefore shifts every id after it, which matters to anything that remembers ids. New levels
// leave the old ids alone only at the very end.
std::vector<AchievementData> numberLevels(const std::vector<Row>& rows) {
    std::vector<AchievementData> table;
    // Declared outside both loops so that it is not reset for each row; ids would otherwise repeat
    // between achievements.
    int id = 0;
    for (const Row& row : rows) {
        // The whole money row goes by text, even its first goal of 1000000, which would fit an
        // int. Its second goal, 10000000000, is already too large for a 32-bit int, and std::stoi
        // would throw on it while the program is still starting.
        const bool isBig = row.type == ACHIEVEMENT_MAX_MONEY_GET;
        // The reference points into the newest entry of the table. Adding the next entry may move
        // the storage, so it is taken afresh for each row and must not be kept beyond it.
        std::vector<Achievement>& levels = table.emplace_back().levels;
        for (const Level& level : row.levels) {
            // The size is read before the new level is added, so the first gets 0 + 1 = 1. Exactly
            // one kind of target is filled: a walk goal has target 100 and an empty bigTarget, a
            // money goal has target 0 and its digits in bigTarget. Readers must pick the field by
            // type, since a target of 0 would count as reached at once. The claimed flag is not
            // listed and starts as false.
            levels.push_back({.id = id++,
                              .level = static_cast<int>(levels.size()) + 1,
                              .icon = level.trophy,
                              .type = row.type,
                              .target = isBig ? 0 : std::stoi(level.target),
                              .bigTarget = isBig ? level.target : "",
                              .rewardType = REWARD_TYPE_DIAMOND,
                              .rewardAmount = level.diamonds});
        }
    }
    // Has as many entries as there were rows, in the same order; a row without levels would still
    // leave an empty entry.
    return table;
}

}  // namespace

// Day, area, group, box picture, the box's reward, quests.
// clang-format off
const std::vector<DAY_QUEST> totalDayQuest{
    day(1, 0, 1, 0, diamonds(5), {
        quest(QUEST_KEY_A_TOTAL_MONSTER_KILL_COUNT, 3, item(GACHA_GET_FORTIFIED_SWORD)),
        quest(QUEST_KEY_E_TOTAL_FELLOW_COUNT, 3, tickets(1)),
        quest(QUEST_KEY_I_TOTAL_WALK_COUNT, 10, tickets(1))}),
    day(1, 0, 2, 1, diamonds(5), {
        quest(QUEST_KEY_D_TOTAL_ATTACK_COUNT, 5, item(GACHA_GET_CRITICAL_DAMAGE_BOOK)),
        quest(QUEST_KEY_G_TARGET_FELLOW_GET, 1, tickets(1), CHARACTER_TYPE_KNIGHT),
        quest(QUEST_KEY_S_TOTAL_CHARACTER_LV_UP_COUNT, 10, diamonds(1))}),
    day(1, 0, 3, 1, diamonds(5), {
        quest(QUEST_KEY_V_TOTAL_MONEY_GETCOUNT, 1000, tickets(1)),
        quest(QUEST_KEY_K_MAX_ITEM_GET_IN_ONE_TURN, 5, diamonds(1)),
        quest(QUEST_KEY_F_CURRENT_FELLOW_COUNT, 15, item(GACHA_BUNNY_ROOM_BONUS))}),
    day(2, 0, 4, 2, diamonds(5), {
        quest(QUEST_KEY_N_TOTAL_BUNNY_ADS_WATCH, 2, tickets(2)),
        quest(QUEST_KEY_C_MAX_DAMAGE_IN_ONE_TURN, 1000, diamonds(1)),
        quest(QUEST_KEY_P_TOTAL_BOX_OPEN_COUNT, 5, tickets(1))}),
    day(3, 0, 5, 2, diamonds(5), {
        quest(QUEST_KEY_U_TOTAL_ITEM_SWORD_GET_IN_ONE_PLAY, 50, tickets(1)),
        quest(QUEST_KEY_I_TOTAL_WALK_COUNT, 100, item(GACHA_GET_FORTIFIED_SWORD)),
        quest(QUEST_KEY_B_TOTAL_DAMAGE_COUNT, 50000, diamonds(1)),
        quest(QUEST_KEY_O_TOTAL_GACHA_TYPE_COUNT, 5, tickets(1))}),
    day(4, 1, 1, 0, diamonds(6), {
        quest(QUEST_KEY_M_TOTAL_KING_ADS_WATCH, 1, tickets(1)),
        quest(QUEST_KEY_D_TOTAL_ATTACK_COUNT, 15, item(GACHA_GET_CRITICAL_DAMAGE_BOOK)),
        quest(QUEST_KEY_W_MAX_MONEY_GETCOUNT_IN_ONE_TURN, 5000, tickets(1))}),
    day(5, 1, 2, 1, diamonds(6), {
        quest(QUEST_KEY_E_TOTAL_FELLOW_COUNT, 50, item(GACHA_KING_ROOM_BONUS)),
        quest(QUEST_KEY_G_TARGET_FELLOW_GET, 1, tickets(1), CHARACTER_TYPE_WIZARD),
        quest(QUEST_KEY_L_TOTAL_ADS_WATCH, 10, tickets(2)),
        quest(QUEST_KEY_T_TOTAL_CHARACTER_ATK_LV_UP_COUNT, 5, tickets(1))}),
    day(6, 1, 3, 2, diamonds(6), {
        quest(QUEST_KEY_J_MAX_WALK_COUNT_IN_ONE_TURN, 12, tickets(1)),
        quest(QUEST_KEY_R_TOTAL_EQUIP_GET_IN_ONE_GAME, 15, tickets(1)),
        quest(QUEST_KEY_A_TOTAL_MONSTER_KILL_COUNT, 20, item(GACHA_UNLOCK_MONSTER_DEAD_BONUS)),
        quest(QUEST_KEY_F_CURRENT_FELLOW_COUNT, 25, tickets(1))}),
    day(7, 1, 4, 2, diamonds(6), {
        quest(QUEST_KEY_P_TOTAL_BOX_OPEN_COUNT, 50, tickets(1)),
        quest(QUEST_KEY_K_MAX_ITEM_GET_IN_ONE_TURN, 10, diamonds(1)),
        quest(QUEST_KEY_U_TOTAL_ITEM_SWORD_GET_IN_ONE_PLAY, 100, tickets(1)),
        quest(QUEST_KEY_V_TOTAL_MONEY_GETCOUNT, 30000, item(GACHA_UNLOCK_COIN_FROG))}),
    day(8, 1, 5, 2, diamonds(6), {
        quest(QUEST_KEY_M_TOTAL_KING_ADS_WATCH, 5, tickets(2)),
        quest(QUEST_KEY_Q_TOTAL_EQUIP_GET_COUNT, 50, tickets(1)),
        quest(QUEST_KEY_S_TOTAL_CHARACTER_LV_UP_COUNT, 100, item(GACHA_GET_FORTIFIED_SWORD)),
        quest(QUEST_KEY_D_TOTAL_ATTACK_COUNT, 50, diamonds(1)),
        quest(QUEST_KEY_B_TOTAL_DAMAGE_COUNT, 300000, tickets(1))}),
    day(9, 2, 1, 1, diamonds(7), {
        quest(QUEST_KEY_G_TARGET_FELLOW_GET, 1, tickets(1), CHARACTER_TYPE_BOXER),
        quest(QUEST_KEY_C_MAX_DAMAGE_IN_ONE_TURN, 5000, item(GACHA_UNLOCK_MONSTER_DEAD_BONUS)),
        quest(QUEST_KEY_U_TOTAL_ITEM_SWORD_GET_IN_ONE_PLAY, 150, diamonds(1)),
        quest(QUEST_KEY_K_MAX_ITEM_GET_IN_ONE_TURN, 15, tickets(1))}),
    day(10, 2, 2, 1, diamonds(7), {
        quest(QUEST_KEY_T_TOTAL_CHARACTER_ATK_LV_UP_COUNT, 20, tickets(1)),
        quest(QUEST_KEY_F_CURRENT_FELLOW_COUNT, 50, diamonds(1)),
        quest(QUEST_KEY_I_TOTAL_WALK_COUNT, 300, tickets(1)),
        quest(QUEST_KEY_L_TOTAL_ADS_WATCH, 20, tickets(2)),
        quest(QUEST_KEY_W_MAX_MONEY_GETCOUNT_IN_ONE_TURN, 30000, item(GACHA_UNLOCK_COIN_FROG))}),
    day(11, 2, 3, 2, diamonds(7), {
        quest(QUEST_KEY_M_TOTAL_KING_ADS_WATCH, 8, tickets(2)),
        quest(QUEST_KEY_P_TOTAL_BOX_OPEN_COUNT, 200, diamonds(1)),
        quest(QUEST_KEY_G_TARGET_FELLOW_GET, 1, item(GACHA_GET_FORTIFIED_SWORD), CHARACTER_TYPE_ARCHER),
        quest(QUEST_KEY_R_TOTAL_EQUIP_GET_IN_ONE_GAME, 30, tickets(1)),
        quest(QUEST_KEY_O_TOTAL_GACHA_TYPE_COUNT, 15, tickets(1))}),
    day(12, 2, 4, 2, diamonds(7), {
        quest(QUEST_KEY_S_TOTAL_CHARACTER_LV_UP_COUNT, 300, tickets(1)),
        quest(QUEST_KEY_N_TOTAL_BUNNY_ADS_WATCH, 10, tickets(2)),
        quest(QUEST_KEY_H_MAX_TARGET_FELLOW_GET_IN_ONE_GAME, 10, diamonds(1), CHARACTER_TYPE_WARRIOR),
        quest(QUEST_KEY_D_TOTAL_ATTACK_COUNT, 80, item(GACHA_GET_FORTIFIED_SWORD)),
        quest(QUEST_KEY_V_TOTAL_MONEY_GETCOUNT, 150000, tickets(1)),
        quest(QUEST_KEY_T_TOTAL_CHARACTER_ATK_LV_UP_COUNT, 30, tickets(1))}),
    day(13, 2, 5, 3, diamonds(7), {
        quest(QUEST_KEY_J_MAX_WALK_COUNT_IN_ONE_TURN, 15, tickets(1)),
        quest(QUEST_KEY_I_TOTAL_WALK_COUNT, 700, tickets(1)),
        quest(QUEST_KEY_A_TOTAL_MONSTER_KILL_COUNT, 50, item(GACHA_UNLOCK_MONSTER_DEAD_BONUS)),
        quest(QUEST_KEY_G_TARGET_FELLOW_GET, 1, tickets(1), CHARACTER_TYPE_HUNTER),
        quest(QUEST_KEY_R_TOTAL_EQUIP_GET_IN_ONE_GAME, 50, tickets(1)),
        quest(QUEST_KEY_B_TOTAL_DAMAGE_COUNT, 1000000, diamonds(1))}),
    day(14, 3, 1, 1, diamonds(8), {
        quest(QUEST_KEY_C_MAX_DAMAGE_IN_ONE_TURN, 10000, tickets(1)),
        quest(QUEST_KEY_K_MAX_ITEM_GET_IN_ONE_TURN, 18, tickets(1)),
        quest(QUEST_KEY_U_TOTAL_ITEM_SWORD_GET_IN_ONE_PLAY, 200, tickets(1)),
        quest(QUEST_KEY_H_MAX_TARGET_FELLOW_GET_IN_ONE_GAME, 10, item(GACHA_GET_FORTIFIED_SWORD), CHARACTER_TYPE_KNIGHT),
        quest(QUEST_KEY_L_TOTAL_ADS_WATCH, 40, tickets(2)),
        quest(QUEST_KEY_T_TOTAL_CHARACTER_ATK_LV_UP_COUNT, 40, tickets(1))}),
    day(15, 3, 2, 2, diamonds(8), {
        quest(QUEST_KEY_W_MAX_MONEY_GETCOUNT_IN_ONE_TURN, 50000, tickets(1)),
        quest(QUEST_KEY_D_TOTAL_ATTACK_COUNT, 150, item(GACHA_GET_CRITICAL_DAMAGE_BOOK)),
        quest(QUEST_KEY_O_TOTAL_GACHA_TYPE_COUNT, 20, tickets(1)),
        quest(QUEST_KEY_V_TOTAL_MONEY_GETCOUNT, 300000, tickets(1)),
        quest(QUEST_KEY_M_TOTAL_KING_ADS_WATCH, 10, tickets(2)),
        quest(QUEST_KEY_E_TOTAL_FELLOW_COUNT, 300, diamonds(1))}),
    day(16, 3, 3, 3, diamonds(8), {
        quest(QUEST_KEY_I_TOTAL_WALK_COUNT, 1000, diamonds(1)),
        quest(QUEST_KEY_J_MAX_WALK_COUNT_IN_ONE_TURN, 18, tickets(1)),
        quest(QUEST_KEY_N_TOTAL_BUNNY_ADS_WATCH, 20, tickets(2)),
        quest(QUEST_KEY_F_CURRENT_FELLOW_COUNT, 75, tickets(1)),
        quest(QUEST_KEY_P_TOTAL_BOX_OPEN_COUNT, 400, tickets(1)),
        quest(QUEST_KEY_A_TOTAL_MONSTER_KILL_COUNT, 200, item(GACHA_UNLOCK_MONSTER_DEAD_BONUS))}),
    day(17, 3, 4, 3, diamonds(8), {
        quest(QUEST_KEY_E_TOTAL_FELLOW_COUNT, 400, item(GACHA_KING_ROOM_BONUS)),
        quest(QUEST_KEY_B_TOTAL_DAMAGE_COUNT, 3000000, diamonds(1)),
        quest(QUEST_KEY_G_TARGET_FELLOW_GET, 1, tickets(1), CHARACTER_TYPE_NINJA),
        quest(QUEST_KEY_T_TOTAL_CHARACTER_ATK_LV_UP_COUNT, 50, tickets(1)),
        quest(QUEST_KEY_R_TOTAL_EQUIP_GET_IN_ONE_GAME, 70, tickets(1)),
        quest(QUEST_KEY_K_MAX_ITEM_GET_IN_ONE_TURN, 20, tickets(1))}),
    day(18, 3, 5, 4, diamonds(8), {
        quest(QUEST_KEY_C_MAX_DAMAGE_IN_ONE_TURN, 30000, item(GACHA_GET_FORTIFIED_SWORD)),
        quest(QUEST_KEY_H_MAX_TARGET_FELLOW_GET_IN_ONE_GAME, 10, tickets(1), CHARACTER_TYPE_WIZARD),
        quest(QUEST_KEY_I_TOTAL_WALK_COUNT, 1500, tickets(1)),
        quest(QUEST_KEY_M_TOTAL_KING_ADS_WATCH, 15, tickets(2)),
        quest(QUEST_KEY_Q_TOTAL_EQUIP_GET_COUNT, 200, tickets(1)),
        quest(QUEST_KEY_S_TOTAL_CHARACTER_LV_UP_COUNT, 500, diamonds(1))}),
    day(19, 4, 1, 2, diamonds(9), {
        quest(QUEST_KEY_E_TOTAL_FELLOW_COUNT, 500, diamonds(1)),
        quest(QUEST_KEY_L_TOTAL_ADS_WATCH, 60, tickets(2)),
        quest(QUEST_KEY_D_TOTAL_ATTACK_COUNT, 200, item(GACHA_GET_CRITICAL_DAMAGE_BOOK)),
        quest(QUEST_KEY_J_MAX_WALK_COUNT_IN_ONE_TURN, 21, tickets(1)),
        quest(QUEST_KEY_O_TOTAL_GACHA_TYPE_COUNT, 25, tickets(1)),
        quest(QUEST_KEY_U_TOTAL_ITEM_SWORD_GET_IN_ONE_PLAY, 500, tickets(1))}),
    day(20, 4, 2, 3, diamonds(9), {
        quest(QUEST_KEY_A_TOTAL_MONSTER_KILL_COUNT, 300, item(GACHA_UNLOCK_MONSTER_DEAD_BONUS)),
        quest(QUEST_KEY_V_TOTAL_MONEY_GETCOUNT, 1000000, diamonds(1)),
        quest(QUEST_KEY_R_TOTAL_EQUIP_GET_IN_ONE_GAME, 80, tickets(1)),
        quest(QUEST_KEY_F_CURRENT_FELLOW_COUNT, 100, diamonds(1)),
        quest(QUEST_KEY_K_MAX_ITEM_GET_IN_ONE_TURN, 23, tickets(1)),
        quest(QUEST_KEY_N_TOTAL_BUNNY_ADS_WATCH, 30, tickets(2))}),
    day(21, 4, 3, 4, diamonds(9), {
        quest(QUEST_KEY_I_TOTAL_WALK_COUNT, 2000, tickets(1)),
        quest(QUEST_KEY_B_TOTAL_DAMAGE_COUNT, 10000000, item(GACHA_GET_FORTIFIED_SWORD)),
        quest(QUEST_KEY_H_MAX_TARGET_FELLOW_GET_IN_ONE_GAME, 20, diamonds(1), CHARACTER_TYPE_WARRIOR),
        quest(QUEST_KEY_Q_TOTAL_EQUIP_GET_COUNT, 300, tickets(1)),
        quest(QUEST_KEY_W_MAX_MONEY_GETCOUNT_IN_ONE_TURN, 100000, tickets(1)),
        quest(QUEST_KEY_G_TARGET_FELLOW_GET, 1, tickets(1), CHARACTER_TYPE_PRIEST)}),
    day(22, 4, 4, 5, diamonds(9), {
        quest(QUEST_KEY_O_TOTAL_GACHA_TYPE_COUNT, 30, tickets(1)),
        quest(QUEST_KEY_C_MAX_DAMAGE_IN_ONE_TURN, 50000, diamonds(1)),
        quest(QUEST_KEY_S_TOTAL_CHARACTER_LV_UP_COUNT, 800, tickets(1)),
        quest(QUEST_KEY_J_MAX_WALK_COUNT_IN_ONE_TURN, 24, tickets(1)),
        quest(QUEST_KEY_L_TOTAL_ADS_WATCH, 80, tickets(2)),
        quest(QUEST_KEY_H_MAX_TARGET_FELLOW_GET_IN_ONE_GAME, 20, item(GACHA_BUNNY_ROOM_BONUS), CHARACTER_TYPE_KNIGHT)}),
    day(23, 4, 5, 5, diamonds(9), {
        quest(QUEST_KEY_R_TOTAL_EQUIP_GET_IN_ONE_GAME, 90, tickets(1)),
        quest(QUEST_KEY_T_TOTAL_CHARACTER_ATK_LV_UP_COUNT, 100, diamonds(1)),
        quest(QUEST_KEY_E_TOTAL_FELLOW_COUNT, 800, item(GACHA_KING_ROOM_BONUS)),
        quest(QUEST_KEY_G_TARGET_FELLOW_GET, 1, tickets(1), CHARACTER_TYPE_SAMURAI),
        quest(QUEST_KEY_M_TOTAL_KING_ADS_WATCH, 20, tickets(2)),
        quest(QUEST_KEY_D_TOTAL_ATTACK_COUNT, 500, tickets(1))}),
    day(24, 5, 1, 3, diamonds(10), {
        quest(QUEST_KEY_U_TOTAL_ITEM_SWORD_GET_IN_ONE_PLAY, 600, tickets(1)),
        quest(QUEST_KEY_I_TOTAL_WALK_COUNT, 3000, tickets(1)),
        quest(QUEST_KEY_N_TOTAL_BUNNY_ADS_WATCH, 50, tickets(2)),
        quest(QUEST_KEY_F_CURRENT_FELLOW_COUNT, 150, diamonds(1)),
        quest(QUEST_KEY_O_TOTAL_GACHA_TYPE_COUNT, 35, tickets(1)),
        quest(QUEST_KEY_A_TOTAL_MONSTER_KILL_COUNT, 500, item(GACHA_UNLOCK_MONSTER_DEAD_BONUS))}),
    day(25, 5, 2, 4, diamonds(10), {
        quest(QUEST_KEY_P_TOTAL_BOX_OPEN_COUNT, 700, diamonds(1)),
        quest(QUEST_KEY_V_TOTAL_MONEY_GETCOUNT, 5000000, item(GACHA_UNLOCK_COIN_FROG)),
        quest(QUEST_KEY_R_TOTAL_EQUIP_GET_IN_ONE_GAME, 100, tickets(1)),
        quest(QUEST_KEY_J_MAX_WALK_COUNT_IN_ONE_TURN, 27, tickets(1)),
        quest(QUEST_KEY_G_TARGET_FELLOW_GET, 1, tickets(1), CHARACTER_TYPE_WITCHER),
        quest(QUEST_KEY_B_TOTAL_DAMAGE_COUNT, 30000000, tickets(1))}),
    day(26, 5, 3, 5, diamonds(10), {
        quest(QUEST_KEY_C_MAX_DAMAGE_IN_ONE_TURN, 100000, item(GACHA_GET_FORTIFIED_SWORD)),
        quest(QUEST_KEY_Q_TOTAL_EQUIP_GET_COUNT, 500, tickets(1)),
        quest(QUEST_KEY_H_MAX_TARGET_FELLOW_GET_IN_ONE_GAME, 20, diamonds(1), CHARACTER_TYPE_WIZARD),
        quest(QUEST_KEY_K_MAX_ITEM_GET_IN_ONE_TURN, 25, tickets(1)),
        quest(QUEST_KEY_M_TOTAL_KING_ADS_WATCH, 30, tickets(2)),
        quest(QUEST_KEY_W_MAX_MONEY_GETCOUNT_IN_ONE_TURN, 150000, tickets(1))}),
    day(27, 5, 4, 6, diamonds(10), {
        quest(QUEST_KEY_N_TOTAL_BUNNY_ADS_WATCH, 50, tickets(2)),
        quest(QUEST_KEY_S_TOTAL_CHARACTER_LV_UP_COUNT, 1000, tickets(1)),
        quest(QUEST_KEY_D_TOTAL_ATTACK_COUNT, 800, item(GACHA_GET_CRITICAL_DAMAGE_BOOK)),
        quest(QUEST_KEY_E_TOTAL_FELLOW_COUNT, 1000, diamonds(1)),
        quest(QUEST_KEY_I_TOTAL_WALK_COUNT, 5000, tickets(1)),
        quest(QUEST_KEY_O_TOTAL_GACHA_TYPE_COUNT, 40, tickets(1))}),
    day(28, 5, 5, 6, diamonds(10), {
        quest(QUEST_KEY_F_CURRENT_FELLOW_COUNT, 200, tickets(1)),
        quest(QUEST_KEY_J_MAX_WALK_COUNT_IN_ONE_TURN, 30, tickets(1)),
        quest(QUEST_KEY_T_TOTAL_CHARACTER_ATK_LV_UP_COUNT, 200, tickets(1)),
        quest(QUEST_KEY_P_TOTAL_BOX_OPEN_COUNT, 1000, diamonds(1)),
        quest(QUEST_KEY_L_TOTAL_ADS_WATCH, 100, tickets(2)),
        quest(QUEST_KEY_A_TOTAL_MONSTER_KILL_COUNT, 1000, item(GACHA_UNLOCK_MONSTER_DEAD_BONUS))}),
};
// clang-format on

const std::vector<AchievementData> totalAchievement = numberLevels({
    {ACHIEVEMENT_SHOW_DEMON_STORY,
     {{"3", 10, bronze}, {"11", 10, bronze}, {"28", 15, silver}, {"47", 15, silver}, {"70", 20, gold}}},
    {ACHIEVEMENT_TOTAL_GET_FELLOW,
     {{"10", 2, bronze}, {"100", 5, bronze}, {"300", 10, silver}, {"500", 15, silver}, {"1000", 20, gold}}},
    {ACHIEVEMENT_MAX_FELLOW_GET_IN_ONE_GAME,
     {{"10", 2, bronze}, {"25", 3, bronze}, {"40", 4, silver}, {"70", 5, silver}, {"100", 10, gold}}},
    {ACHIEVEMENT_GET_SAME_FELLOW_IN_ONE_GAME, {{"3", 2, bronze}, {"7", 5, silver}, {"15", 10, gold}}},
    {ACHIEVEMENT_TOTAL_MONSTER_KILL,
     {{"10", 2, bronze}, {"50", 5, bronze}, {"500", 10, silver}, {"5000", 15, silver}, {"9999", 20, gold}}},
    {ACHIEVEMENT_TOTAL_BOSS_KILL,
     {{"5", 2, bronze}, {"10", 3, bronze}, {"15", 5, silver}, {"25", 10, silver}, {"50", 15, gold}}},
    {ACHIEVEMENT_TOTAL_WALK_COUNT,
     {{"100", 3, bronze}, {"500", 5, bronze}, {"1000", 10, silver}, {"5000", 15, silver}, {"10000", 20, gold}}},
    {ACHIEVEMENT_MAX_WALK_COUNT_IN_ONE_TURN, {{"15", 2, bronze}, {"20", 5, bronze}, {"30", 7, silver}}},
    {ACHIEVEMENT_MAX_CHAR_LEVEL, {{"10", 2, bronze}, {"50", 3, bronze}, {"500", 5, silver}, {"999", 10, gold}}},
    {ACHIEVEMENT_MAX_RANK,
     {{"5", 2, bronze}, {"10", 3, bronze}, {"15", 5, silver}, {"20", 7, silver}, {"30", 10, gold}}},
    {ACHIEVEMENT_TOAL_SKILL_GET, {{"10", 3, bronze}}},
    {ACHIEVEMENT_MAX_MONEY_GET,
     {{"1000000", 2, bronze},
      {"10000000000", 3, bronze},
      {"1000000000000000", 5, silver},
      {"10000000000000000000", 10, silver},
      {"100000000000000000000000", 12, gold}}},
    {ACHIEVEMENT_TOTAL_GACHA_TYPE_COUNT,
     {{"3", 2, bronze}, {"5", 3, bronze}, {"10", 4, bronze}, {"15", 5, silver}, {"25", 7, gold}}},
    {ACHIEVEMENT_TOTAL_EQUIP_TYPE_COUNT, {{"5", 2, bronze}, {"10", 3, bronze}, {"20", 4, silver}, {"25", 5, gold}}},
    {ACHIEVEMENT_MAX_SAME_EQUIP_GET_IN_ONE_GAME,
     {{"10", 2, bronze}, {"20", 3, bronze}, {"50", 4, silver}, {"100", 5, silver}, {"150", 10, gold}}},
    {ACHIEVEMENT_TOTAL_BUNNY_ADS_WATCH,
     {{"5", 2, bronze}, {"10", 3, bronze}, {"30", 5, bronze}, {"50", 7, silver}, {"100", 10, gold}}},
    {ACHIEVEMENT_TOTAL_KING_ADS_WATCH,
     {{"3", 2, bronze}, {"5", 3, bronze}, {"10", 5, bronze}, {"30", 7, silver}, {"50", 10, gold}}},
    {ACHIEVEMENT_TOTAL_BOX_OPEN_IN_BOX_ROOM,
     {{"20", 1, bronze}, {"50", 3, bronze}, {"100", 5, silver}, {"500", 10, silver}, {"999", 15, gold}}},
    {ACHIEVEMENT_TOTAL_SWORD_ITEM_GET,
     {{"10", 1, bronze}, {"100", 2, bronze}, {"500", 3, bronze}, {"2000", 5, silver}, {"5000", 10, gold}}},
    {ACHIEVEMENT_FIRST_CRITIAL, {{"1", 3, bronze}}},
    {ACHIEVEMENT_FIRST_MONSTER_IDLE_TO_ATTACK, {{"1", 2, bronze}}},
    {ACHIEVEMENT_FIRST_HIT_ITEM_TRAP_BIG, {{"1", 3, silver}}},
    {ACHIEVEMENT_FIRST_DAMAGE_BY_ITEM_TRAP_SMALL, {{"1", 2, bronze}}},
    {ACHIEVEMENT_FIRST_DAMAGE_BY_ITEM_HERO_TRAP, {{"1", 2, bronze}}},
    {ACHIEVEMENT_FIRST_HIT_ITEM_MOVE_STEP_DOWN, {{"1", 2, bronze}}},
    {ACHIEVEMENT_TOTAL_HIT_ITEM_POT, {{"100", 5, gold}}},
    {ACHIEVEMENT_FIRST_MOVE_STOP_BY_ITEM_MOVE_STOP, {{"1", 3, silver}}},
    {ACHIEVEMENT_GAME_REPLAY_TIME,
     {{"3", 2, bronze}, {"5", 3, bronze}, {"10", 5, bronze}, {"20", 10, silver}, {"50", 15, silver}, {"99", 20, gold}}},
});

// These follow a slightly different order from totalAchievement: here the move-stop key comes
// before the pot key, there the pot row comes first. Use the type of a level to find its key, not
// the index of its row. One string too many fails to compile, but one too few leaves a null
// pointer at the end. The spelling is part of each key, so correcting a word makes it a different
// key.
const std::array<const char*, ACHIEVEMENT_TYPE_TOTAL + 1> ACHIEVE_TYPE_KEY{
    "KEY_AC_SHOW_DEMON_STORY",
    "KEY_AC_TOTAL_GET_FELLOW",
    "KEY_AC_MAX_FELLOW_GET_IN_ONE_GAME",
    "KEY_AC_GET_SAME_FELLOW_IN_ONE_GAME",
    "KEY_AC_TOTAL_MONSTER_KILL",
    "KEY_AC_TOTAL_BOSS_KILL",
    "KEY_AC_TOTAL_WALK_COUNT",
    "KEY_AC_MAX_WALK_COUNT_IN_ONE_TURN",
    "KEY_AC_MAX_CHAR_LEVEL",
    "KEY_AC_MAX_RANK",
    "KEY_AC_TOAL_SKILL_TYPE_GET",
    "KEY_AC_MAX_MONEY_GET",
    "KEY_AC_TOTAL_GACHA_TYPE_COUNT",
    "KEY_AC_TOTAL_EQUIP_TYPE_COUNT",
    "KEY_AC_TOTAL_EQUIP_GET_IN_ONE_GAME",
    "KEY_AC_TOTAL_BUNNY_ADS_WATCH",
    "KEY_AC_TOTAL_KING_ADS_WATCH",
    "KEY_AC_TOTAL_BOX_OPEN_IN_BOX_ROOM",
    "KEY_AC_TOTAL_SWORD_ITEM_GET",
    "KEY_AC_FIRST_CRITIAL",
    "KEY_AC_FIRST_MONSTER_IDLE_TO_ATTACK",
    "KEY_AC_FIRST_HIT_ITEM_TRAP_BIG",
    "KEY_AC_FIRST_DAMAGE_BY_ITEM_TRAP_SMALL",
    "KEY_AC_FIRST_DAMAGE_BY_ITEM_HERO_TRAP",
    "KEY_AC_FIRST_HIT_ITEM_MOVE_STEP_DOWN",
    "KEY_AC_FIRST_MOVE_STOP_BY_ITEM_MOVE_STOP",
    "KEY_AC_TOTAL_HIT_ITEM_POT",
    "KEY_AC_GAME_REPLAY_TIME",
    "KEY_AC_TYPE_TOTAL",
};

// Entry 0 is zero because no rank comes before rank 0. Going from rank 0 to 1 takes 50, from 4 to
// 5 takes 1000, and from 29 to 30 takes 1300000. The extra entry compared with the reward table
// lets the highest rank itself be used as an index. A value left out would shift the later ones
// and leave a zero at the end.
const std::array<int, maxPlayerRank + 1> totalExpVaule{0,      50,     100,    300,    500,    1000,    1500,   2500,
                                                       3500,   5000,   7000,   9000,   12000,  15000,   20000,  25000,
                                                       30000,  40000,  50000,  70000,  90000,  130000,  180000, 230000,
                                                       280000, 350000, 450000, 550000, 700000, 1000000, 1300000};

// The first number in a row is the rank being reached, one more than the row's index. Row 0 is {1,
// 5, 0}: leaving rank 0 for rank 1 pays 5 diamonds and no tickets. Row 28 pays 20 diamonds and 55
// tickets for rank 29. Row 29, the step to rank 30, holds only zeros, so its rank field can't be
// used to tell which rank was reached.
const std::array<PLAYER_RANK_REWARD, maxPlayerRank> totalPlayerRank{
    {{1, 5, 0},    {2, 5, 1},    {3, 7, 0},    {4, 7, 2},    {5, 10, 0},   {6, 10, 3},   {7, 10, 5},   {8, 10, 6},
     {9, 12, 8},   {10, 12, 10}, {11, 12, 12}, {12, 12, 13}, {13, 15, 15}, {14, 15, 16}, {15, 15, 18}, {16, 15, 20},
     {17, 18, 24}, {18, 18, 25}, {19, 18, 28}, {20, 18, 30}, {21, 18, 33}, {22, 20, 35}, {23, 20, 36}, {24, 20, 38},
     {25, 20, 40}, {26, 20, 42}, {27, 20, 45}, {28, 20, 50}, {29, 20, 55}, {0, 0, 0}}};

}  // namespace dunmarrow
