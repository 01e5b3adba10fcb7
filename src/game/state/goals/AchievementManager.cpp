/*
 * Keeps a progress counter for each achievement type and a claimed flag for each level, in memory
 * and in the store. Reports come in through handleAchieveUpdate, pass the game's counting switch
 * and the type's tally, and are saved at once when tallyUp returns true. Money is kept in a
 * TrillionNumber apart from the int counters. A claim takes the first unclaimed level of a row and
 * stores its flag before the reward is handed out. The first getInstance copies the achievement
 * table and then loads the store over it.
 */
#include "game/state/AchievementManager.h"

#include "game/state/GameManager.h"
#include "game/state/goals/Rewards.h"
#include "game/state/goals/Tally.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

struct Counter {
    const char* key;
    Tally tally;
};

// Indexed by AchievementType, so the rows must keep the order of the enum. The keys name values in
// existing saves: respelling one, however odd it looks, would leave its stored count behind. The
// tally decides how a report counts, not the key: the MAX_CHAR_LEVEL row counts reports.
constexpr std::array<Counter, ACHIEVEMENT_TYPE_TOTAL> counters{{
    {"ACHIEVEMENT_KEY_SHOW_DEMON_STORY", Tally::KeepLargest},
    {"ACHIEVEMENT_KEY_TOTAL_GET_FELLOW", Tally::Count},
    {"ACHIEVEMENT_KEY_MAX_FELLOW_GET_IN_ONE_GAME", Tally::KeepLargest},
    {"ACHIEVEMENT_KEY_GET_SAME_FELLOW_IN_ONE_GAME", Tally::KeepLargest},
    {"ACHIEVEMENT_KEY_TOTAL_MONSTER_KILL", Tally::Count},
    {"ACHIEVEMENT_KEY_TOTAL_BOSS_KILL", Tally::Count},
    {"ACHIEVEMENT_KEY_TOTAL_WALK_COUNT", Tally::Count},
    {"ACHIEVEMENT_KEY_MAX_WALK_COUNT_IN_ONE_GAME", Tally::KeepLargest},
    {"ACHIEVEMENT_KEY_MAX_CHAR_LEVEL", Tally::Count},
    {"ACHIEVEMENT_KEY_MAX_RANK", Tally::KeepLargest},
    {"ACHIEVEMENT_KEY_TOAL_SKILL_GET", Tally::KeepLargest},
    {"ACHIEVEMENT_KEY_MAX_MONEY_GET", Tally::KeepLargest},
    {"ACHIEVEMENT_KEY_TOTAL_GACHA_TYPE_COUNT", Tally::KeepLargest},
    {"ACHIEVEMENT_KEY_TOTAL_EQUIP_TYPE_COUNT", Tally::KeepLargest},
    {"ACHIEVEMENT_KEY_MAX_SAME_EQUIP_GET_IN_ONE_GAME", Tally::Count},
    {"ACHIEVEMENT_KEY_TOTAL_BUNNY_ADS_WATCH", Tally::Count},
    {"ACHIEVEMENT_KEY_TOTAL_KING_ADS_WATCH", Tally::Count},
    {"ACHIEVEMENT_KEY_TOTAL_BOX_OPEN_IN_BOX_ROOM", Tally::Count},
    {"ACHIEVEMENT_KEY_TOTAL_SWORD_ITEM_GET", Tally::Sum},
    {"ACHIEVEMENT_KEY_FIRST_CRITIAL", Tally::Count},
    {"ACHIEVEMENT_KEY_FIRST_MONSTER_IDLE_TO_ATTACK", Tally::Count},
    {"ACHIEVEMENT_KEY_FIRST_HIT_ITEM_TRAP_BIG", Tally::Count},
    {"ACHIEVEMENT_KEY_FIRST_DAMAGE_BY_ITEM_TRAP_SMALL", Tally::Count},
    {"ACHIEVEMENT_KEY_FIRST_DAMAGE_BY_ITEM_HERO_TRAP", Tally::Count},
    {"ACHIEVEMENT_KEY_FIRST_HIT_ITEM_MOVE_STEP_DOWN", Tally::Count},
    {"ACHIEVEMENT_KEY_FIRST_MOVE_STOP_BY_ITEM_MOVE_STOP", Tally::Count},
    {"ACHIEVEMENT_KEY_TOTAL_HIT_ITEM_POT", Tally::Count},
    {"ACHIEVEMENT_KEY_GAME_REPLAY_TIME", Tally::Count},
}};

bool hasIntCounter(AchievementType type) {
    // The range test comes first because callers index counters and counts_ with the type. Money
    // is left out since its value lives in mostMoney_.
    return type >= 0 && type < ACHIEVEMENT_TYPE_TOTAL && type != ACHIEVEMENT_MAX_MONEY_GET;
}

bool isCounting() {
    // Asked at every report. While it is off, reports are dropped rather than queued, but resets
    // and claims still go through.
    return GameManager::getInstance()->checkQuestAndAchievementCanSave();
}

/// Calls `visit(key, flag)` for the claim flag of every level.
void visitFlags(std::vector<AchievementData>& rows, const auto& visit) {
    for (AchievementData& row : rows) {
        for (Achievement& level : row.levels) {
            // The key is built from the level's id and type, not its position, so levels may be
            // reordered without losing claims, while a changed id loses them.
            visit(format("ACHIEVE_PROGRESS_COMPLETE_KEY_[%d]_%s", level.id, ACHIEVE_TYPE_KEY[level.type]),
                  level.claimed);
        }
    }
}

}  // namespace

