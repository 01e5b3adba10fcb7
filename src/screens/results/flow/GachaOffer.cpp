/*
 * Deals the cards of an offer and works out what a card is as shown and as given. dealGachaCards()
 * takes up a saved offer or draws a new one card by card through generateRandomGacha(), which
 * leaves out lookalikes of those already drawn.
 */
#include "screens/results/flow/GachaOffer.h"

#include <algorithm>

#include "framework/ui/Ui.h"
#include "game/state/GameManager.h"
#include "screens/menus/collection/ItemPictures.h"
#include "screens/results/flow/ResultProgress.h"

namespace dunmarrow {

using namespace GameConstant;

RewardData RewardData::asOffered(HeroGacha item) {
    // Relies on the enum's order: ids up to this one are fellows. A fellow at maximum level is
    // offered as tickets already, while any other item turns into tickets only when granted.
    const bool isFellow = item <= GACHA_HOLY_KNIGHT;
    return isFellow ? asGranted(item) : RewardData{REWARD_TYPE_GACHA, item, 1};
}

RewardData RewardData::asGranted(HeroGacha item) {
    if (!GameManager::getInstance()->checkGachaIsMaxLevel(item)) return {REWARD_TYPE_GACHA, item, 1};
    return {REWARD_TYPE_TICKET, item, GameManager::getGachaToTicketNum(totalGacha[item].rarity)};
}

bool RewardData::looksLike(const RewardData& other) const {
    // Tickets are alike by number, so two maxed fellows worth the same count as one card.
    return type == other.type && (isTickets() ? count == other.count : id == other.id);
}

std::string RewardData::getIcon() const {
    return isTickets() ? ticketSpritePath(count) : gachaSpritePath(id);
}

std::string RewardData::getName() const {
    return isTickets() ? format("%s(x%d)", localized("UPGRADE_TICKET"), count) : localized("totalGACHA", id, 0);
}

RewardData generateRandomGacha(const std::vector<RewardData>& drawn) {
    std::vector<RewardData> pool;
    for (GameRarity rarity : {RARITY_COMMON, RARITY_UNCOMMON}) {
        for (const GACHA_DATA& item : GameManager::getRarityGachaList(rarity)) {
            const RewardData card = RewardData::asOffered(item.id);
            const auto repeats = [&](const RewardData& earlier) { return card.looksLike(earlier); };
            if (std::none_of(drawn.begin(), drawn.end(), repeats)) pool.push_back(card);
        }
    }
    // Needs at least one card left that looks like none of those drawn.
    return randomPick(pool);
}

std::vector<RewardData> dealGachaCards() {
    std::vector<RewardData> cards;
    ResultProgress::GachaList items = ResultProgress::loadOfferedGacha();
    for (HeroGacha item : items)
        cards.push_back(RewardData::asOffered(item));
    if (!cards.empty()) return cards;

    while (cards.size() < ResultProgress::cardsOnOffer) {
        cards.push_back(generateRandomGacha(cards));
        // A ticket card keeps its item's id, so saving the ids is enough to build the cards again.
        items.push_back(cards.back().id);
    }
    ResultProgress::saveOfferedGacha(items);
    return cards;
}

}  // namespace dunmarrow
