/// How far a day of the quest calendar has come.
#pragma once

#include "game/state/tables/GoalTables.h"

namespace dunmarrow {

bool isReached(const DAY_QUEST& day);
bool isMet(const QUEST& quest);
/// The day's quests that are met, or were claimed before their counter fell again.
int getQuestAchiveCount(const DAY_QUEST& day);
bool allQuestsAchieved(const DAY_QUEST& day);
/// Whether the day's box is drawn open.
inline bool isEmptied(const DAY_QUEST& day) {
    return day.done && allQuestsAchieved(day);
}
/// The rewards that light a badge: the unclaimed quests that are met, and the box once all are met.
int countReadyRewards(const DAY_QUEST& day);

}  // namespace dunmarrow
