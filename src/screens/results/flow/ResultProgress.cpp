/*
 * Keeps the state of the result flow in the key-value store: the step reached, the picks earned,
 * the picks made and the cards on the table. A list takes one key per slot, holding the item's
 * name from USER_GACHA_NAME_KEY. How many slots to read comes from another key: the count of picks
 * made, or the flag that says whether there are cards.
 */
#include "screens/results/flow/ResultProgress.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "framework/storage/DataManager.h"
#include "game/state/EnumRange.h"
#include "game/state/tables/CollectionTables.h"
#include "game/state/tables/GoalTables.h"

namespace dunmarrow::ResultProgress {

using namespace GameConstant;

namespace {

constexpr const char* stepKey = "RESULT_FLOW_KEY";
constexpr const char* picksEarnedKey = "RESULT_GACHA_MAX_CHOOSE_KEY";
constexpr const char* picksMadeKey = "RESULT_GACHA_ALREADY_CHOOSE_KEY";
constexpr const char* pickListKey = "RESULT_ALREADY_GET_GACHA_KEY";
constexpr const char* hasCardsKey = "RESULT_HAVE_THREE_RANDOM_GACHA_RECORD_KEY";
constexpr const char* cardListKey = "RESULT_RANDOM_TRHEE_GACHA_KEY";

template <class T>
T load(const std::string& key, const T& fallback) {
    return DataManager::getInstance()->loadData(key, fallback);
}

template <class T>
void save(const std::string& key, const T& value) {
    DataManager::getInstance()->saveData(key, value);
}

std::string slotKey(const char* listKey, int slot) {
    return engine::format("%s_[%d]", listKey, slot);
}

// A name that matches no item adds nothing, so the list can be shorter than `length`, and later
// items move up.
GachaList loadList(const char* listKey, int length) {
    GachaList list;
    for (int slot = 0; slot < length; ++slot) {
        const auto name = load<std::string>(slotKey(listKey, slot), {});
        for (HeroGacha item : each(GACHA_TOTAL)) {
            if (name == USER_GACHA_NAME_KEY[item]) list.push_back(item);
        }
    }
    return list;
}

void saveList(const char* listKey, const GachaList& list) {
    int slot = 0;
    for (HeroGacha item : list)
        save<std::string>(slotKey(listKey, slot++), USER_GACHA_NAME_KEY[item]);
}

}  // namespace

ResultFlow loadResultFlow() {
    const int step = load(stepKey, 0);
    return step >= 0 && step <= RESULT_FLOW_MONEY ? static_cast<ResultFlow>(step) : RESULT_FLOW_COUNT_UP;
}

void saveResultFlow(ResultFlow step) {
    save<int>(stepKey, step);
}

int getMaxCanChooseGacha() {
    return load(picksEarnedKey, picksNotCounted);
}

void saveMaxCanChooseGacha(int count) {
    save(picksEarnedKey, count);
}

int getAlreadyChooseGachaTime() {
    // This bounds the slots that loadSelectedGacha reads, whatever number is stored.
    return std::clamp(load(picksMadeKey, 0), 0, maxPlayerRank);
}

void saveAlreadyChooseGachaTime(int count) {
    save(picksMadeKey, count);
}

GachaList loadSelectedGacha() {
    return loadList(pickListKey, getAlreadyChooseGachaTime());
}

void saveSelectedGacha(const GachaList& picks) {
    saveList(pickListKey, picks);
    saveAlreadyChooseGachaTime(static_cast<int>(picks.size()));
}

GachaList loadOfferedGacha() {
    return load(hasCardsKey, false) ? loadList(cardListKey, cardsOnOffer) : GachaList{};
}

void saveOfferedGacha(const GachaList& cards) {
    save(hasCardsKey, !cards.empty());
    GachaList slots = cards;
    // Every save writes all three slots: a single card goes to slot 0, and slots 1 and 2 lose what
    // an earlier draw left there.
    slots.resize(cardsOnOffer, GACHA_TOTAL);
    saveList(cardListKey, slots);
}

void reset() {
    saveMaxCanChooseGacha(picksNotCounted);
    // The names stay in their slots, but with a count of 0 loadSelectedGacha reads none of them.
    saveAlreadyChooseGachaTime(0);
    saveResultFlow(RESULT_FLOW_COUNT_UP);
}

}  // namespace dunmarrow::ResultProgress
