/*
 * Works out a monster's hit points, attack and attack interval from its stage, floor and boss flag
 * alone; from firstSpecialStage on, the first two are fixed at 1.
 */
#include "game/stage/rules/MonsterStats.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "game/state/tables/StageTables.h"

namespace dunmarrow {

namespace {

bool isAmong(int stage, std::initializer_list<int> stages) {
    return std::ranges::find(stages, stage) != stages.end();
}

float toughnessOf(int stage) {
    struct Band {
        int firstStage;
        float toughness;
    };
    // Bands run from the highest stage down and the first match wins: stage 65 fails 80 and 70,
    // then takes 4.
    for (const Band band : {Band{80, 6}, {70, 5}, {60, 4}, {50, 3}, {40, 2}, {35, 1.5f}}) {
        if (stage >= band.firstStage) return band.toughness;
    }
    return 1;
}

}  // namespace

int MonsterStats::hitPoints(float weakening) const {
    if (stage >= firstSpecialStage) return 1;

    const int cube = stage * stage * stage;
    // Stage 10 on floor 1 gives 1000 * 0.5 * 15 * 1.1 = 8250; a great boss there adds 1000 / 5 *
    // 100 = 20000.
    auto base = static_cast<float>(cube * 0.5 * 15 * (floor / 10.0 + 1));
    if (greatBoss) base += static_cast<float>(cube) / 5 * 100;
    return static_cast<int>(std::lround(base * toughnessOf(stage) * (1 - weakening)));
}

int MonsterStats::attack() const {
    if (stage >= firstSpecialStage) return 1;
    if (stage < 1 || stage > stageCount) return 0;

    const int usual = stage <= 10 ? 1 : stage <= 36 ? 2 : stage <= 49 ? 3 : stage <= 77 ? 4 : 5;
    const bool fierce = isAmong(stage, {28, 32, 35, 37, 43, 47, 59, 64, 70});
    return fierce ? usual + 1 : usual;
}

int MonsterStats::countDown() const {
    const bool relentless = greatBoss && !isAmong(stage, {3, 7, 24});
    return relentless ? 1 : 2;
}

}  // namespace dunmarrow
