/*
 * Holds the set-up of every stage and the lookup that picks one. The main table lists stages in
 * order, numbered from 1, while mapOfStage() takes an index from 0; two special stages sit in a
 * table of their own and are found by their distance from firstSpecialStage. The lookup returns a
 * reference into these constant tables, so callers share the rows and own nothing. A separate list
 * pairs twelve rising numbers with the indices 0 to 11. Stage numbers in the notes below are those
 * in the first column of a row.
 */
#include "game/state/tables/StageTables.h"

#include <algorithm>

namespace dunmarrow {

using namespace GameConstant;

namespace {

// Short names, to keep the table readable.
constexpr MonsterColor colorA = MONSTER_COLOR_A;
// Takes over from colour A at stage 38 and stands alone up to stage 43. Afterwards it appears only
// in mixtures, first with A in stage 44 and from stage 54 mostly with C.
constexpr MonsterColor colorB = MONSTER_COLOR_B;
// Comes in at stage 45 next to A. Stage 64 is the only one that uses it alone, and stages 71 to 76
// use all three ordinary colours.
constexpr MonsterColor colorC = MONSTER_COLOR_C;
// Never shares a list with another colour. It marks stages 3, 16, 20, 21, 28, 32, 36, 37, 47, 70,
// 77 and 78. A kill count of 1 is no sign of such a stage: stages 7, 11 and 64 also ask for one
// kill but have ordinary colours, while stage 20 asks for 4 on each of 2 floors.
constexpr MonsterColor colorBoss = MONSTER_COLOR_BOSS;
// Leaves the main table after stage 27, and some earlier stages, such as 3 and 7, go without it.
// It is also the one item kind of special stage 10001.
constexpr BuffType smallCoins = BUFF_TYPE_MONEY_SMALL;
// In every main stage from 3 on, so the later stages that drop the small coins still have an
// ordinary money item.
constexpr BuffType mediumCoins = BUFF_TYPE_MONEY_MEDIUM;
// Starts at stage 20 and stays in every main stage after it.
constexpr BuffType bigCoins = BUFF_TYPE_MONEY_BIG;
// Part of every main stage, but of neither special one. Its counterpart swordLoss does occur in
// special stage 10000, so code can't assume that the two come together.
constexpr BuffType sword = BUFF_TYPE_ATTACK;
// In every main stage except the first.
constexpr BuffType shoe = BUFF_TYPE_SHOE;
// Runs from stage 5 to stage 51 with gaps, for example at 21, 28 and 47. From stage 52 on only the
// larger money losses are left.
constexpr BuffType smallLoss = DEBUFF_TYPE_MONEY_SMALL;
// First used in stage 11. It does not follow the small loss everywhere: stage 24 has the small and
// the big loss but not this one.
constexpr BuffType mediumLoss = DEBUFF_TYPE_MONEY_MEDIUM;
// First used in stage 17, three stages before the big coins appear.
constexpr BuffType bigLoss = DEBUFF_TYPE_MONEY_BIG;
// First used in stage 7 and kept in every main stage from there on.
constexpr BuffType swordLoss = DEBUFF_TYPE_ATTACK;
// The earliest of the five losses, from stage 4. These five are the only names here that stand for
// DEBUFF values; the traps, the mire and the snare are BUFF values, so a test for DEBUFF types
// does not catch them.
constexpr BuffType shoeLoss = DEBUFF_TYPE_SHOE;
// In every main stage from 3 on.
constexpr BuffType pot = BUFF_TYPE_RANDOM_POT;
// Comes and goes: stage 11 has it, stages 12 to 15 do not, stage 16 has it again. Being a boss
// stage does not settle it either, since stages 3 and 28 do without.
constexpr BuffType bigTrap = BUFF_TYPE_TRAP_BIG;
// Together with coffin and heart it is listed in every main stage. A new row that leaves one of
// them out would be the first to do so.
constexpr BuffType key = BUFF_TYPE_TREASURE_KEY;
// Listed in all main stages and in neither special one.
constexpr BuffType coffin = BUFF_TYPE_COFFIN_RANDOM_FELLOW;
// The only one of the three constant items that a special stage has too, in row 10000.
constexpr BuffType heart = BUFF_TYPE_HEART;
// Starts at stage 11 and pauses for stages 25 to 27.
constexpr BuffType heroTrap = BUFF_TYPE_HERO_TRAP;
// Appears once in stage 10, then stays away until stage 16 and is in every main stage from there
// on.
constexpr BuffType mire = BUFF_TYPE_MOVE_STEP_DOWN;
// The last item kind to be introduced, in stage 17, and present in all later main stages. It is
// separate from bigTrap: stage 17 lists this one without the other.
constexpr BuffType smallTrap = BUFF_TYPE_TRAP_SMALL;
// Starts at stage 12 and is the least regular of the late items. It is gone from stages 45 to 52,
// back in 53, and left out again in 54 to 56, 60 and 65, so copying a neighbouring row can easily
// add or drop it.
constexpr BuffType snare = BUFF_TYPE_MOVE_END;

}  // namespace

// Number, kills a floor, floors, monsters at first, field, rows, monster colours, item kinds.
// clang-format off
const std::array<MAP_SET_UP, stageCount> totalMap{{
    {1, 2, 1, 1, 0, 6, {colorA}, {smallCoins, sword, key, coffin, heart}},
    {2, 2, 1, 1, 0, 6, {colorA}, {smallCoins, sword, shoe, key, coffin, heart}},
    {3, 1, 1, 1, 9, 8, {colorBoss}, {mediumCoins, sword, shoe, pot, key, coffin, heart}},
    {4, 2, 1, 1, 0, 6, {colorA}, {smallCoins, mediumCoins, sword, shoe, shoeLoss, pot, key, coffin, heart}},
    {5, 2, 1, 1, 0, 6, {colorA}, {smallCoins, mediumCoins, sword, shoe, smallLoss, shoeLoss, pot, key, coffin, heart}},
    {6, 3, 1, 1, 1, 6, {colorA}, {smallCoins, mediumCoins, sword, shoe, smallLoss, shoeLoss, pot, key, coffin, heart}},
    {7, 1, 1, 1, 1, 8, {colorA}, {mediumCoins, sword, shoe, smallLoss, swordLoss, shoeLoss, pot, key, coffin, heart}},
    {8, 3, 1, 1, 1, 6, {colorA}, {smallCoins, mediumCoins, sword, shoe, smallLoss, swordLoss, shoeLoss, pot, key,
     coffin, heart}},
    {9, 4, 1, 1, 1, 8, {colorA}, {smallCoins, mediumCoins, sword, shoe, smallLoss, swordLoss, shoeLoss, pot, key,
     coffin, heart}},
    {10, 5, 1, 1, 1, 8, {colorA}, {smallCoins, mediumCoins, sword, shoe, smallLoss, swordLoss, shoeLoss, pot, key,
     coffin, heart, mire}},
    {11, 1, 1, 1, 9, 8, {colorA}, {mediumCoins, sword, shoe, smallLoss, mediumLoss, swordLoss, shoeLoss, pot, bigTrap,
     key, coffin, heart, heroTrap}},
    {12, 4, 1, 1, 2, 6, {colorA}, {smallCoins, mediumCoins, sword, shoe, smallLoss, mediumLoss, swordLoss, shoeLoss,
     pot, key, coffin, heart, heroTrap, snare}},
    {13, 4, 1, 1, 2, 6, {colorA}, {smallCoins, mediumCoins, sword, shoe, smallLoss, mediumLoss, swordLoss, shoeLoss,
     pot, key, coffin, heart, heroTrap, snare}},
    {14, 5, 1, 1, 2, 8, {colorA}, {smallCoins, mediumCoins, sword, shoe, smallLoss, mediumLoss, swordLoss, shoeLoss,
     pot, key, coffin, heart, heroTrap, snare}},
    {15, 5, 1, 1, 2, 8, {colorA}, {smallCoins, mediumCoins, sword, shoe, smallLoss, mediumLoss, swordLoss, shoeLoss,
     pot, key, coffin, heart, heroTrap, snare}},
    {16, 1, 1, 1, 2, 10, {colorBoss}, {mediumCoins, sword, shoe, smallLoss, mediumLoss, swordLoss, shoeLoss, pot,
     bigTrap, key, coffin, heart, heroTrap, mire, snare}},
    {17, 3, 1, 1, 2, 6, {colorA}, {smallCoins, mediumCoins, sword, shoe, smallLoss, mediumLoss, bigLoss, swordLoss,
     shoeLoss, pot, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {18, 5, 1, 1, 2, 8, {colorA}, {smallCoins, mediumCoins, sword, shoe, smallLoss, mediumLoss, bigLoss, swordLoss,
     shoeLoss, pot, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {19, 4, 1, 1, 2, 8, {colorA}, {smallCoins, mediumCoins, sword, shoe, smallLoss, mediumLoss, bigLoss, swordLoss,
     shoeLoss, pot, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {20, 4, 2, 2, 2, 8, {colorBoss}, {mediumCoins, bigCoins, sword, shoe, smallLoss, mediumLoss, bigLoss, swordLoss,
     shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {21, 1, 1, 1, 0, 10, {colorBoss}, {mediumCoins, bigCoins, sword, shoe, swordLoss, shoeLoss, pot, bigTrap, key,
     coffin, heart, heroTrap, mire, smallTrap, snare}},
    {22, 4, 1, 1, 2, 6, {colorA}, {smallCoins, mediumCoins, bigCoins, sword, shoe, smallLoss, mediumLoss, bigLoss,
     swordLoss, shoeLoss, pot, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {23, 4, 1, 2, 2, 8, {colorA}, {smallCoins, mediumCoins, bigCoins, sword, shoe, smallLoss, mediumLoss, bigLoss,
     swordLoss, shoeLoss, pot, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {24, 2, 2, 2, 2, 8, {colorA}, {mediumCoins, bigCoins, sword, shoe, smallLoss, swordLoss, shoeLoss, pot, bigTrap,
     key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {25, 2, 2, 2, 2, 6, {colorA}, {smallCoins, mediumCoins, bigCoins, sword, shoe, smallLoss, mediumLoss, bigLoss,
     swordLoss, shoeLoss, pot, key, coffin, heart, smallTrap, mire, snare}},
    {26, 4, 2, 2, 3, 8, {colorA}, {smallCoins, mediumCoins, bigCoins, sword, shoe, smallLoss, mediumLoss, bigLoss,
     swordLoss, shoeLoss, pot, bigTrap, key, coffin, heart, mire, smallTrap, snare}},
    {27, 4, 2, 2, 3, 8, {colorA}, {smallCoins, mediumCoins, bigCoins, sword, shoe, smallLoss, mediumLoss, bigLoss,
     swordLoss, shoeLoss, pot, key, coffin, heart, mire, smallTrap, snare}},
    {28, 1, 1, 1, 9, 10, {colorBoss}, {mediumCoins, bigCoins, sword, shoe, swordLoss, shoeLoss, pot, key, coffin,
     heart, heroTrap, mire, smallTrap, snare}},
    {29, 4, 2, 2, 3, 6, {colorA}, {mediumCoins, bigCoins, sword, shoe, smallLoss, mediumLoss, bigLoss, swordLoss,
     shoeLoss, pot, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {30, 4, 2, 2, 3, 8, {colorA}, {mediumCoins, bigCoins, sword, shoe, smallLoss, mediumLoss, bigLoss, swordLoss,
     shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {31, 4, 2, 2, 3, 8, {colorA}, {mediumCoins, bigCoins, sword, shoe, smallLoss, mediumLoss, bigLoss, swordLoss,
     shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {32, 1, 1, 1, 3, 10, {colorBoss}, {mediumCoins, bigCoins, sword, shoe, swordLoss, shoeLoss, pot, bigTrap, key,
     coffin, heart, heroTrap, mire, smallTrap, snare}},
    {33, 4, 2, 2, 3, 6, {colorA}, {mediumCoins, bigCoins, sword, shoe, smallLoss, mediumLoss, bigLoss, swordLoss,
     shoeLoss, pot, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {34, 4, 2, 2, 3, 8, {colorA}, {mediumCoins, bigCoins, sword, shoe, smallLoss, bigLoss, swordLoss, shoeLoss, pot,
     key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {35, 4, 1, 1, 3, 8, {colorA}, {mediumCoins, bigCoins, sword, shoe, smallLoss, bigLoss, swordLoss, shoeLoss, pot,
     key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {36, 4, 2, 2, 0, 8, {colorBoss}, {mediumCoins, bigCoins, sword, shoe, smallLoss, mediumLoss, swordLoss, shoeLoss,
     pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {37, 1, 1, 1, 3, 10, {colorBoss}, {mediumCoins, bigCoins, sword, shoe, smallLoss, mediumLoss, swordLoss, shoeLoss,
     pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {38, 4, 1, 1, 3, 8, {colorB}, {mediumCoins, bigCoins, sword, shoe, smallLoss, mediumLoss, bigLoss, swordLoss,
     shoeLoss, pot, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {39, 6, 2, 2, 2, 8, {colorB}, {mediumCoins, bigCoins, sword, shoe, smallLoss, mediumLoss, bigLoss, swordLoss,
     shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {40, 4, 1, 1, 2, 8, {colorB}, {mediumCoins, bigCoins, sword, shoe, smallLoss, mediumLoss, bigLoss, swordLoss,
     shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {41, 6, 2, 2, 4, 8, {colorB}, {mediumCoins, bigCoins, sword, shoe, smallLoss, mediumLoss, bigLoss, swordLoss,
     shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {42, 6, 2, 2, 4, 8, {colorB}, {mediumCoins, bigCoins, sword, shoe, smallLoss, mediumLoss, bigLoss, swordLoss,
     shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {43, 2, 1, 1, 4, 10, {colorB}, {mediumCoins, bigCoins, sword, shoe, smallLoss, swordLoss, shoeLoss, pot, bigTrap,
     key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {44, 4, 1, 1, 3, 8, {colorA, colorB}, {mediumCoins, bigCoins, sword, shoe, smallLoss, mediumLoss, bigLoss,
     swordLoss, shoeLoss, pot, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {45, 6, 2, 2, 5, 8, {colorA, colorC}, {mediumCoins, bigCoins, sword, shoe, smallLoss, mediumLoss, bigLoss,
     swordLoss, shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap}},
    {46, 3, 1, 1, 5, 8, {colorA, colorC}, {mediumCoins, bigCoins, sword, shoe, smallLoss, mediumLoss, bigLoss,
     swordLoss, shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap}},
    {47, 1, 1, 1, 9, 10, {colorBoss}, {mediumCoins, bigCoins, sword, shoe, swordLoss, shoeLoss, pot, bigTrap, key,
     coffin, heart, heroTrap, mire, smallTrap}},
    {48, 2, 2, 2, 5, 8, {colorA, colorC}, {mediumCoins, bigCoins, sword, shoe, smallLoss, mediumLoss, bigLoss,
     swordLoss, shoeLoss, pot, key, coffin, heart, heroTrap, mire, smallTrap}},
    {49, 4, 2, 2, 5, 8, {colorA, colorC}, {mediumCoins, bigCoins, sword, shoe, smallLoss, mediumLoss, bigLoss,
     swordLoss, shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap}},
    {50, 6, 2, 2, 5, 8, {colorA, colorC}, {mediumCoins, bigCoins, sword, shoe, smallLoss, mediumLoss, bigLoss,
     swordLoss, shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap}},
    {51, 3, 1, 1, 6, 8, {colorA, colorC}, {mediumCoins, bigCoins, sword, shoe, smallLoss, mediumLoss, bigLoss,
     swordLoss, shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap}},
    {52, 4, 1, 2, 6, 8, {colorA, colorC}, {mediumCoins, bigCoins, sword, shoe, swordLoss, shoeLoss, pot, bigTrap, key,
     coffin, heart, heroTrap, mire, smallTrap}},
    {53, 4, 2, 2, 6, 8, {colorA, colorC}, {mediumCoins, bigCoins, sword, shoe, mediumLoss, bigLoss, swordLoss,
     shoeLoss, pot, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {54, 6, 1, 2, 6, 10, {colorB, colorC}, {mediumCoins, bigCoins, sword, shoe, mediumLoss, bigLoss, swordLoss,
     shoeLoss, pot, key, coffin, heart, heroTrap, mire, smallTrap}},
    {55, 4, 2, 1, 6, 10, {colorB, colorC}, {mediumCoins, bigCoins, sword, shoe, mediumLoss, bigLoss, swordLoss,
     shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap}},
    {56, 4, 2, 2, 1, 10, {colorB, colorC}, {mediumCoins, bigCoins, sword, shoe, mediumLoss, bigLoss, swordLoss,
     shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap}},
    {57, 4, 2, 1, 1, 10, {colorB, colorC}, {mediumCoins, bigCoins, sword, shoe, mediumLoss, bigLoss, swordLoss,
     shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {58, 3, 3, 1, 1, 10, {colorB, colorC}, {mediumCoins, bigCoins, sword, shoe, mediumLoss, bigLoss, swordLoss,
     shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {59, 4, 1, 2, 3, 10, {colorA}, {mediumCoins, bigCoins, sword, shoe, mediumLoss, swordLoss, shoeLoss, pot, bigTrap,
     key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {60, 4, 2, 2, 7, 8, {colorB, colorC}, {mediumCoins, bigCoins, sword, shoe, mediumLoss, bigLoss, swordLoss,
     shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap}},
    {61, 4, 2, 2, 7, 8, {colorB, colorC}, {mediumCoins, bigCoins, sword, shoe, mediumLoss, bigLoss, swordLoss,
     shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {62, 2, 3, 2, 7, 10, {colorB, colorC}, {mediumCoins, bigCoins, sword, shoe, mediumLoss, bigLoss, swordLoss,
     shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {63, 4, 2, 2, 7, 10, {colorB, colorC}, {mediumCoins, bigCoins, sword, shoe, mediumLoss, bigLoss, swordLoss,
     shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {64, 1, 1, 1, 7, 10, {colorC}, {mediumCoins, bigCoins, sword, shoe, mediumLoss, bigLoss, swordLoss, shoeLoss, pot,
     bigTrap, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {65, 4, 3, 2, 7, 8, {colorB, colorC}, {mediumCoins, bigCoins, sword, shoe, mediumLoss, bigLoss, swordLoss,
     shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap}},
    {66, 4, 2, 2, 8, 10, {colorB, colorC}, {mediumCoins, bigCoins, sword, shoe, mediumLoss, bigLoss, swordLoss,
     shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {67, 4, 3, 2, 8, 10, {colorB, colorC}, {mediumCoins, bigCoins, sword, shoe, mediumLoss, bigLoss, swordLoss,
     shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {68, 4, 2, 2, 8, 10, {colorB, colorC}, {mediumCoins, bigCoins, sword, shoe, mediumLoss, bigLoss, swordLoss,
     shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {69, 6, 2, 1, 8, 10, {colorB, colorC}, {mediumCoins, bigCoins, sword, shoe, mediumLoss, bigLoss, swordLoss,
     shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {70, 4, 1, 1, 9, 10, {colorBoss}, {mediumCoins, bigCoins, sword, shoe, mediumLoss, bigLoss, swordLoss, shoeLoss,
     pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {71, 4, 3, 2, 8, 8, {colorA, colorB, colorC}, {mediumCoins, bigCoins, sword, shoe, mediumLoss, bigLoss, swordLoss,
     shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {72, 4, 2, 2, 8, 10, {colorA, colorB, colorC}, {mediumCoins, bigCoins, sword, shoe, mediumLoss, bigLoss,
     swordLoss, shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {73, 4, 3, 2, 8, 10, {colorA, colorB, colorC}, {mediumCoins, bigCoins, sword, shoe, mediumLoss, bigLoss,
     swordLoss, shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {74, 6, 2, 2, 8, 10, {colorA, colorB, colorC}, {mediumCoins, bigCoins, sword, shoe, mediumLoss, bigLoss,
     swordLoss, shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {75, 6, 2, 2, 8, 10, {colorA, colorB, colorC}, {mediumCoins, bigCoins, sword, shoe, mediumLoss, bigLoss,
     swordLoss, shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {76, 3, 3, 1, 8, 10, {colorA, colorB, colorC}, {mediumCoins, bigCoins, sword, shoe, mediumLoss, bigLoss,
     swordLoss, shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {77, 3, 3, 3, 8, 10, {colorBoss}, {mediumCoins, bigCoins, sword, shoe, mediumLoss, bigLoss, swordLoss, shoeLoss,
     pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {78, 1, 1, 1, 8, 10, {colorBoss}, {mediumCoins, bigCoins, sword, shoe, mediumLoss, bigLoss, swordLoss, shoeLoss,
     pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {79, 4, 4, 1, 9, 10, {colorB, colorC}, {mediumCoins, bigCoins, sword, shoe, mediumLoss, bigLoss, swordLoss,
     shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {80, 6, 3, 2, 9, 10, {colorB, colorC}, {mediumCoins, bigCoins, sword, shoe, mediumLoss, bigLoss, swordLoss,
     shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
    {81, 4, 4, 1, 9, 10, {colorB, colorC}, {mediumCoins, bigCoins, sword, shoe, mediumLoss, bigLoss, swordLoss,
     shoeLoss, pot, bigTrap, key, coffin, heart, heroTrap, mire, smallTrap, snare}},
}};

// The columns are those of the main table. Row 10000 asks for 2 kills on each of 4 floors, 8 in
// all, and starts with 2 monsters; row 10001 asks for 3 on each of 999 floors, 2997 in all, and
// starts with 1. The order of the rows matters, because mapOfStage() reaches them by position and
// does not compare the number in the first column.
const std::array<MAP_SET_UP, 2> totalOtherMap{{
    {10000, 2, 4, 2, 0, 6, {colorA, colorB, colorC}, {heart, swordLoss}},
    {10001, 3, 999, 1, 0, 6, {colorA, colorB, colorC}, {smallCoins}},
}};
// clang-format on

const std::array<STORY_DATA, 12> totalStory{
    {{0, 0}, {3, 1}, {7, 2}, {11, 3}, {16, 4}, {28, 5}, {32, 6}, {47, 7}, {52, 8}, {70, 9}, {78, 10}, {81, 11}}};

// Takes the stage as an index, so 0 gives the row numbered 1 and 37 gives the row numbered 38;
// passing the printed number would return the stage after it. Every int outside the special stages
// gets some row, and there is no sign that the number was out of range. A caller that must reject
// unknown stages has to test before calling. The reference points into a table that lasts as long
// as the program, so it may be kept.
const MAP_SET_UP& mapOfStage(int stage) {
    // This test has to come before the clamp, which would otherwise squeeze a special number into
    // the main table. The first special stage gives index 0, the row numbered 10000. The index
    // itself is not checked, so tutorialStage must lie no more than one above firstSpecialStage
    // and never below it. A third special stage needs a new row and a new condition here; a row
    // alone would never be reached.
    if (stage == firstSpecialStage || stage == tutorialStage) return totalOtherMap[stage - firstSpecialStage];
    // A negative stage becomes 0 and gives the first row; stageCount or more becomes stageCount -
    // 1 and gives the last. A player past the final stage therefore gets that stage again instead
    // of a read beyond the array. The upper bound follows stageCount and not the rows actually
    // written: raising the constant without adding a row makes the last index lead to an entry
    // nobody filled in.
    return totalMap[std::clamp(stage, 0, stageCount - 1)];
}

}  // namespace dunmarrow
