/// The summary of the last run, kept until the result screens have shown it.
#pragma once

#include <string>

namespace dunmarrow {

struct ResultData {
    bool isOpen = false;              ///< A result is waiting.
    int stage = 0;                    ///< The stage number; 0 on a special map.
    std::string largestAttack = "0";  ///< Decimal digits.
    int monstersKilled = 0;
    int largestParty = 0;
    int currentParty = 0;
    int equipment = 0;
    float adventureBonus = 0;
    int experience = 0;
    int coin = 0;
    int kingDiamonds = 0;
};

}  // namespace dunmarrow
