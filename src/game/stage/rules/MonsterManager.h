/// Knows which monsters the stage in progress allows, and how many of them are still to come on this floor.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "framework/numbers/TrillionNumber.h"
#include "game/state/GameConstant.h"

namespace dunmarrow {

class GameManager;

struct BOSS_DATA {
    int stage;
    std::string_view name;
    std::string_view picture;
    GameConstant::MonsterSizeType sizeType;
    bool isSnakeHead;  ///< Heads are every monster of their stage; other bosses wait on the final floor.
};

extern const std::array<BOSS_DATA, 20> totalBoss;

/// Null for a stage without a boss.
const BOSS_DATA* findBoss(int stageNumber);

class MonsterManager {
public:
    MonsterManager();
    MonsterManager* init() { return this; }

    // Monsters still to be beaten on this floor. The count lives in the store.
    void setMonsterRemainThisFloor(int count);
    int getMonsterRemainThisFloor() const;
    void deductMonsterRemainThisFloorCount();

    // Monsters that have yet to appear on this floor.
    void setMonsterSpawnCount(int count) { spawnCount_ = count; }
    void resetMonsterSpawn();
    void deductMonsterSpawn() { --spawnCount_; }
    bool checkHaveSpawnCount() const { return spawnCount_ > 0; }
    int getCurrentMonsterSpawnCount() const { return spawnCount_; }

    bool getmyIsBoss() const { return checkMyIsBoss_FromMap(); }
    bool checkMyIsBoss_FromMap() const;
    bool checkIsSnakeBoss() const;
    bool checkFinalFloor() const;
    std::string getMyBossImg_FromMap() const;
    GameConstant::MonsterSizeType getMyBossSizeType_FromMap() const;

    std::vector<GameConstant::MonsterType> getMyMonsterType_FromMap() const;
    std::vector<std::string> getMyMonsterPath_FromMap(GameConstant::MonsterType type) const;
    /// The picture folder of one of the map's colours, picked at random.
    std::string getMyMonsterColor_FromMap() const;

    static std::string monsterFrame(const std::string& colorFolder, const std::string& stem);
    static std::string bossFrame(std::string_view picture);
    static bool isKnownPicture(const std::string& frame);

    // A stock monster, for callers that have no stage.
    TrillionNumber getMonsterHP() const { return 30; }
    GameConstant::MonsterType getMonsterType() const { return GameConstant::SEA; }
    int getMonsterAttk() const { return 1; }

private:
    GameManager* game_;
    int spawnCount_ = 0;
};

}  // namespace dunmarrow
