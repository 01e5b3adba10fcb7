/*
 * Checks how scenes follow one another and what a frame consists of. The first tests replace, push
 * and pop scenes and read the order of their hooks from the trace. The others build a small tree,
 * draw it into the fixture's list and compare batches, quads and colours with numbers worked out
 * by hand from the paper host's picture sizes. Drawing needs no step, so a change to a node shows
 * in the very next draw.
 */
#include <functional>

#include "engine/EngineTest.h"
#include "engine/core/Text.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/DrawNode.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

using Scenes = EngineTest;

/// Writes its hooks into a trace.
struct TellingScene : Scene {
    // Keeps a reference to the trace, which must outlive the scene.
    TellingScene(std::string& trace, std::string name) : trace(trace), name(std::move(name)) {}
    // Each hook is written down before Scene's own runs, so whatever that sets off comes later in
    // the trace.
    void onEnter() override { tell("enter"), Scene::onEnter(); }
    void onEnterTransitionDidFinish() override { tell("ready"), Scene::onEnterTransitionDidFinish(); }
    void onExitTransitionDidStart() override { tell("leave"), Scene::onExitTransitionDidStart(); }
    void onExit() override { tell("exit"), Scene::onExit(); }
    void tell(const char* hook) { trace += name + '.' + hook + ' '; }

    std::string& trace;
    std::string name;
};

TEST_F(Scenes, AFadeCallsTheHooksInOrderAndDeliversNoTouch) {
    const Weak<Scene> old = make<TellingScene>(trace, "old");
    director().replaceScene(old);
    engine.step();
    // Drops what the old scene wrote on entering, which is not the matter here.
    trace.clear();

    Scene* next = make<TellingScene>(trace, "new");
    addButton("click", {100, 100}, next);
    director().replaceScene(next, 0.3f);
    // 0.2 s into a fade of 0.3 s both scenes are on: the old one has been told to leave, the new
    // one has entered, and the tap reaches no button. After another 0.2 s the fade is over and the
    // same tap clicks.
    wait(0.2f);
    tap({100, 100});
    EXPECT_EQ(trace, "old.leave new.enter ");
    wait(0.2f);
    tap({100, 100});
    EXPECT_EQ(trace, "old.leave new.enter old.exit new.ready click");
    EXPECT_EQ(old.get(), nullptr);
}

TEST_F(Scenes, OnceAChangeIsAskedForNeitherAHeldNorANewTouchClicks) {
    addButton("click", {100, 100});
    engine.touches.press({100, 100});
    director().replaceScene(make<Scene>(), 0.3f);
    // No step has passed since the change was asked for, so the request itself must end the held
    // touch, not the first tick of the fade.
    engine.touches.release({100, 100});
    tap({100, 100});
    EXPECT_EQ(trace, "");
}

TEST_F(Scenes, APushPausesTheCoveredSceneAndThePopEntersItAgain) {
    Scene* covered = make<TellingScene>(trace, "a");
    covered->run(sequence(delay(0.5f), note("due")));
    director().replaceScene(covered);
    director().pushScene(make<Scene>());
    // Twice the delay of the covered scene's action. Had its time run on, "due" would stand before
    // the second "a.enter".
    wait(1);
    director().popScene();
    wait(1);
    EXPECT_EQ(trace, "a.enter a.ready a.leave a.exit a.enter a.ready due");
}

TEST_F(Scenes, LayersIgnoreTheirAnchorAndChildrenInheritScale) {
    Layer* layer = add(make<Layer>(), {300, 500});
    Sprite* sprite = add(Sprite::fromFrame("whole"), {10, 20}, layer);
    sprite->setScale(2);
    sprite->setVisible(false);
    // The sprite's middle is at (310, 520). At scale 2 it measures 200 x 80, so its lower left
    // corner is at (210, 480), and the child's (5, 5) counts double: (220, 490). Being hidden
    // changes nothing about this.
    EXPECT_EQ(add(make<Node>(), {5, 5}, sprite)->convertToWorldSpace({}), Vec2(220, 490));
}

TEST_F(Scenes, ATrimmedFrameDrawsWhereItsPixelsWereAlsoFlippedAndStretched) {
    Sprite* sprite = add(Sprite::fromFrame("trimmed"), {40, 40});
    // The full 80 x 80 picture spans 0 to 80 both ways. Its pixels begin 5 from the left and end 2
    // below the top, so they reach from 58 to 78.
    EXPECT_EQ(draw().batches()[0].bounds, (Rect{{5, 58}, {10, 20}}));
    sprite->setFlippedX(true);
    sprite->setContentSize({40, 80});
    // At half width the picture spans 20 to 60, and its pixels are 5 wide and 2.5 from an edge.
    // Flipped, that is the right edge: 60 - 2.5 - 5 = 52.5.
    EXPECT_EQ(draw().batches()[0].bounds, (Rect{{52.5f, 58}, {5, 20}}));
}

