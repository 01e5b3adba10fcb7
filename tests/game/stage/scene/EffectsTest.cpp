#include "game/stage/StageTest.h"
#include "game/stage/scene/GameScene.h"
#include "support/Pictures.h"

namespace dunmarrow {
namespace {

using StageEffects = StageTest;

TEST_F(StageEffects, AStepChangeReplacesTheOneBeforeWhetherOrNotThatHasFaded) {
    enter(1);
    auto* scene = drive::findShown<GameScene>();
    scene->fingerOnClick({320, 500}, 4, false);
    for (const double pause : {0.1, 1.0}) {
        scene->fingerTriggerBuff(-2);
        session.wait(pause);
        scene->fingerTriggerBuff(+2);
        EXPECT_EQ(countShown("number_walk_-2"), 0);
        EXPECT_EQ(countShown("number_walk_+2"), 1);
    }
}

TEST_F(StageEffects, LeaveNothingBehind) {
    enter(1);
    auto* scene = drive::findShown<GameScene>();
    const std::size_t children = scene->getChildren().size();
    scene->dropItem({BUFF_TYPE_MONEY_MEDIUM, BUFF_TYPE_MONEY_MEDIUM, BUFF_TYPE_ATTACK, BUFF_TYPE_HEART}, 0);
    scene->playMonsterTrap({{100, 500}, {200, 500}});
    scene->playDamage({.monster = &monster(), .damage = 7, .position = {320, 500}, .isCritical = true});
    session.wait(8);
    EXPECT_EQ(scene->getChildren().size(), children);
}

}  // namespace
}  // namespace dunmarrow
