/*
 * Picks a rarity, then an item of that rarity, grants it or tickets in its place, and describes
 * the result for display.
 */
#include "screens/menus/shop/GachaBox.h"

#include "framework/ui/Ui.h"
#include "game/state/GameManager.h"
#include "game/state/QuestManager.h"
#include "screens/menus/collection/ItemPictures.h"

namespace dunmarrow {
using namespace GameConstant;

GachaBox randomBox() {
    GameManager* game = GameManager::getInstance();
    const GameRarity rarity = game->getRandomRartiy(RARITY_OBJECT_GACHA);
    const std::vector<GACHA_DATA> candidates = GameManager::getRarityGachaList(rarity);
    // The box then keeps item -1, and neither a grant nor the quest's count takes place.
    if (candidates.empty()) return {};

    const HeroGacha item = randomPick(candidates).id;
    GachaBox box{gachaSpritePath(item), localized("totalGACHA", item, 0), item};
    if (game->addGacha(item)) {
        // Read after the item was added, so a count of 1 means the first.
        box.isNew = game->getGachaCount(item) == 1;
    } else {
        box.tickets = GameManager::getGachaToTicketNum(rarity);
        box.icon = ticketSpritePath(box.tickets);
        box.text = format("%s(x%d)", localized("UPGRADE_TICKET"), box.tickets);
        game->addUpgradeTicket(box.tickets);
    }
    QuestManager::getInstance()->handleQuestUpdate(QUEST_KEY_P_TOTAL_BOX_OPEN_COUNT, 1);
    return box;
}

}  // namespace dunmarrow
