/*
 * Checks what the stage's effects put on the screen and that they clear away again. A test enters
 * a stage, fetches the running GameScene, triggers effects on it directly and lets game time pass
 * with session.wait before it looks at the node tree or at rendered pictures.
 */
#include "engine/text/AtlasLabel.h"
#include "game/stage/StageTest.h"
#include "game/stage/scene/GameScene.h"
#include "game/stage/scene/StageLayout.h"
#include "support/Pictures.h"

namespace dunmarrow {
namespace {

using StageEffects = StageTest;
using StageScene = StageTest;

TEST_F(StageScene, TheLandscapeClimbsWithTheStagesToTheFractionOfAPixel) {
    // How far up the whole landscape the screen's bottom edge lies, of the 1106 pixels that it hides, at the second
    // and the 28th stage, whose indices are 1 and 27 of 81.
    for (const auto& [stage, climbed] : {std::pair(2, 13.65), std::pair(28, 368.67)}) {
        enter(stage);
        const auto lowlands = drive::shownSprites("worldmap/worldmap_battle_down.png");
        ASSERT_EQ(lowlands.size(), 1u) << stage;
        // The climb is 1106 × index / 81: 1106 × 1 / 81 = 13.65 and 1106 × 27 / 81 = 368.67. A
        // landscape snapped to whole pixels would give 14 and 369 and miss the tolerance.
        EXPECT_NEAR(lowlands[0]->getHeight() - lowlands[0]->getPositionY(), climbed, 0.01) << stage;
    }
}

TEST_F(StageEffects, AStepChangeReplacesTheOneBeforeWhetherOrNotThatHasFaded) {
    enter(1);
    auto* scene = drive::findShown<GameScene>();
    scene->fingerOnClick({320, 500}, 4, false);
    for (const double pause : {0.1, 1.0}) {
        scene->fingerTriggerBuff(-2);
        session.wait(pause);
        scene->fingerTriggerBuff(+2);
        EXPECT_EQ(countShown("number_walk_-2"), 0);
        // On the second pass this also covers the +2 of the first: were it still up, the count
        // would be 2.
        EXPECT_EQ(countShown("number_walk_+2"), 1);
    }
}

TEST_F(StageEffects, TheDamageDoneRisesNoHigherThanTheHeader) {
    enter(1);
    auto* scene = drive::findShown<GameScene>();
    const float header = StageLayout::headerLine();
    // It rises by 30 in 0.4 s, and would end with its top 20 over the line.
    scene->playDamage({.monster = &monster(), .damage = 777, .position = {320, header - 10}});
    session.wait(0.4);
    Node* number = nullptr;
    for (Node* child : scene->getChildren()) {
        if (dynamic_cast<AtlasLabel*>(child)) number = child;
    }
    ASSERT_NE(number, nullptr);

    // Two pictures that differ only in the number's visibility isolate its own pixels from the
    // scenery behind it.
    const desktop::Image with = session.picture();
    number->setVisible(false);
    const desktop::Image without = session.picture();
    // Gives the next check its meaning: a number that had already vanished would leave the area
    // over the header unchanged too.
    EXPECT_GT(changedPixels(with, without, 0, header), 500);
    EXPECT_EQ(changedPixels(with, without, header, director().getVisibleSize().height), 0);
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
