/*
 * Holds a working copy of the quest calendar with its claim flags, and one counter per quest type,
 * or per type and class. Reports enter through the handleQuestUpdate overload that fits the type's
 * form, pass the game's counting switch and the tally, and are saved when tallyUp returns true.
 * Claims find a day in the calendar, mark it, store the flags and then hand out the reward. The
 * current day itself belongs to GameManager, so it is read and written there. The first
 * getInstance copies the table and loads the stored progress over it.
 */
#include "game/state/QuestManager.h"

#include "framework/Game.h"
#include "framework/ui/Ui.h"
#include "game/state/GameManager.h"
#include "game/state/goals/Rewards.h"
#include "game/state/goals/Tally.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

// Decides where a counter lives: Plain in the first slot of its counts_ row, PerClass across that
// row, Big in bigCounts_. It also selects which handleQuestUpdate overload has an effect.
enum class Form { Plain, Big, PerClass };

struct Counter {
    const char* key;
    Tally tally;
    Form form = Form::Plain;
};

// Indexed by QuestType, so the rows must follow the enum. A row without a form is Plain. The keys
// are names in existing saves and must keep their spelling.
constexpr std::array<Counter, QUEST_TYPE_TOTAL> counters{{
    {"QUEST_KEY_A_TOTAL_MONSTER_KILL_COUNT", Tally::Count},
    {"QUEST_KEY_B_TOTAL_DAMAGE_COUNT", Tally::Sum, Form::Big},
    {"QUEST_KEY_C_MAX_DAMAGE_IN_ONE_TURN", Tally::KeepLargest, Form::Big},
    {"QUEST_KEY_D_TOTAL_ATTACK_COUNT", Tally::Count},
    {"QUEST_KEY_E_TOTAL_FELLOW_COUNT", Tally::Count},
    {"QUEST_KEY_F_CURRENT_FELLOW_COUNT", Tally::KeepLargest},
    {"QUEST_KEY_G_TARGET_FELLOW_GET", Tally::Count, Form::PerClass},
    {"QUEST_KEY_H_MAX_TARGET_FELLOW_GET_IN_ONE_GAME", Tally::Count, Form::PerClass},
    {"QUEST_KEY_I_TOTAL_WALK_COUNT", Tally::Count},
    {"QUEST_KEY_J_MAX_WALK_COUNT_IN_ONE_TURN", Tally::KeepLargest},
    {"QUEST_KEY_K_MAX_ITEM_GET_IN_ONE_TURN", Tally::KeepLargest},
    {"QUEST_KEY_L_TOTAL_ADS_WATCH", Tally::Count},
    {"QUEST_KEY_M_TOTAL_KING_ADS_WATCH", Tally::Count},
    {"QUEST_KEY_N_TOTAL_BUNNY_ADS_WATCH", Tally::Count},
    {"QUEST_KEY_O_TOTAL_GACHA_TYPE_COUNT", Tally::KeepLargest},
    {"QUEST_KEY_P_TOTAL_BOX_OPEN_COUNT", Tally::Count},
    {"QUEST_KEY_Q_TOTAL_EQUIP_GET_COUNT", Tally::Count},
    {"QUEST_KEY_R_TOTAL_EQUIP_GET_IN_ONE_GAME", Tally::Count},
    {"QUEST_KEY_S_TOTAL_CHARACTER_LV_UP_COUNT", Tally::Count},
    {"QUEST_KEY_T_TOTAL_CHARACTER_ATK_LV_UP_COUNT", Tally::Count},
    {"QUEST_KEY_U_TOTAL_ITEM_SWORD_GET_IN_ONE_PLAY", Tally::Sum},
    {"QUEST_KEY_V_TOTAL_MONEY_GETCOUNT", Tally::Sum, Form::Big},
    {"QUEST_KEY_W_MAX_MONEY_GETCOUNT_IN_ONE_TURN", Tally::KeepLargest, Form::Big},
}};

// Shared by progress and target, so that both numbers of a quest read in the same form.
constexpr int shownUnits = 2;

bool hasForm(QuestType type, Form form) {
    return type >= 0 && type < QUEST_TYPE_TOTAL && counters[type].form == form;
}

bool countsAs(QuestType type, Form form) {
    // A report through an overload of the wrong form is dropped here: damage sent as a plain int
    // changes nothing.
    return hasForm(type, form) && GameManager::getInstance()->checkQuestAndAchievementCanSave();
}

/// The classes that have a counter of this type.
EnumRange<CharacterType> classesOf(QuestType type) {
    // The bound is exclusive, so types that do not tell classes apart are visited once, with
    // CHARACTER_TYPE_HERO. That single pass also serves the Big counters.
    return each(hasForm(type, Form::PerClass) ? CHARACTER_TYPE_TOTAL : CHARACTER_TYPE_WARRIOR);
}

