/*
 * Answers what the current stage has in store, by looking up the game's stage number and map in
 * fixed tables of bosses, monster types and pictures. The number of monsters left on the floor is
 * kept in DataManager under one key and read afresh each time, while the spawn count is a plain
 * member. Picture names are put together by monsterFrame and bossFrame, and isKnownPicture uses
 * the same two to test a name.
 */
#include "game/stage/rules/MonsterManager.h"

#include <algorithm>

#include "framework/Prelude.h"
#include "framework/storage/DataManager.h"
#include "game/state/GameManager.h"

namespace dunmarrow {

using namespace GameConstant;

// A row that ends in true is a snake's head, and its stage comes directly before that of another
// boss: 20 before 21, 36 before 37, 77 before 78.
const std::array<BOSS_DATA, 20> totalBoss{{
    {3, "DARGON", "boss_01.png", MONSTER_SIZE_TYPE_BOSS, false},
    {7, "CYCLOPS", "boss_03.png", MONSTER_SIZE_TYPE_BOSS, false},
    {11, "CHIMERA", "boss_04.png", MONSTER_SIZE_TYPE_BOSS, false},
    {16, "WORM", "boss_02.png", MONSTER_SIZE_TYPE_BOSS, false},
    {20, "SNAKE", "boss_05_00.png", MONSTER_SIZE_TYPE_SMALL_BOSS_VERTICAL, true},
    {21, "EIGHT_HEAD_SNAKE", "boss_05.png", MONSTER_SIZE_TYPE_BOSS, false},
    {24, "SAHAHIN", "boss_13.png", MONSTER_SIZE_TYPE_BOSS, false},
    {28, "DARK_WORM", "boss_09.png", MONSTER_SIZE_TYPE_BOSS, false},
    {32, "OGRE", "boss_10.png", MONSTER_SIZE_TYPE_BOSS, false},
    {36, "WATER_SNAKE_HEAD", "boss_15_00.png", MONSTER_SIZE_TYPE_SMALL_BOSS_VERTICAL, true},
    {37, "KRAKEN", "boss_15.png", MONSTER_SIZE_TYPE_BOSS, false},
    {43, "CENTAURUS", "boss_06.png", MONSTER_SIZE_TYPE_BOSS, false},
    {47, "YETI", "boss_14.png", MONSTER_SIZE_TYPE_BOSS, false},
    {52, "FENRIR", "boss_11.png", MONSTER_SIZE_TYPE_BOSS, false},
    {59, "RABBIT", "boss_07.png", MONSTER_SIZE_TYPE_BOSS, false},
    {64, "DEATH_DARGON", "boss_08.png", MONSTER_SIZE_TYPE_BOSS, false},
    {70, "DEATH_KNIGHT", "boss_16.png", MONSTER_SIZE_TYPE_BOSS, false},
    {77, "DARK_SNAKE_HEAD", "boss_12_00.png", MONSTER_SIZE_TYPE_SMALL_BOSS_VERTICAL, true},
    {78, "DARK_EIGHT_HEADS", "boss_12.png", MONSTER_SIZE_TYPE_BOSS, false},
    {81, "REAPER", "boss_17.png", MONSTER_SIZE_TYPE_BOSS, false},
}};

namespace {

const std::array<std::vector<MonsterType>, 10> GetMonsterTypeByFeild{{
    {PLANT, DEVIL, OTHER},
    {HUMAN, PLANT, BEAST, DEVIL},
    {GHOST, FLYER, DEVIL, OTHER},
    {GHOST, BEAST, FLYER, DEVIL, OTHER},
    {HUMAN, SEA, FLYER, STONE},
    {BEAST, FLYER, DEVIL, OTHER},
    {HUMAN, BEAST, FLYER, DEVIL},
    {SEA, GHOST, BEAST, FLYER, OTHER},
    {PLANT, SEA, BEAST, FLYER},
    {HUMAN, PLANT, GHOST, BEAST, FLYER, STONE, DEVIL, OTHER},
}};

/// A stem's first letter is the monster's size: small or medium.
const std::array<std::vector<std::string>, MonsterType::TOTAL> GetMonsterImgPathByType{{
    {"s_05", "m_17", "m_10"},                          // human
    {"m_31", "m_27", "m_24", "m_15", "m_11", "m_00"},  // plant
    {"s_01", "m_32", "m_19", "m_14", "m_08", "m_02"},  // sea
    {"m_26", "m_25", "m_22", "m_09", "m_01"},          // ghost
    {"s_02", "m_29", "m_28", "m_18", "m_16", "m_07"},  // beast
    {"s_04", "m_30", "m_23", "m_06"},                  // flyer
    {"s_04", "m_13", "m_12", "m_05", "m_04"},          // stone
    {"s_07", "s_00"},                                  // devil
    {"s_03", "m_21", "m_03"},                          // other
    {"01", "03", "04", "02", "05_00", "05", "13"},     // boss
}};

constexpr std::array colorFolders{"a", "b", "c"};
constexpr const char* remainingKey = "CURRENT_MONSTER_REMAIN";

}  // namespace

// Null for a stage without a boss. Otherwise the result points into the constant table, so it
// stays valid and nobody has to free it.
const BOSS_DATA* findBoss(int stageNumber) {
    const auto boss = std::ranges::find(totalBoss, stageNumber, &BOSS_DATA::stage);
    return boss == totalBoss.end() ? nullptr : &*boss;
}

MonsterManager::MonsterManager() : game_(GameManager::getInstance()) {}

void MonsterManager::setMonsterRemainThisFloor(int count) {
    DataManager::getInstance()->saveData(remainingKey, count);
}

int MonsterManager::getMonsterRemainThisFloor() const {
    // Nothing stored counts as 0. A number too high for the map is cut: with 8 kills per floor, a
    // stored 12 reads as 8.
    return std::clamp(DataManager::getInstance()->loadData(remainingKey, 0), 0, game_->getmyMapSetUp().killsPerFloor);
}

void MonsterManager::deductMonsterRemainThisFloorCount() {
    // Counts down from the limited number, so with 8 kills per floor a stored 12 becomes 7. At 0
    // it stays 0.
    setMonsterRemainThisFloor(std::max(getMonsterRemainThisFloor() - 1, 0));
}

void MonsterManager::resetMonsterSpawn() {
    spawnCount_ = game_->getmyMapSetUp().killsPerFloor;
}

bool MonsterManager::checkMyIsBoss_FromMap() const {
    const BOSS_DATA* boss = findBoss(game_->getStageNum());
    // A snake's head counts as the boss on every floor of its stage, any other boss only on the
    // final floor.
    return boss && (boss->isSnakeHead || checkFinalFloor());
}

bool MonsterManager::checkIsSnakeBoss() const {
    const BOSS_DATA* boss = findBoss(game_->getStageNum());
    return boss && boss->isSnakeHead;
}

bool MonsterManager::checkFinalFloor() const {
    return game_->getCurrentFloor() >= game_->getFinalFloor();
}

std::string MonsterManager::getMyBossImg_FromMap() const {
    const BOSS_DATA* boss = findBoss(game_->getStageNum());
    return std::string(boss ? boss->picture : "");
}

MonsterSizeType MonsterManager::getMyBossSizeType_FromMap() const {
    const BOSS_DATA* boss = findBoss(game_->getStageNum());
    // The fallback is an ordinary size, so it does not tell a caller that the stage has no boss.
    return boss ? boss->sizeType : MONSTER_SIZE_TYPE_SMALL;
}

std::vector<MonsterType> MonsterManager::getMyMonsterType_FromMap() const {
    // The field is an index into the ten rows of the table, so a map must hold a value from 0 to
    // 9.
    return GetMonsterTypeByFeild[game_->getmyMapSetUp().field];
}

std::vector<std::string> MonsterManager::getMyMonsterPath_FromMap(MonsterType type) const {
    return GetMonsterImgPathByType[type];
}

std::string MonsterManager::getMyMonsterColor_FromMap() const {
    // Picked anew on each call, so two monsters of the same map can differ in colour.
    const MonsterColor color = randomPick(game_->getmyMapSetUp().monsterColors);
    // The colour's value is the index of its folder. The boss colour has no folder among the three
    // and borrows that of colour A.
    return colorFolders[color == MONSTER_COLOR_BOSS ? MONSTER_COLOR_A : color];
}

// Folder a and stem s_05 give monster/a/monster_s_05.png.
std::string MonsterManager::monsterFrame(const std::string& colorFolder, const std::string& stem) {
    return format("monster/%s/monster_%s.png", colorFolder, stem);
}

std::string MonsterManager::bossFrame(std::string_view picture) {
    return "monster/boss/" + std::string(picture);
}

// Builds the names that the tables allow and compares each with the frame, so a new picture is
// known only once its stem or boss has been entered there.
bool MonsterManager::isKnownPicture(const std::string& frame) {
    for (const MonsterType type : each(BOSS)) {
        for (const std::string& stem : GetMonsterImgPathByType[type]) {
            for (const char* folder : colorFolders) {
                if (frame == monsterFrame(folder, stem)) return true;
            }
        }
    }
    // Bosses have no colour folder, and their pictures already carry the file extension, so one
    // comparison for each is enough.
    return std::ranges::any_of(totalBoss, [&](const BOSS_DATA& boss) { return frame == bossFrame(boss.picture); });
}

}  // namespace dunmarrow
