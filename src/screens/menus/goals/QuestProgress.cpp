/*
 * Works out how far quests and days have come from the quest manager's present counters and the
 * stored done flags, keeping no state of its own.
 */
#include "screens/menus/goals/QuestProgress.h"

#include <algorithm>

#include "game/state/QuestManager.h"

namespace dunmarrow {

bool isReached(const DAY_QUEST& day) {
    // The present day counts as reached: on day 3, day 3 is open and day 4 isn't.
    return day.day <= QuestManager::getInstance()->getMyDay();
}

bool isMet(const QUEST& quest) {
    return QuestManager::getInstance()->checkAchiveTypeQuest(quest.target, quest.type, quest.character);
}

int getQuestAchiveCount(const DAY_QUEST& day) {
    return static_cast<int>(std::ranges::count_if(day.children, [](const QUEST& q) { return q.done || isMet(q); }));
}

bool allQuestsAchieved(const DAY_QUEST& day) {
    return getQuestAchiveCount(day) == std::ssize(day.children);
}

// With two quests, both met and one claimed, the result is 1 for the quest plus 1 for an unopened
// box.
int countReadyRewards(const DAY_QUEST& day) {
    if (!isReached(day)) return 0;
    int ready = 0;
    bool boxReady = !day.done;
    for (const QUEST& quest : day.children) {
        const bool met = isMet(quest);
        ready += met && !quest.done;
        boxReady = boxReady && met;
    }
    return ready + boxReady;
}

}  // namespace dunmarrow