std::string counterKey(QuestType type, CharacterType character) {
    const char* key = counters[type].key;
    // Only per-class types carry the class name in their key, which keeps the classes from
    // overwriting one another.
    return hasForm(type, Form::PerClass) ? stored::key(key, GAME_HERO_NAME_KEY[character]) : key;
}

/// Calls `visit(key, flag)` for every claim flag of the calendar.
void visitFlags(std::vector<DAY_QUEST>& calendar, const auto& visit) {
    // Flags are keyed by position in the calendar, not by area or group. Inserting or moving a day
    // would attach stored claims to other quests; adding at the end leaves them alone. In the
    // child key, the number after "group" is the child's index: the first child of the third entry
    // gets day 2, group 0.
    for (int position = 0; DAY_QUEST & day : calendar) {
        visit(stored::key("QUEST_PROGRESS_COMPLETE_KEY", position), day.done);
        for (int index = 0; QUEST & child : day.children) {
            visit(format("QUEST_CHILD_PROGRESS_COMPLETE_KEY_[day:%d group:%d]", position, index++), child.done);
        }
        ++position;
    }
}

}  // namespace

QuestManager* QuestManager::getInstance() {
    static QuestManager* instance = nullptr;
    if (!instance) {
        instance = new QuestManager;
        instance->init();
    }
    return instance;
}

void QuestManager::init() {
    // The copy must be in place before loading, because the flags are read by walking the
    // calendar.
    calendar_ = totalDayQuest;
    loadQuestData();
}

void QuestManager::loadQuestData() {
    loadRewardData();
    for (QuestType type : each(QUEST_TYPE_TOTAL)) {
        for (CharacterType character : classesOf(type)) {
            if (hasForm(type, Form::Big)) {
                bigCounts_[type] = stored::loadBig(counterKey(type, character));
            } else {
                counts_[type][character] = stored::loadCount(counterKey(type, character));
            }
        }
    }
    // Writes everything back, so keys that were absent from the store exist from now on.
    saveQuestData();
}

void QuestManager::saveQuestData() {
    saveRewardData();
    for (QuestType type : each(QUEST_TYPE_TOTAL)) {
        for (CharacterType character : classesOf(type)) {
            saveCounter(type, character);
        }
    }
}

void QuestManager::loadRewardData() {
    visitFlags(calendar_, [](const std::string& key, bool& done) { done = stored::loadFlag(key); });
}

void QuestManager::saveRewardData() {
    visitFlags(calendar_, [](const std::string& key, bool done) { stored::save(key, done); });
}

void QuestManager::saveCounter(QuestType type, CharacterType character) const {
    if (hasForm(type, Form::Big)) {
        stored::save(counterKey(type, character), bigCounts_[type]);
    } else {
        stored::save(counterKey(type, character), counts_[type][character]);
    }
}

void QuestManager::handleQuestUpdate(QuestType type, int value) {
    // The form is checked before the type serves as an index, and tallyUp runs last because it
    // changes the counter.
    if (countsAs(type, Form::Plain) && tallyUp(counters[type].tally, counts_[type].front(), value)) {
        saveCounter(type, CHARACTER_TYPE_HERO);
    }
}

void QuestManager::handleQuestUpdate(QuestType type, const TrillionNumber& value) {
    if (countsAs(type, Form::Big) && tallyUp(counters[type].tally, bigCounts_[type], value)) {
        saveCounter(type, CHARACTER_TYPE_HERO);
    }
}

void QuestManager::handleQuestUpdate(QuestType type, CharacterType character, int value) {
    if (countsAs(type, Form::PerClass) && tallyUp(counters[type].tally, counts_[type][character], value)) {
        saveCounter(type, character);
    }
}

bool QuestManager::checkAchiveTypeQuest(int target, QuestType type, CharacterType character) const {
    // Big types must branch off first, since getQuestData_int answers 0 for them and their target
    // would seem out of reach.
    return hasForm(type, Form::Big) ? bigCounts_[type] >= target : getQuestData_int(type, character) >= target;
}

int QuestManager::getQuestData_int(QuestType type, CharacterType character) const {
    if (hasForm(type, Form::PerClass)) return counts_[type][character];
    return hasForm(type, Form::Plain) ? counts_[type].front() : 0;
}

TrillionNumber QuestManager::getQuestData_TrillionNumber(QuestType type) const {
    return hasForm(type, Form::Big) ? bigCounts_[type] : 0;
}

void QuestManager::resetOnePlayQuest() {
    // These three count within one run, so they must start again from zero for the next. Assigning
    // an empty row clears the first type for all classes at once. The other types keep running
    // across runs.
    for (QuestType type : {QUEST_KEY_H_MAX_TARGET_FELLOW_GET_IN_ONE_GAME, QUEST_KEY_R_TOTAL_EQUIP_GET_IN_ONE_GAME,
                           QUEST_KEY_U_TOTAL_ITEM_SWORD_GET_IN_ONE_PLAY}) {
        counts_[type] = {};
    }
    saveQuestData();
}

