/*
 * Settles what the item on a cell does, and carries it out as a separate step.
 * handleItemEffectList turns the cell's kind into a list of ITEM_BUFF results; the chance rolls,
 * the spending of the shield and the achievement counts happen there. handleBuff takes a single
 * result and, if it hits, lets applyEffect change coins, attack, steps, keys, hearts or the party.
 * Whether a trap hits is thus known before handleBuff runs, while whom it hurts is drawn only in
 * applyEffect.
 */
#include <algorithm>

#include "framework/ui/Ui.h"
#include "game/stage/board/Block.h"
#include "game/stage/board/BoardDepth.h"
#include "game/stage/figures/Fellow.h"
#include "game/stage/figures/Hero.h"
#include "game/stage/rules/Chance.h"
#include "game/stage/rules/PanelManager.h"
#include "game/stage/tutorial/TutorialData.h"
#include "game/state/AchievementManager.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

// Chances in percent, against a roll from 0 to 100.
constexpr int heroTrapChance = 100;
constexpr int smallTrapChance = 50;
// Rolled only once the small trap has hit. With fellows present, no avoid bonus and no shield, a
// fellow is struck in 0.5 * 0.5 = 25 percent of cases, the hero in another 25.
constexpr int smallTrapFellowChance = 50;
constexpr int moveEndChance = 80;
constexpr int grassFindChance = 20;

const std::vector potContents{BUFF_TYPE_MONEY_SMALL, BUFF_TYPE_MONEY_MEDIUM, BUFF_TYPE_MONEY_BIG, BUFF_TYPE_ATTACK,
                              BUFF_TYPE_COFFIN_RANDOM_FELLOW};
const std::vector grassContents{BUFF_TYPE_MONEY_SMALL,    BUFF_TYPE_MONEY_MEDIUM, BUFF_TYPE_MONEY_BIG,
                                BUFF_TYPE_ATTACK,         BUFF_TYPE_SHOE,         DEBUFF_TYPE_MONEY_SMALL,
                                DEBUFF_TYPE_MONEY_MEDIUM, DEBUFF_TYPE_MONEY_BIG,  DEBUFF_TYPE_ATTACK,
                                DEBUFF_TYPE_SHOE,         BUFF_TYPE_RANDOM_POT};

void countAchievement(AchievementType type) {
    AchievementManager::getInstance()->handleAchieveUpdate(type, 1);
}

}  // namespace

// ---- Deciding what an item does

std::vector<ITEM_BUFF> PanelManager::handleItemEffectList(int cell) {
    const BuffType kind = blocks_[cell]->getBuffType();
    // This kind gives an empty list and leaves the item image alone, since the return comes before
    // HideItemImage.
    if (kind == BUFF_TYPE_TOTAL) return {};

    blocks_[cell]->HideItemImage();
    switch (kind) {
        case BUFF_TYPE_RANDOM_POT: return breakPot();
        case BUFF_TYPE_WILD_GRASS: return searchGrass();
        // One pair of these shoes is enough to cancel the loss of steps; the kind is still
        // reported, with false as its second value.
        case DEBUFF_TYPE_SHOE: return {{kind, game_->getEquipCount(GRAVITY_COUNTER_SHOES) == 0}};
        case BUFF_TYPE_HERO_TRAP: return {springTrap(kind, heroTrapChance, ACHIEVEMENT_FIRST_DAMAGE_BY_ITEM_HERO_TRAP)};
        case BUFF_TYPE_TRAP_SMALL:
            return {springTrap(kind, smallTrapChance, ACHIEVEMENT_FIRST_DAMAGE_BY_ITEM_TRAP_SMALL)};
        case BUFF_TYPE_TRAP_BIG:
            // Counted before the shield is asked, so a blocked big trap counts too, unlike the
            // traps that go through springTrap. There is no avoid roll here either.
            countAchievement(ACHIEVEMENT_FIRST_HIT_ITEM_TRAP_BIG);
            return {{kind, !checkPreventDamage()}};
        case BUFF_TYPE_MOVE_END:
            countAchievement(ACHIEVEMENT_FIRST_MOVE_STOP_BY_ITEM_MOVE_STOP);
            // Only the roll decides. The shield is not asked, so it is not used up on a stop.
            return {{kind, rollTrap(moveEndChance)}};
        default: return {{kind}};
    }
}

std::vector<ITEM_BUFF> PanelManager::breakPot() {
    // The first draw is certain. The second is independent of it, so both may be the same kind,
    // and the list has one or two entries.
    std::vector<ITEM_BUFF> effects{{GameManager::getRandomItem(potContents)}};
    const float again = game_->getEquipValue(POT_AGAIN);
    // The equip value is a fraction: 0.25 becomes a chance of 25 percent. At 0 no roll is made.
    if (again != 0 && rollChance(again * 100)) effects.push_back({GameManager::getRandomItem(potContents)});
    countAchievement(ACHIEVEMENT_TOTAL_HIT_ITEM_POT);
    return effects;
}