AchievementManager* AchievementManager::getInstance() {
    static AchievementManager* instance = nullptr;
    if (!instance) {
        // Assigned before init runs, so a nested getInstance during loading gets this object
        // instead of creating another.
        instance = new AchievementManager;
        instance->init();
    }
    return instance;
}

void AchievementManager::init() {
    // Must come before loading, which walks rows_ to find the flags to read.
    rows_ = totalAchievement;
    loadAchieveData();
}

void AchievementManager::loadAchieveData() {
    loadRewardData();
    for (AchievementType type : each(ACHIEVEMENT_TYPE_TOTAL)) {
        if (hasIntCounter(type)) counts_[type] = stored::loadCount(counters[type].key);
    }
    mostMoney_ = stored::loadBig(counters[ACHIEVEMENT_MAX_MONEY_GET].key);
    saveAllAchieveData();
}

void AchievementManager::saveAllAchieveData() {
    saveRewardData();
    for (AchievementType type : each(ACHIEVEMENT_TYPE_TOTAL)) {
        saveCounter(type);
    }
}

void AchievementManager::loadRewardData() {
    visitFlags(rows_, [](const std::string& key, bool& claimed) { claimed = stored::loadFlag(key); });
}

void AchievementManager::saveRewardData() {
    visitFlags(rows_, [](const std::string& key, bool claimed) { stored::save(key, claimed); });
}

void AchievementManager::saveCounter(AchievementType type) const {
    if (hasIntCounter(type)) {
        stored::save(counters[type].key, counts_[type]);
    } else {
        stored::save(counters[type].key, mostMoney_);
    }
}

void AchievementManager::handleAchieveUpdate(AchievementType type, int value) {
    // The order matters: the type is checked before it is used as an index, and the switch before
    // tallyUp changes the counter. Money passed as an int ends here without effect.
    if (hasIntCounter(type) && isCounting() && tallyUp(counters[type].tally, counts_[type], value)) saveCounter(type);
}

void AchievementManager::handleAchieveUpdate(AchievementType type, const TrillionNumber& value) {
    if (type == ACHIEVEMENT_MAX_MONEY_GET && isCounting() && tallyUp(counters[type].tally, mostMoney_, value)) {
        saveCounter(type);
    }
}

int AchievementManager::getAchieveData_int(AchievementType type) const {
    return hasIntCounter(type) ? counts_[type] : 0;
}

TrillionNumber AchievementManager::getAchieveData_TrillionNumber(AchievementType type) const {
    return type == ACHIEVEMENT_MAX_MONEY_GET ? mostMoney_ : 0;
}

int AchievementManager::getLargestFellowGetInOnGame() const {
    return counts_[ACHIEVEMENT_MAX_FELLOW_GET_IN_ONE_GAME];
}

void AchievementManager::resetOnePlayAchieve() {
    // Reset and saved even while counting is off. The walk and party records are not in this list,
    // so they last across runs.
    for (AchievementType type : {ACHIEVEMENT_GET_SAME_FELLOW_IN_ONE_GAME, ACHIEVEMENT_MAX_SAME_EQUIP_GET_IN_ONE_GAME}) {
        counts_[type] = 0;
        saveCounter(type);
    }
}

int AchievementManager::getAchieveLevelNow(int row) const {
    const std::vector<Achievement>& levels = rows_[row].levels;
    // The search stops short of the last level, so a finished row yields its last level. With
    // three levels, claims of yes, yes, no give 2, and so do three claims. A row needs at least
    // one level.
    const auto current =
        std::find_if(levels.begin(), levels.end() - 1, [](const auto& level) { return !level.claimed; });
    return static_cast<int>(current - levels.begin());
}

bool AchievementManager::checkAchiveTypeAchievement(const Achievement& level) const {
    // Money levels are measured by bigTarget; their int target is not read.
    if (level.type == ACHIEVEMENT_MAX_MONEY_GET) return mostMoney_ >= TrillionNumber(level.bigTarget);
    return getAchieveData_int(level.type) >= level.target;
}

std::string AchievementManager::getReward(int row) {
    Achievement& level = rows_[row].levels[getAchieveLevelNow(row)];
    if (level.claimed) return {};
    // Stored before the reward is given, so an interruption in between cannot lead to a second
    // payout. Only the flag is looked at here, not the counter.
    level.claimed = true;
    saveRewardData();
    return handleReward(level.rewardType, level.rewardAmount);
}

std::string AchievementManager::handleReward(RewardType type, int amount) {
    return grantReward(type, amount);
}

std::string AchievementManager::getRewardText(RewardType type, int amount) {
    return type == REWARD_TYPE_GACHA ? std::string() : describeReward(type, amount);
}

void AchievementManager::cheatResetAchievement() {
    // Copying the table again puts the claimed flags back to its values; without the save below,
    // the old progress would return at the next start.
    rows_ = totalAchievement;
    counts_ = {};
    mostMoney_ = 0;
    saveAllAchieveData();
}

}  // namespace dunmarrow