TEST_F(Scenes, AHugeQuadIsCutToTheScreen) {
    // About 41 million wide and 52 million high around the middle of the screen, so all four sides
    // have to be cut.
    add(Sprite::fromFile("a.png"), {320, 568})->setScale(640 * 640, 1136 * 1136);
    const auto& vertices = draw().batches()[0].vertices;
    EXPECT_EQ(vertices[0].position, Vec2(0, 0));
    EXPECT_EQ(vertices[2].position, Vec2(640, 1136));
}

TEST_F(Scenes, BatchesMergeOnlyPastWhatTheyDoNotOverlap) {
    add(Sprite::fromFile("a.png"), {100, 100});
    add(Sprite::fromFile("b.png"), {100, 100});
    Sprite* last = add(Sprite::fromFile("a.png"), {100, 300});
    // The last picture touches nothing of b.png, so it can join the first batch without changing
    // what is seen.
    EXPECT_EQ(draw().batches().size(), 2u);
    last->setPosition({120, 110});
    // Now it overlaps b.png and must be drawn after it, which takes a batch of its own.
    EXPECT_EQ(draw().batches().size(), 3u);
}

TEST_F(Scenes, APictureLaidOnItselfIsDrawnAtMostAFewLayersDeep) {
    constexpr int most = DrawList::mostLayers;
    const auto quadsDrawn = [this] { return draw().batches()[0].vertices.size() / 4; };
    const auto stack = [this](int layers, Vec2 position) {
        for (int layer = 0; layer < layers; ++layer)
            add(Sprite::fromFrame("whole"), position);
    };
    for (const auto& [layers, drawn] : {std::pair{2, 2}, {most, most}, {most + 1, most}, {300, most}}) {
        // Each round starts from an empty scene; the 300 layers of the last one stay for the check
        // below.
        scene->removeAllChildren();
        stack(layers, {100, 100});
        EXPECT_EQ(quadsDrawn(), drawn) << layers;
    }

    // Only what lies exactly on the layer before it is left out.
    stack(1, {100, 100.5f});
    stack(most, {100, 100});
    add(Sprite::fromFrame("whole"), {100, 100})->setOpacity(200);
    // The limit's worth from the 300, the one half a unit higher, a full stack again because that
    // one came between, and the one whose opacity differs.
    EXPECT_EQ(quadsDrawn(), 2 * most + 2);
}

/// Where each quad of a frame is drawn on the screen, batch by batch.
std::vector<Rect> quadsOf(const DrawList& list) {
    // Copies the rectangles, since the next draw refills the list they come from.
    std::vector<Rect> quads;
    for (const Batch& batch : list.batches())
        quads.insert(quads.end(), batch.quadBounds.begin(), batch.quadBounds.end());
    return quads;
}

