/*
 * Describes, grants and stores the reward for a cleared floor. The type of a reward selects both
 * its text and its effect, so the switches in describe() and grant() have to agree.
 * StoredFloorReward writes a reward under four keys, one of which is a flag that says whether the
 * other three count; load() checks every value before it turns the numbers back into a reward.
 */
#include "game/stage/progress/FloorReward.h"

#include "framework/storage/DataManager.h"
#include "framework/ui/Ui.h"
#include "game/stage/figures/Hero.h"
#include "game/stage/rules/PanelManager.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

// Lies outside every range that load() accepts, so a missing or cleared value is refused.
constexpr int nothing = -1;

void recruit(CharacterType type) {
    PanelManager* board = PanelManager::getInstance();
    // The new fellow is created at the hero's own cell.
    board->createFellow(board->getMyHero()->getLocation(), type, true, false);
    CurrentGameManager::getInstance()->rememberRecruit(type);
}

}  // namespace

// Rows without a count use the default of 1. The coffin row also keeps the default character, the
// hero, which load() refuses for a coffin; a class has to be filled in before such a reward is
// stored.
const std::array<WaveClearBonusItem, 8> totalWaveClear{{
    {BUFF_TYPE_MONEY_SMALL},
    {BUFF_TYPE_MONEY_MEDIUM},
    {BUFF_TYPE_ATTACK, 1},
    {BUFF_TYPE_ATTACK, 2},
    {BUFF_TYPE_ATTACK, 3},
    {BUFF_TYPE_SHOE},
    {BUFF_TYPE_COFFIN_RANDOM_FELLOW},
    {BUFF_TYPE_HEART},
}};

std::string WaveClearBonusItem::describe() const {
    switch (type) {
        case BUFF_TYPE_MONEY_SMALL:
        case BUFF_TYPE_MONEY_MEDIUM: {
            // Starts from the same bag value as grant(), so the text and the payment share their
            // base.
            const TrillionNumber coins = GameManager::getInstance()->calAddCoint(GameManager::getBagCoins(type));
            return format(localized("ITEM_REWARD_GOLD"), coins.toStringWithUnit(2));
        }
        case BUFF_TYPE_COFFIN_RANDOM_FELLOW:
            return format(localized("ITEM_REWARD_FELLOW"), localized("CHARACTER_NAME_TEXT", character));
        case BUFF_TYPE_HEART: return localized("ITEM_REWARD_HEART");
        default: {
            const std::string name = localized("ITEM_NAME_TEXT", type, 0);
            // A count of 2 gives the name followed by "x2"; a single item is told by its name
            // alone.
            return format(localized("ITEM_REWARD"), count > 1 ? format("%s x%d", name, count) : name);
        }
    }
}

void WaveClearBonusItem::grant() const {
    GameManager* game = GameManager::getInstance();
    switch (type) {
        case BUFF_TYPE_MONEY_SMALL:
        case BUFF_TYPE_MONEY_MEDIUM: game->addCoinWithBuff(GameManager::getBagCoins(type)); break;
        case BUFF_TYPE_ATTACK: game->addTotalAtkItem(count, true); break;
        case BUFF_TYPE_SHOE: game->addRouteStep(1); break;
        case BUFF_TYPE_COFFIN_RANDOM_FELLOW: recruit(character); break;
        case BUFF_TYPE_HEART: game->addHeart(1); break;
        // Types without a case of their own grant nothing.
        default: break;
    }
}

bool StoredFloorReward::isPending() const {
    // A key that was never written reads as not pending.
    return DataManager::getInstance()->loadData(pendingKey, false);
}

std::optional<WaveClearBonusItem> StoredFloorReward::load() const {
    if (!isPending()) return {};
    DataManager* data = DataManager::getInstance();
    const int type = data->loadData(typeKey, nothing);
    const int count = data->loadData(countKey, nothing);
    const int character = data->loadData(characterKey, nothing);

    const auto within = [](int value, int first, int end) { return value >= first && value < end; };
    // A coffin must hold a fellow, so the hero is valid only for the other rewards, where the
    // character has no effect.
    const int firstClass = type == BUFF_TYPE_COFFIN_RANDOM_FELLOW ? CHARACTER_TYPE_WARRIOR : CHARACTER_TYPE_HERO;
    // The upper ends are excluded: the highest count accepted is maxAtkItems - 1. The checks come
    // before the casts, so no number outside the enums gets through.
    if (!within(type, 0, BUFF_TYPE_TOTAL) || !within(count, 1, GameManager::maxAtkItems) ||
        !within(character, firstClass, CHARACTER_TYPE_TOTAL)) {
        return {};
    }
    return WaveClearBonusItem{static_cast<BuffType>(type), count, static_cast<CharacterType>(character)};
}

void StoredFloorReward::save(const WaveClearBonusItem& reward) const {
    DataManager* data = DataManager::getInstance();
    data->saveData(typeKey, static_cast<int>(reward.type));
    data->saveData(countKey, reward.count);
    data->saveData(characterKey, static_cast<int>(reward.character));
    // Written last, so that a first save broken off halfway leaves no reward pending with
    // incomplete values.
    data->saveData(pendingKey, true);
}

void StoredFloorReward::clear() const {
    DataManager* data = DataManager::getInstance();
    // Lowered first, for the same reason: from here on the values below are no longer read.
    data->saveData(pendingKey, false);
    for (const char* key : {typeKey, countKey, characterKey})
        data->saveData(key, nothing);
}

}  // namespace dunmarrow
