/// What the result flow keeps in the store, so that it can go on after a restart.
#pragma once

#include <vector>

#include "game/state/GameConstant.h"

namespace dunmarrow::ResultProgress {

using GachaList = std::vector<GameConstant::HeroGacha>;

/// A stored step that is none counts as the first.
GameConstant::ResultFlow loadResultFlow();
void saveResultFlow(GameConstant::ResultFlow step);

/// The picks that this result has earned, or this while they have not been counted.
inline constexpr int picksNotCounted = -1;
int getMaxCanChooseGacha();
void saveMaxCanChooseGacha(int count);
int getAlreadyChooseGachaTime();
void saveAlreadyChooseGachaTime(int count);

/// Picks that cannot be read are left out.
GachaList loadSelectedGacha();
void saveSelectedGacha(const GachaList& picks);

inline constexpr int cardsOnOffer = 3;
/// The cards that lie on the table; empty when none has been drawn or none can be read.
GachaList loadOfferedGacha();
void saveOfferedGacha(const GachaList& cards);

/// Makes ready for the next result.
void reset();

}  // namespace dunmarrow::ResultProgress
