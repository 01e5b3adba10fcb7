/*
 * Fills the localized pattern of one kind of equipment with its current figures from
 * `GameManager`. The default case needs the shop value alone, while the others add counts, tolls
 * or sums. Each case has to pass its figures in the order that the kind's pattern expects.
 */
#include "screens/menus/collection/EquipEffectText.h"

#include <cmath>

#include "framework/ui/Ui.h"
#include "game/state/GameManager.h"
#include "game/state/LogManager.h"

namespace dunmarrow {
using namespace GameConstant;

std::string equipEffectText(HeroEquip kind) {
    constexpr int formatColumn = 2;
    constexpr int tollPerWallet = 2;

    const GameManager& game = *GameManager::getInstance();
    const std::string pattern = localized("totalEquip", kind, formatColumn);
    const std::string value = game.getMyShopValue(kind, SHOP_TYPE_EQUIP);
    const int count = game.getEquipCount(kind);
    const float percent = game.getEquipValue(kind) * 100;
    // A bonus for each of something: the sum, how many there are, and what each one gives.
    const auto perEach = [&](int many, bool wholeSum = false) {
        // With a percent of 2.5 and 3 of something the sum is 7.5, which `wholeSum` cuts to 7. The
        // figure for each one stays 2.5.
        const float sum = percent * static_cast<float>(many);
        return format(pattern, LogManager::decimalString(wholeSum ? std::trunc(sum) : sum, 1), many,
                      LogManager::decimalString(percent, 1));
    };

    switch (kind) {
        case BANDITRY_MAP:
            return format(pattern, value, count * static_cast<int>(game.getGachaValue(GACHA_UNLOCK_BANDITRY_MAP)));
        case HAPPY_BOOTS: return format(pattern, game.getTotalWalkRoute(), value);
        case CURSE_WALLET: return format(pattern, value, tollPerWallet * count);
        case HERO_COURAGE: return perEach(game.getCurrentFellowCount());
        case EQUIP_MASTER: return perEach(game.getEquipCollectCount());
        // Without a bonus the fellow types count as 0, so the line does not name a number of them
        // that adds nothing.
        case POWER_OF_TEN_PEOPLE: return perEach(percent == 0 ? 0 : game.getEquipDifferentFellowType(), true);
        case FIGHTING_SPIRIT: return perEach(game.getContinueAtkCount());
        case DOUBLE_EDGED_SWORD:
            return format(pattern, static_cast<int>(percent), game.getEquipDoubleEdgedSwordDebuff());
        default: return format(pattern, value);
    }
}

}  // namespace dunmarrow
