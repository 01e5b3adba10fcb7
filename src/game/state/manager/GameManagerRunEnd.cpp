/*
 * Decides when a run is over, lets it continue, or settles it and sets up the next one. Settling
 * follows a fixed order: the result is computed from the run's party, equipment and stage, then
 * those are reset, and then the reward is paid out of the saved result. Giving up takes the same
 * path and also resets the progress that counts within one play.
 */
#include <algorithm>

#include "framework/Game.h"
#include "game/stage/rules/PanelManager.h"
#include "game/state/AchievementManager.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"
#include "game/state/QuestManager.h"
#include "game/state/SaveLoadManager.h"
#include "game/state/saving/Stored.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

constexpr int startingAtkItems = 5;
constexpr int heartsPerContinue = 3;
constexpr int respiteTurns = 1;

int toCount(double value) {
    // The cap comes before the cast, since converting a double too large for int is undefined
    // behaviour.
    return static_cast<int>(std::min<double>(value, stored::maxCount));
}

}  // namespace

bool GameManager::isGameOvered() {
    // While quests and achievements cannot be saved yet, the run is not reported as over, even at
    // 0 hearts.
    if (!checkQuestAndAchievementCanSave()) return false;
    if (hearts_ == 0) {
        gameOver_ = true;
        status_ = GAME_STATUS_GAME_OVER;
    }
    return gameOver_;
}

// Does not check for a remaining continue, so the caller has to do that first.
void GameManager::deductGameOverRebornCount() {
    --continues_;
    achievements_->handleAchieveUpdate(ACHIEVEMENT_GAME_REPLAY_TIME, 1);
}

void GameManager::continueRun() {
    status_ = GAME_STATUS_PLAYING;
    gameOver_ = false;
    deductGameOverRebornCount();
    addMonsterCD(respiteTurns);
    // addMonsterCD delays the monsters on the live board; the stored board needs the same delay,
    // or a resumed game would bring back the shorter countdowns.
    run_->rememberRespite(respiteTurns);
    addHeart(heartsPerContinue);
    run_->resetPlayerInGameOver();
    saves_->saveGameData();
}

void GameManager::stageEndHandle() {
    saves_->saveGameData();
    saves_->saveDataFellow();
}

// Must run while the party, equipment and stage of the finished run are still in place, since it
// reads them all. It also clears record_, so calling it twice would overwrite the result with an
// emptier one.
void GameManager::setGameOverResultExpData() {
    ResultData result{.isOpen = true,
                      .stage = getStageNum() < firstSpecialStage ? getStageNum() : 0,
                      .largestAttack = record_.largestAttack.toString(),
                      .monstersKilled = record_.kills,
                      .largestParty = record_.largestParty,
                      .currentParty = getCurrentFellowCount(),
                      .equipment = getSumAllEquipCount(),
                      .adventureBonus = getSkillValue(EXP_UP),
                      .kingDiamonds = static_cast<int>(getEquipValue(KINGS_DIAMOND_BONUS))};
    // With a largest party of 6, 10 kills and a current party of 2, deeds are 20. Five pieces of
    // equipment make the score 30, and stage 3 then pays 90 coins. Special stages count as stage 0
    // and pay none.
    const int deeds = result.largestParty + result.monstersKilled + 2 * result.currentParty;
    const int score = toCount((0.1 * result.equipment + 1) * deeds);
    result.experience = toCount((result.adventureBonus + 1) * static_cast<float>(score));
    result.coin = toCount(static_cast<double>(result.stage) * score);
    saves_->saveDataResult(result);

    record_ = {};
    // A consolation: the next run meets the bunny for certain.
    saves_->saveBunnyRoomPer(100);
}

void GameManager::gameOverResetBuff() {
    endRoomBonuses();
    setGameOverResultExpData();
    achievements_->handleAchieveUpdate(ACHIEVEMENT_GAME_REPLAY_TIME, 1);
    saves_->savePlayGameCount();
    resetForNextRun();

    const ResultData result = saves_->getResultData();
    // Coins are replaced by the reward, while diamonds are added to what the player owns.
    setCoin(result.coin);
    addDiamon(result.kingDiamonds);
    saves_->saveGameData();
    run_->resetCurrentHandle();
    Game::getInstance()->postLeaderboardScore(largestPartyLeaderboard, achievements_->getLargestFellowGetInOnGame());
}

void GameManager::resetForNextRun() {
    saves_->clearDataFellow();
    board_->addFellow(CHARACTER_TYPE_WARRIOR);
    board_->addFellow(CHARACTER_TYPE_KNIGHT);
    saves_->saveDataFellow();
    for (CharacterType type : each(CHARACTER_TYPE_TOTAL)) {
        setLevel(type, 1);
    }
    for (HeroEquip kind : each(EQUIP_TOTAL)) {
        setEquipCount(kind, 0);
    }
    board_->setShield(false);
    setTotalAtkItem(startingAtkItems);
    setTreasureKey(0);
    setHeart(startingHearts);
    setRouteStep(0);
    continues_ = continuesPerRun;
    stage_ = 0;
    gameOver_ = false;
}

void GameManager::giveUpHandle() {
    status_ = GAME_STATUS_GIVE_UP;
    gameOverResetBuff();
    // One-play progress goes last, because the leaderboard score above is still read from
    // achievements_.
    quests_->resetOnePlayQuest();
    achievements_->resetOnePlayAchieve();
}

}  // namespace dunmarrow