std::string QuestManager::getQuestDataText(int, QuestType type, CharacterType character) const {
    if (hasForm(type, Form::Big)) return bigCounts_[type].toStringWithUnit(shownUnits);
    return std::to_string(getQuestData_int(type, character));
}

std::string QuestManager::questToTrillionNumberValue(QuestType type, int target) {
    return hasForm(type, Form::Big) ? TrillionNumber(target).toStringWithUnit(shownUnits) : std::to_string(target);
}

std::string QuestManager::getQuestText(QuestType type, int target, CharacterType character) {
    const std::string pattern = localized("QUEST_TYPE_TEXT", type);
    // The pattern receives text here but a number for plain types, so a type's form and its
    // localized pattern have to agree.
    if (hasForm(type, Form::Big)) return format(pattern, questToTrillionNumberValue(type, target));
    // The quest for a single recruit has no place for the target.
    if (hasForm(type, Form::PerClass)) return format(pattern, localized("CHARACTER_NAME_TEXT", character), target);
    return format(pattern, target);
}

std::string QuestManager::getRewardText(RewardType type, int amount) {
    return describeReward(type, amount);
}

std::vector<DAY_QUEST> QuestManager::getAreaQuest(int area) const {
    // Works on a copy: marking a quest done in the result changes neither the calendar nor the
    // store.
    std::vector<DAY_QUEST> days = calendar_;
    std::erase_if(days, [area](const DAY_QUEST& day) { return day.area != area; });
    return days;
}

DAY_QUEST QuestManager::getTargetDayQuset(int area, int index) const {
    // The index counts from 0 within the area and must be smaller than the area's number of days.
    return getAreaQuest(area)[index];
}

std::vector<DAY_QUEST> QuestManager::getDayQuest(int day) const {
    std::vector<DAY_QUEST> days = calendar_;
    // Keeps earlier days too: day 3 returns the entries of days 1, 2 and 3, claimed or not.
    std::erase_if(days, [day](const DAY_QUEST& quest) { return quest.day > day; });
    return days;
}

int QuestManager::getMyArea() const {
    // Finds the first entry whose day is not before today, which needs the calendar sorted by day.
    // On day 5, an entry for day 5 is chosen, or else the next later one. Past the last entry the
    // player stays in the last area.
    const auto current = std::ranges::lower_bound(calendar_, getMyDay(), {}, &DAY_QUEST::day);
    return current == calendar_.end() ? questAreaCount - 1 : current->area;
}

int QuestManager::getMyDay() const {
    return GameManager::getInstance()->getLoginDay();
}

void QuestManager::setDay(int day) {
    GameManager::getInstance()->saveLoginDay(day);
}

void QuestManager::dialyQuestUpdate() {
    // Moves one day per call, however long the player was away.
    addDay(1);
    stored::save("LOGIN_DATE_KEY", Game::getDateTxt(0));
}

DAY_QUEST* QuestManager::findDay(int area, int group) {
    const auto found =
        std::ranges::find_if(calendar_, [=](const DAY_QUEST& day) { return day.area == area && day.group == group; });
    // Points into calendar_, so a change made through it reaches the flags that saveRewardData
    // writes. It is null when no day matches both numbers.
    return found == calendar_.end() ? nullptr : &*found;
}

std::string QuestManager::claim(bool& done, RewardType type, int amount) {
    if (done) return {};
    // `done` has to refer to a flag inside calendar_, or the save below would miss it. Saving
    // before giving means an interruption cannot lead to a second payout. Neither counters nor
    // targets are looked at here.
    done = true;
    saveRewardData();
    return handleReward(type, amount);
}

std::string QuestManager::getChildReward(int area, int group, int child) {
    DAY_QUEST* day = findDay(area, group);
    if (!day) return {};
    // An unknown day returns no text above, but the child index is not checked and must exist.
    QUEST& quest = day->children[child];
    return claim(quest.done, quest.rewardType, quest.rewardAmount);
}

std::string QuestManager::getFinalReward(int area, int group) {
    DAY_QUEST* day = findDay(area, group);
    return day ? claim(day->done, day->rewardType, day->rewardAmount) : std::string();
}

std::string QuestManager::handleReward(RewardType type, int amount) {
    return grantReward(type, amount);
}

bool QuestManager::checkAllQuestAreClear() const {
    // Looks at the days' own flags, which getFinalReward sets; the children's flags have no say.
    // An empty calendar counts as clear.
    return std::ranges::all_of(calendar_, &DAY_QUEST::done);
}

void QuestManager::resetQuest() {
    restart(false);
}

void QuestManager::cheatCompleteAllQuest() {
    // Marks every day and child as claimed without handing out a reward, and the counters still
    // drop to zero.
    restart(true);
}

void QuestManager::restart(bool done) {
    // Changes flags in memory alone, so the save at the end is needed to make the restart last.
    // The login day is left as it is.
    visitFlags(calendar_, [done](const std::string&, bool& flag) { flag = done; });
    counts_ = {};
    bigCounts_.fill(0);
    saveQuestData();
}

}  // namespace dunmarrow
