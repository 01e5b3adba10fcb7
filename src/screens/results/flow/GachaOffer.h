/// The three cards that a new rank lets the player choose from, and what each is worth.
#pragma once

#include <string>
#include <vector>

#include "game/state/GameConstant.h"

namespace dunmarrow {

/// A gacha item, or the upgrade tickets that stand in for it.
struct RewardData {
    GameConstant::RewardType type;
    GameConstant::HeroGacha id;
    int count;

    /// As a card shows it: tickets only in place of a fellow that is at its maximum.
    static RewardData asOffered(GameConstant::HeroGacha item);
    /// As it would be paid now: tickets in place of any item that is at its maximum.
    static RewardData asGranted(GameConstant::HeroGacha item);

    bool isTickets() const { return type == GameConstant::REWARD_TYPE_TICKET; }
    bool looksLike(const RewardData& other) const;
    std::string getIcon() const;
    std::string getName() const;
};

/// A common or uncommon item whose card looks like none of those drawn so far.
RewardData generateRandomGacha(const std::vector<RewardData>& drawn);
/// The cards on record; without a readable one, three new ones, which go on record.
std::vector<RewardData> dealGachaCards();

}  // namespace dunmarrow