std::vector<ITEM_BUFF> PanelManager::searchGrass() {
    // The grass itself comes first in the list and the find second. The sound below is played only
    // when nothing is found.
    if (rollChance(grassFindChance)) return {{BUFF_TYPE_WILD_GRASS}, {GameManager::getRandomItem(grassContents)}};
    playSound("wild_grass");
    return {{BUFF_TYPE_WILD_GRASS}};
}

// The roll comes before the shield, so a trap that misses does not use the shield up. firstHit is
// counted only when the trap is neither avoided nor blocked.
ITEM_BUFF PanelManager::springTrap(BuffType kind, int hitChance, AchievementType firstHit) {
    if (!rollTrap(hitChance)) return {.kind = kind, .avoided = true};
    if (checkPreventDamage()) return {.kind = kind, .takesEffect = false};
    countAchievement(firstHit);
    return {kind};
}

bool PanelManager::rollTrap(int hitChance) const {
    // The bonus is a fraction that scales the chance down: with 0.2, a chance of 50 becomes 40 and
    // one of 100 becomes 80.
    return rollChance((1 - game_->getGachaValue(GACHA_TRAP_AVOID_BONUS)) * static_cast<float>(hitChance));
}

// More than a query: a true result has spent the shield and one SHIELD_BOOK. Call it once per hit,
// and only when the hit would otherwise land.
bool PanelManager::checkPreventDamage() {
    if (!shield_) return false;
    run_->logChanges([this] {
        shield_ = false;
        game_->deductEquip(SHIELD_BOOK);
    });
    hero_->setLocalZOrder(depth::starring);
    return true;
}

// ---- Doing it

void PanelManager::handleBuff(ITEM_BUFF effect, Block* block) {
    // The block's tag serves as its cell number, which openCoffin needs.
    if (effect.hits()) run_->logChanges([&] { applyEffect(effect.kind, block->getTag()); });

    // Reached whether or not the effect hit. Once the game is over, every fellow plays its damage
    // animation and is set damaged when that has run its length.
    if (!game_->isGameOvered()) return;
    for (Fellow* fellow : fellows_) {
        fellow->run(after(fellow->playDamaged(), [fellow] { fellow->setDamaged(); }));
    }
}

void PanelManager::applyEffect(BuffType kind, int cell) {
    // Money kinds are dealt with by these two tests and then fall through to the default case.
    // Gain and loss use the same amount for a given kind.
    if (isCoinGain(kind)) game_->addCoinWithBuff(GameManager::getBagCoins(kind));
    if (isCoinLoss(kind)) game_->deductCoinWithBuff(GameManager::getBagCoins(kind), false);

    switch (kind) {
        case BUFF_TYPE_ATTACK: game_->addTotalAtkItem(1, true); break;
        case DEBUFF_TYPE_ATTACK: game_->deductTotalAtkItem(); break;
        case BUFF_TYPE_SHOE: game_->addRouteStep(1); break;
        case DEBUFF_TYPE_SHOE: game_->deductRouteStep(2); break;
        case BUFF_TYPE_TREASURE_KEY: game_->addTreasureKey(1); break;
        case BUFF_TYPE_HEART: game_->addHeart(1); break;
        case BUFF_TYPE_COFFIN_RANDOM_FELLOW: openCoffin(cell); break;
        case BUFF_TYPE_HERO_TRAP: hurtParty(true); break;
        // A fellow is hit only if the roll succeeds and there is one; with an empty list the hero
        // takes it.
        case BUFF_TYPE_TRAP_SMALL: hurtParty(!rollChance(smallTrapFellowChance) || fellows_.empty()); break;
        // The victim is drawn from the whole walking order, hero included, so each further fellow
        // lowers the hero's share.
        case BUFF_TYPE_TRAP_BIG: hurtParty(randomPick(walkOrder_).get() == hero_.get()); break;
        default: break;
    }
}

/// What costs the hero a heart costs a fellow its life.
void PanelManager::hurtParty(bool hitsHero) {
    if (hitsHero) {
        game_->deductHeart(1);
    } else {
        killRandomFellow(1);
    }
}

void PanelManager::openCoffin(int cell) {
    // In the tutorial nothing is drawn at random: the entry for this cell names the fellow, and a
    // cell without an entry yields none.
    if (!run_->checkInTutorial()) return createFellow(cell, drawFellowType(), true, true);

    for (const CurrentBlockData& scripted : totalTutorial[run_->getTutorial()].itemBlocks) {
        if (scripted.cell == cell) createFellow(cell, scripted.characterType, true, true);
    }
}

}  // namespace dunmarrow
