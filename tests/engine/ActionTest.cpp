/*
 * Starts actions and timers, lets the engine step or advance, and reads the outcome from the
 * fixture's trace, to which note() adds a text when it runs. The order of the letters therefore
 * tells the order of events, and a missing letter tells that something has not run yet. Actions
 * begin to work with the next step, so the tests start them first and let time pass afterwards.
 */
#include "engine/EngineTest.h"

namespace engine {
namespace {

using Actions = EngineTest;

TEST_F(Actions, NeverRunOnTheSpotAndChainInstantsWithinATick) {
    Node* node = add(make<Node>());
    // Negative and zero durations end in the tick that reaches them, so b still comes before c,
    // which was started second.
    node->run(sequence(note("a"), delay(-1), scaleTo(0, 3), delay(0), note("b")));
    node->run(note("c"));
    EXPECT_EQ(trace, "");
    engine.step();
    EXPECT_EQ(trace, "abc");
    EXPECT_EQ(node->getScale(), 3);
}

TEST_F(Actions, ALongTickNeitherSkipsNorRepeatsAStep) {
    scene->run(repeat(sequence(delay(0.1f), note("x")), 3));
    // Five seconds hold two whole rounds of two seconds, and the second that is left over goes
    // into a third.
    scene->run(repeatForever(sequence(delay(2), note("y"))));
    engine.actions.advance(5);
    EXPECT_EQ(trace, "xxxyy");

    // A float rounds this sum down.
    scene->stopAllActions();
    // Near 86400 floats lie 0.0078125 apart, so a float total would end at 86400.046875, before
    // the last delay is over.
    scene->run(sequence(delay(86400), delay(0.05f), note("z")));
    engine.actions.advance(90000);
    EXPECT_EQ(trace, "xxxyyz");
}

TEST_F(Actions, EqualTimesEndInOneTickInTheOrderStarted) {
    scene->run(sequence(delay(0.2f), delay(0.3f), note("a")));
    scene->run(sequence(delay(0.5f), note("b")));
    // One step short of half a second, so that 0.2 + 0.3 and 0.5 must both fall due in the next
    // step.
    wait(0.5f - stepSeconds);
    EXPECT_EQ(trace, "");
    engine.step();
    EXPECT_EQ(trace, "ab");
}

TEST_F(Actions, EndExactlyOnTheirTargets) {
    Node* node = add(make<Node>(), {0.1f, 700.7f});
    float counted = 0;
    // EXPECT_EQ allows floats no tolerance, so the last tick has to yield the target itself; a
    // start plus a scaled difference could miss it by rounding.
    node->run(spawn(easeExponentialOut(moveTo(0.37f, {333.3f, 0.3f})), easeBackOut(scaleTo(0.21f, 0.7f)),
                    countFloat(0.13f, 0.1f, 77.7f, [&](float value) { counted = value; })));
    wait(0.4f);
    EXPECT_EQ(node->getPosition(), Vec2(333.3f, 0.3f));
    EXPECT_EQ(node->getScale(), 0.7f);
    EXPECT_EQ(counted, 77.7f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(Actions, RelativeMovesSumUpRepeatAndReverse) {
    Node* node = add(make<Node>());
    const ActionPtr there = sequence(moveBy(0.2f, {5, 5}), bezierBy(0.3f, {9, 1}, {3, 7}, {20, 0}));
    // Three actions move one node at once, so each must add its own share: four times 10 sideways,
    // the jump's 8 upwards, and nothing from the path that is taken back.
    node->run(repeat(moveBy(0.25f, {10, 0}), 4));
    node->run(jumpBy(0.5f, {0, 8}, -30, 2));
    node->run(sequence(there, there->reverse()));
    wait(1);
    EXPECT_NEAR(node->getPosition().distance({40, 8}), 0, 0.01f);
}

TEST_F(Actions, ACallbackMayDestroyItsCaller) {
    Weak<Node> stopped = add(make<Node>()), removed = add(make<Node>());
    engine.step();
    stopped->run(sequence(call([&] { stopped->stopAllActions(); }), note("too late")));
    // Forty letters are more than a string usually stores in itself, so reading the name after the
    // removal needs a closure that is still alive.
    removed->run(repeatForever(spawn(call([&, name = std::string(40, 'x')] {
                                         removed->removeFromParent();
                                         trace += name.back();
                                     }),
                                     note("too late"))));
    engine.step();
    EXPECT_EQ(trace, "x");
    EXPECT_EQ(removed.get(), nullptr);
}

TEST_F(Actions, WaitOutsideASceneAndRunWhileHidden) {
    const Ref<Node> node = make<Node>();
    node->setVisible(false);
    node->run(note("a"));
    wait(1);
    EXPECT_EQ(trace, "");
    scene->addChild(node);
    // Neither clearing the parent's actions nor clearing the node's own timers may take the node's
    // action along.
    scene->stopAllActions();
    node->unscheduleAllCallbacks();
    engine.step();
    EXPECT_EQ(trace, "a");
}

TEST_F(Actions, AStoppedBlinkRestoresVisibilityAndAnAnimationRunsAgain) {
    Sprite* sprite = add(make<Sprite>());
    sprite->run(blink(1, 1));
    wait(0.2f);
    EXPECT_FALSE(sprite->isVisible());
    sprite->stopAllActions();
    EXPECT_TRUE(sprite->isVisible());

    const ActionPtr animation = sequence(animate({}, 1), animate({"whole", "trimmed"}, 0.5f));
    // The empty animation takes no time, so at 0.4 s the first frame shows, 100 wide, and after
    // 1.4 s the last, 80 wide. The second round starts at 80, so reading 100 again proves a
    // restart.
    for (int round = 0; round < 2; ++round) {
        sprite->run(animation);
        wait(0.4f);
        EXPECT_EQ(sprite->getWidth(), 100);
        wait(1);
        EXPECT_EQ(sprite->getWidth(), 80);
    }
}

TEST_F(Actions, TimersMayCancelThemselvesAndNewOnesWaitATick) {
    scheduler().schedule(this, "first", 0, [&](float) {
        trace += "a";
        // The callback goes on using what it captured, so unscheduling must not destroy it before
        // it returns.
        scheduler().unschedule(this, "first");
        scheduler().schedule(this, "second", 0, [&](float) { trace += "b"; });
    });
    scheduler().performOnMainThread([&] { trace += "1"; });
    scheduler().performOnMainThread([&] { trace += "2"; });
    engine.step();
    EXPECT_EQ(trace, "a12");
    // The timer belongs to the fixture and not to the scene, so it outlives the change and runs
    // once in each step.
    director().replaceScene(make<Scene>());
    wait(2 * stepSeconds);
    EXPECT_EQ(trace, "a12bb");
}

TEST_F(Actions, ATimerThatAnActionAddsWaitsATickToo) {
    scene->run(call([&] { scene->schedule("tick", 0, [&](float) { trace += "t"; }); }));
    wait(2 * stepSeconds);
    EXPECT_EQ(trace, "t");
}

}  // namespace
}  // namespace engine