TEST_F(Scenes, UnderACeilingAPictureIsDrawnLowerWithItsTopOnItUnlessItIsLifted) {
    constexpr float ceiling = 60;
    // A mask of 100 x 40 about its middle, and a clipped picture of 10 x 20 whose top stands 38 above its place.
    const auto clipped = [this](Vec2 place) {
        // `place` is captured by value because the returned function outlives this call.
        return [this, place](Node* parent) {
            // The mask's top is 20 above its middle. At (0, 0) the picture's top, 38, is the
            // higher one; at (0, -30) it is at 8 and the mask's is higher.
            auto* clipping = add(make<ClippingNode>(Sprite::fromFrame("whole")), {}, parent);
            add(Sprite::fromFrame("trimmed"), place, clipping);
            return clipping;
        };
    };
    // Each kind of picture. Where one has parts, some stand higher than others, so that a part lowered on its own
    // shows.
    const std::pair<const char*, std::function<Node*(Node*)>> kinds[] = {
        {"sprite", [this](Node* parent) { return add(Sprite::fromFrame("trimmed"), {}, parent); }},
        {"atlas label",
         [this](Node* parent) {
             return add(make<AtlasLabel>("0123", "a.png", Size{10, 20}, '0'), {}, parent);
         }},
        {"label",
         [this](Node* parent) {
             // Its pens fall on whole pixels, so that its letters are drawn where they are set.
             Label* label = add(make<Label>("ab", "", 25), {}, parent);
             label->setAnchorPoint(Anchor::BottomLeft);
             label->setLineHeight(25);
             label->enableOutline(Color::Black, 2);
             // The shadow lies 6 higher than the letters, so the label has parts of different
             // height.
             label->enableShadow(Color::Black, {2, 6});
             return label;
         }},
        {"shapes",
         [this](Node* parent) {
             auto* shapes = add(make<DrawNode>(), {}, parent);
             shapes->drawRect({{-10, -10}, {20, 20}}, Color::White, 2, Color::Red);
             // Its tip at 15 stands above the rectangle's upper side at 10.
             shapes->drawPolygon({{0, 0}, {10, 0}, {5, 15}}, Color::Blue);
             return shapes;
         }},
        {"clipped picture and its mask",
         [this](Node* parent) {
             auto* clipping = add(make<ClippingNode>(Sprite::fromFrame("trimmed")), {}, parent);
             add(Sprite::fromFrame("trimmed"), {}, clipping);
             return clipping;
         }},
        {"clipped picture above the top of its mask", clipped({0, 0})},
        {"clipped picture below the top of its mask", clipped({0, -30})},
    };
    for (const auto& [kind, place] : kinds) {
        // Where it fits under the ceiling, and where it would rise past it.
        for (const float height : {0.f, 60.f}) {
            const std::string what = format("%s at %g", kind, height);
            scene->removeAllChildren();
            // First without a ceiling, at the place on the screen that the board below will give
            // the same picture: its 10 plus `height`.
            place(add(make<Node>(), {40, 10 + height}));
            const std::vector<Rect> free = quadsOf(draw());
            // Two empty frames would compare equal and prove nothing.
            ASSERT_FALSE(free.empty()) << what;
            float top = -INFINITY;
            for (const Rect& quad : free)
                top = std::max(top, quad.top());
            // Guards the test's own numbers: each kind must fit at height 0 and rise past the
            // ceiling at 60. The sprite's top, for one, is at 48 and then at 108.
            EXPECT_EQ(top > ceiling, height > 0) << what;

            scene->removeAllChildren();
            Node* board = add(make<Node>(), {0, 10});
            // Set on a board that stands 10 up, yet the tops are held to 60 on the screen: the
            // ceiling is not counted from the board.
            board->setCeiling(ceiling);
            // The ceiling reaches the whole subtree, and only the drawing moves.
            Node* picture = place(add(make<Node>(), {40, height}, board));
            std::vector<Rect> lowered = free;
            // Every part goes down by what the highest one has too much, 48 for the sprite at 60,
            // so the picture keeps its shape.
            for (Rect& quad : lowered)
                quad.origin.y -= std::max(0.f, top - ceiling);
            EXPECT_EQ(quadsOf(draw()), lowered) << what;
            EXPECT_EQ(picture->getPosition(), Vec2()) << what;

            picture->liftCeiling();
            EXPECT_EQ(quadsOf(draw()), free) << what;
        }
    }
}

/// As the board's spotlight dims the screen through holes in a mask: the dimming stays where it is.
TEST_F(Scenes, APictureLiftedInAClippingThatIsLoweredKeepsItsPlace) {
    Node* board = add(make<Node>(), {0, 10});
    // The mask stands at 70 on the screen and its top at 108, so the ceiling of 60 will lower it
    // by 48.
    auto* clipping = add(make<ClippingNode>(Sprite::fromFrame("trimmed")), {40, 60}, board);
    Sprite* backdrop = add(Sprite::fromFrame("whole"), {}, clipping);
    backdrop->liftCeiling();
    const std::vector<Rect> free = quadsOf(draw());
    ASSERT_EQ(free.size(), 2);

    board->setCeiling(60);
    const std::vector<Rect> under = quadsOf(draw());
    ASSERT_EQ(under.size(), 2);
    // The first quad is the mask, which went down; the second is the lifted backdrop, which must
    // not follow the clipping that holds it.
    EXPECT_EQ(under[0].top(), 60);
    EXPECT_EQ(under[1], free[1]);
}

TEST_F(Scenes, OpacityCascadesOnlyWhenAskedButReachesAWidgetsPicture) {
    Button* button = addButton("", {100, 100});
    add(make<DrawNode>(), {}, button)->drawRect({{}, {5, 5}}, Color::White);
    button->setOpacity(51);
    // The button's own picture takes its opacity either way. The shapes laid on it stay at 255
    // until the button is asked to hand its opacity on.
    EXPECT_EQ(draw().batches()[0].vertices[0].color.a, 51);
    EXPECT_EQ(draw().batches()[1].vertices[0].color.a, 255);
    button->setCascadeOpacityEnabled(true);
    EXPECT_EQ(draw().batches()[0].vertices[0].color.a, 51);
    EXPECT_EQ(draw().batches()[1].vertices[0].color.a, 51);
}

TEST_F(Scenes, APurgeKeepsTexturesThatAreShown) {
    add(Sprite::fromFrame("whole"));
    pictures().texture("a.png");
    pictures().removeAllFrames();
    pictures().purge();
    // Only the texture of a.png goes. The sheet's is still held by the sprite, although its frames
    // are no longer known by name.
    EXPECT_EQ(host.unloaded, 1);
}

}  // namespace
}  // namespace engine
