#include "game/stage/tutorial/TutorialData.h"

#include "game/stage/figures/Monster.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

CurrentBlockData roadBlock(int cell, int variant) {
    return {cell, BLOCK_EVENT_TYPE_ROADBLOCK, BUFF_TYPE_TOTAL, CHARACTER_TYPE_TOTAL, variant};
}

CurrentMonsterData monster(int anchor, MonsterSizeType size, const char* picture, int countDown, const char* hp,
                           const char* maxHp) {
    const Monster::myMonsterImg pictures = Monster::picturesFor(size, picture);
    return {anchor, size, HUMAN, countDown, 0, hp, maxHp, pictures.background, picture, pictures.bar, pictures.gauge};
}

}  // namespace

const std::array<Tutorial_DATA, 4> totalTutorial{{
    {.step = 1,
     .heroCell = 22,
     .route = {22, 23, 24, 25, 26},
     .itemBlocks = {},
     .monsters = {monster(26, MONSTER_SIZE_TYPE_SMALL, "monster/a/monster_s_03.png", 1, "1", "1")},
     .buttonQuests = {},
     .heartGuide = false,
     .endQuests = {},
     .coffinGuide = false},
    {.step = 2,
     .heroCell = 26,
     .route = {26, 25, 24, 17, 16, 15, 22},
     .itemBlocks = {itemRecord(24, BUFF_TYPE_MONEY_MEDIUM), itemRecord(16, BUFF_TYPE_ATTACK)},
     .monsters = {monster(22, MONSTER_SIZE_TYPE_SMALL, "monster/a/monster_s_02.png", 1, "1", "1")},
     .buttonQuests = {},
     .heartGuide = false,
     .endQuests = {},
     .coffinGuide = false},
    {.step = 3,
     .heroCell = 22,
     .route = {22, 23, 24, 17, 10, 11},
     .itemBlocks = {},
     .monsters = {monster(4, MONSTER_SIZE_TYPE_MEDIUM, "monster/a/monster_m_00.png", 2, "25", "25")},
     .buttonQuests = {{SHOP_TYPE_PARTY, CHARACTER_TYPE_HERO}, {SHOP_TYPE_SKILL, EFFECT_ATK_UP}},
     .heartGuide = true,
     .endQuests = {},
     .coffinGuide = false},
    {.step = 4,
     .heroCell = 11,
     .route = {11, 18, 25, 32, 31, 30, 29},
     .itemBlocks = {itemRecord(30, BUFF_TYPE_COFFIN_RANDOM_FELLOW, CHARACTER_TYPE_WARRIOR),
                    itemRecord(31, BUFF_TYPE_COFFIN_RANDOM_FELLOW, CHARACTER_TYPE_KNIGHT)},
     .monsters = {monster(28, MONSTER_SIZE_TYPE_MEDIUM, "monster/a/monster_m_00.png", 2, "14", "25")},
     .buttonQuests = {},
     .heartGuide = false,
     .endQuests = {{SHOP_TYPE_SHOP, 0}},
     .coffinGuide = true},
}};

const std::vector<CurrentBlockData> tutorialBlockData{roadBlock(6, 0),  roadBlock(7, 0),  roadBlock(8, 1),
                                                      roadBlock(34, 0), roadBlock(37, 1), roadBlock(39, 1)};

}  // namespace dunmarrow
