/*
 * Pays one reward into the game state, saves the game and words what was paid.
 */
#include "game/state/goals/Rewards.h"

#include "framework/ui/Ui.h"
#include "game/state/GameManager.h"
#include "game/state/SaveLoadManager.h"

namespace dunmarrow {

using namespace GameConstant;

std::string grantReward(RewardType type, int amount) {
    GameManager& game = *GameManager::getInstance();
    // For a gacha reward `amount` is the index of the item, not a quantity. When addGacha refuses
    // it, the call starts over as a ticket reward, so a rare item pays 4 tickets. That second call
    // cannot branch here again, and it does the saving and the wording.
    if (type == REWARD_TYPE_GACHA && !game.addGacha(static_cast<HeroGacha>(amount))) {
        return grantReward(REWARD_TYPE_TICKET, GameManager::getGachaToTicketNum(totalGacha[amount].rarity));
    }
    if (type == REWARD_TYPE_DIAMOND) game.addDiamon(amount);
    if (type == REWARD_TYPE_TICKET) {
        game.addUpgradeTicket(amount);
        game.announceTickets();
    }
    SaveLoadManager::getInstance()->saveGameData();
    return describeReward(type, amount);
}

std::string describeReward(RewardType type, int amount) {
    switch (type) {
        case REWARD_TYPE_DIAMOND:
        case REWARD_TYPE_TICKET: return format(localized("QUEST_REWARD_TYPE", type), amount);
        case REWARD_TYPE_GACHA: return format(localized("QUEST_REWARD_TYPE", type), localized("totalGACHA", amount, 0));
        default: return {};
    }
}

}  // namespace dunmarrow
