/*
 * Renders a scene and checks that an opaque backdrop on a node with a ceiling still blackens every
 * pixel.
 */
#include <algorithm>

#include "engine/graphics/DrawNode.h"
#include "framework/ui/Ui.h"
#include "support/GameTest.h"

namespace dunmarrow {
namespace {

using Covers = SceneTest;

TEST_F(Covers, ABackdropHidesTheWholeScreenAlsoUnderACeiling) {
    // White beneath makes a gap in the backdrop show up in the pixel count.
    auto* white = make<DrawNode>();
    white->drawRect({{}, director().getVisibleSize()}, Color::White);
    scene()->addChild(white);
    Node* board = place(make<Node>(), scene(), Anchor::Middle, {320, 300});
    board->setCeiling(500);
    addBackdrop(board, 255);

    const desktop::Image shot = session.picture();
    EXPECT_EQ(std::ranges::count(shot.pixels, Color::Black), std::ssize(shot.pixels));
}

}  // namespace
}  // namespace dunmarrow
