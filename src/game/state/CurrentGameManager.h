/// Keeps the run in progress in the store, so that a game that was closed in the middle of a stage resumes there.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/state/RunSnapshot.h"
#include "game/state/UndoLog.h"

namespace dunmarrow {

class Block;
class Fellow;
class GameManager;
class Hero;
class Monster;

class CurrentGameManager {
public:
    static constexpr int boxSlots = 4;
    static constexpr int noBox = -1;
    static constexpr int tutorialSteps = 4;

    static CurrentGameManager* getInstance();
    CurrentGameManager* setup() { return this; }
    void init();

    // ---- Where the player is

    bool checkInTutorial() const { return inTutorial_; }
    bool checkInCurrentGame() const { return inGame_; }
    bool checkInGameOver() const { return inGameOver_; }
    bool checkInBoxRoom() const { return inBoxRoom_; }
    bool checkInFinalStory() const { return inFinalStory_; }
    int getGameStage() const { return stage_; }
    int getGameStageFloor() const { return floor_; }

    void rememberInCurrentGame();
    void rememberPlayerInGameOver();
    void resetPlayerInGameOver();
    /// Also forgets the box count and the text of the previous visit.
    void rememberPlayerInBoxRoom();
    void rememberPlayerInFinalStory();
    /// Empties the stored result. Leaving the tutorial also ends its run.
    void rememberPlayerInTutorial(bool inTutorial);
    void setTutorial(int step);
    int getTutorial() const { return tutorialStep_; }
    /// Ends the stored run.
    void resetCurrentHandle();

    void loadCurrentGameData();
    void saveCurrentGameData();
    void loadTutorialGameData();

    // ---- The stored board. The getters tell how the previous process left it; new snapshots go to the store alone.

    /// Also stores the run's counters and empties the undo log. Does nothing for the loading screen's board.
    void rememberCurrentStage(GameConstant::PanelType type, const std::vector<Block*>& blocks, Hero* hero,
                              const std::vector<Fellow*>& fellows, const std::vector<Monster*>& monsters);
    /// Stands a new fellow behind the hero on the stored board, which otherwise stays as it is.
    void rememberRecruit(GameConstant::CharacterType type);
    /// Makes the monsters of the stored board wait longer, and leaves the rest of it as it is.
    void rememberRespite(int turns);
    /// Reads the board, and drops it if a number in it is out of range.
    void loadCurrentStage();
    /// Gives up on a stored board that cannot be rebuilt: its stage starts afresh, with the collection as it is.
    void dropSnapshot();

    int getHeroLocation() const { return snapshot_.heroLocation; }
    int getCurrentMonsterSpawnCount() const { return snapshot_.monsterSpawnCount; }
    const std::vector<GameConstant::CharacterType>& getFellowDataList() const { return snapshot_.fellows; }
    const std::vector<CurrentMonsterData>& getMonsterDataList() const { return snapshot_.monsters; }
    const std::vector<CurrentBlockData>& getBlockDataList() const { return snapshot_.blocks; }
    std::vector<CurrentBlockData> getRoadBlockList() const;
    std::vector<CurrentBlockData> getBuffBlockList() const;
    std::vector<CurrentBlockData> getFellowBlockList() const;
    std::vector<CurrentBlockData> getKingBonusBlockList() const;

    void saveCurrentTurn();
    int loadCurrentTurn() const;
    void saveTurnPhase(TurnPhase phase, bool partyAttacked);
    TurnPhase loadTurnPhase() const;
    bool loadPartyAttacked() const;

    // ---- The undo log: whatever play does to a total between two snapshots belongs in it.

    void startRouteHanlde() { undoLog_.beginRoute(); }
    void updateRouteToAttackingMonster() { undoLog_.beginAttack(); }
    void completeRouteHanlde() { undoLog_.clear(); }
    /// Runs `change` and logs exactly what it did to the coins, attack items, steps, hearts, keys and the shield. It
    /// serves for items, a monster's blow, the wallet's toll and a monster's drops alike, and calls may nest.
    void logChanges(const std::function<void()>& change) { undoLog_.addEffectOf(change); }
    /// Logs an item that has just had its usual effect: a bag's coins, or one of anything else.
    void updateRoute(GameConstant::BuffType kind);
    void updateRoute(GameConstant::BuffType kind, int amount);
    void updateRoute(GameConstant::BuffType kind, const std::string& coins);
    /// GameManager::addMonsterKillCount calls this itself.
    void logMonsterKill(int remaining) { undoLog_.addKill(remaining); }
    /// GameManager::addEquipPowerOfTenPeople calls this itself.
    void logRecruit(GameConstant::CharacterType type) { undoLog_.addRecruit(type); }
    /// Takes the log back, before the stage is resumed.
    void loadRouteData() { undoLog_.undo(); }

    // ---- The box room

    void saveBoxRoomBoxCount(int count);
    /// noBox until this visit's room has been opened.
    int loadBoxRoomBoxCount() const;
    void saveOpenedBoxData(int slot, int contentId, bool isNew);
    /// The equipment that the box held, or noBox while it is closed.
    int loadOpenedBoxData(int slot) const;
    bool loadOpenedBoxIsNew(int slot) const;
    void saveRecentBoxText(const std::string& text);
    std::string loadRecentBoxText() const;

private:
    CurrentGameManager() = default;

    void amendStoredBoard(const std::function<void(RunSnapshot&)>& amend);
    std::vector<CurrentBlockData> blocksHolding(GameConstant::BlockEventType type) const;

    GameManager* game_ = nullptr;
    int tutorialStep_ = 0;
    bool inTutorial_ = false;
    bool inGame_ = false;
    bool inGameOver_ = false;
    bool inBoxRoom_ = false;
    bool inFinalStory_ = false;
    int stage_ = 0;
    int floor_ = 0;
    RunSnapshot snapshot_;
    UndoLog undoLog_;
};

}  // namespace dunmarrow
