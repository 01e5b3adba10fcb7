/*
 * Brings fellows into the party and lets them fall. Each new fellow goes into both fellows_ and
 * walkOrder_, and the two refresh methods replace those lists as a whole. A death marks the fellow
 * and removes its figure after the animation, but takes it out of neither list, so code that walks
 * them can meet dead fellows until the next refresh.
 */
#include "framework/ui/Ui.h"
#include "game/stage/board/Block.h"
#include "game/stage/board/BoardDepth.h"
#include "game/stage/figures/Fellow.h"
#include "game/stage/figures/Hero.h"
#include "game/stage/figures/Monster.h"
#include "game/stage/rules/PanelManager.h"
#include "game/state/AchievementManager.h"
#include "game/state/GameManager.h"
#include "game/state/QuestManager.h"
#include "game/state/SaveLoadManager.h"

namespace dunmarrow {

using namespace GameConstant;

// ---- Joining

void PanelManager::createFellow(int cell, CharacterType type, bool joins, bool shown) {
    Fellow* fellow = makeFellow(cell, type);
    fellows_.insert(joins ? fellows_.begin() : fellows_.end(), fellow);
    // walkOrder_ must already have its first entry, or begin() + 1 is invalid. If it holds hero,
    // A, B, then a joining C gives hero, C, A, B; without joins it becomes hero, A, B, C.
    walkOrder_.insert(joins ? walkOrder_.begin() + 1 : walkOrder_.end(), fellow);
    // A fellow that does not join is left out of the recruit quests, but the unlock notices and
    // the largest class are still handled.
    if (joins) countRecruit(type);

    if (SaveLoadManager::getInstance()->checkFirstTimeUnlockCharacter(type)) {
        onPartyNotice_(SHOP_TYPE_PARTY);
        onFellowNotice_(type, true);
    }
    // The callback gets the address of a parameter, which is valid only during the call and must
    // not be kept.
    onCreateFellow_(fellow, &joins, shown);
    reportLargestClass();
}

// The quiet way in: the fellow starts hidden on the marked hero cell at the end of both lists,
// with no recruit count, no notices and no onCreateFellow_.
void PanelManager::addFellow(CharacterType type) {
    Fellow* fellow = makeFellow(markedHeroCell_, type);
    fellow->setVisible(false);
    fellows_.push_back(fellow);
    walkOrder_.push_back(fellow);
    reportLargestClass();
}

Fellow* PanelManager::makeFellow(int cell, CharacterType type) {
    Fellow* fellow = Fellow::create(cell, type);
    // Without a block for the cell, the fellow keeps the position it was created with.
    if (const Block* block = getPanelBlock(cell)) fellow->setPosition(block->getBlockPos());
    return fellow;
}

void PanelManager::countRecruit(CharacterType type) {
    quests_->handleQuestUpdate(QUEST_KEY_E_TOTAL_FELLOW_COUNT, 1);
    quests_->handleQuestUpdate(QUEST_KEY_G_TARGET_FELLOW_GET, type, 1);
    quests_->handleQuestUpdate(QUEST_KEY_H_MAX_TARGET_FELLOW_GET_IN_ONE_GAME, type, 1);
    AchievementManager::getInstance()->handleAchieveUpdate(ACHIEVEMENT_TOTAL_GET_FELLOW, 1);
    game_->addEquipPowerOfTenPeople(type);
}

void PanelManager::reportLargestClass() {
    // Passes the current largest count, not an increase of one as countRecruit does.
    AchievementManager::getInstance()->handleAchieveUpdate(ACHIEVEMENT_GET_SAME_FELLOW_IN_ONE_GAME,
                                                           game_->getSortMaxSameTypeFellowCount());
}

BlockEventType PanelManager::triggerBlockEvent(int cell) {
    Block* block = blocks_[cell];
    // Read before triggerEvent, so the caller learns what the cell held on arrival whatever the
    // trigger changes.
    const BlockEventType event = block->getBlockEventType();
    if (event == BLOCK_EVENT_TYPE_BUNNY_BONUS_FELLOW) {
        createFellow(cell, block->getFellowType(), true, true);
        game_->playItemSfx("coffin");
        game_->routeState().fellowsPause = true;
    }
    block->triggerEvent();
    return event;
}

// ---- The lists

void PanelManager::refreshFellowList(const std::vector<Fellow*>& fellows) {
    fellows_.assign(fellows.begin(), fellows.end());
}

void PanelManager::refreshCharacterList(const std::vector<Character*>& characters) {
    walkOrder_.assign(characters.begin(), characters.end());
}

// ---- Falling

void PanelManager::killRandomFellow(int attempts) {
    // Holds only the falls of the latest call, each as the cell and the index in fellows_.
    fallenFellows_.clear();
    for (; attempts > 0 && !fellows_.empty(); --attempts) {
        const int place = randomBelow(static_cast<int>(fellows_.size()));
        Fellow* victim = fellows_[place];
        // A draw that lands on a dead fellow still uses up an attempt, so attempts limits the
        // draws and is not a promised number of deaths.
        if (victim->isDead()) continue;
        fallenFellows_.push_back({victim->getLocation(), place});
        killFellow({victim});
    }
}

/// Of fellows who share a cell, only the first is crushed.
void PanelManager::monsterKillFellow(const Monster* monster) {
    std::vector<Fellow*> victims;
    for (const int cell : monster->getMyBlockList()) {
        if (Fellow* fellow = getFellowOnTopOfBlock(cell)) victims.push_back(fellow);
    }
    // Played once for the whole group, however many are crushed.
    if (!victims.empty()) playSound("fellow_die");
    killFellow(victims);
}

void PanelManager::killFellow(const std::vector<Fellow*>& victims) {
    for (Fellow* victim : victims) {
        victim->setLocalZOrder(depth::starring);
        victim->setDead();
        victim->run(sequence(delay(victim->playCharacterDead()), removeSelf()));
        // Called at once for each victim, while its death animation is still running.
        onFellowDead_();
    }
}

}  // namespace dunmarrow
