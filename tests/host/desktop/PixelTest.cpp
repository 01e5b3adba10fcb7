/*
 * Draws small scenes and checks the pixels that come out, then checks when pictures are read from
 * disk and how long they stay in memory. A test builds its scene from boxes, picture files and
 * labels, calls draw() to keep the screen in `shot`, and asks shows() or extentOf() about it. Both
 * know only the last picture kept, so a changed scene has to be drawn again first. The read-ahead
 * tests ask for pictures of a known size, wait until the textures hold them, and check which are
 * kept, refused or let go as frames pass.
 */
#include <algorithm>
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/DrawNode.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/Ui.h"
#include "host/desktop/graphics/Decoder.h"
#include "support/Eventually.h"
#include "support/GameTest.h"
#include "support/Pictures.h"
#include "support/Printers.h"
#include "support/Process.h"

namespace dunmarrow {
namespace {

using desktop::Image;

// Blending and smoothing may move a channel by a step or two, so a difference of 2 still counts as
// the same colour. Alpha is not compared.
bool isNear(Color a, Color b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

class Pixels : public SceneTest {
protected:
    using SceneTest::SceneTest;

    static DrawNode* box(Node* parent, Rect rect, Color color, int z = 0) {
        auto* node = make<DrawNode>();
        node->drawRect(rect, color);
        parent->addChild(node, z);
        return node;
    }

    // The count goes up before it is used, so the first file is 1.png and no two pictures of a
    // test share a path. That lets ask() fill the budget with equal images.
    std::string file(const Image& image) {
        const std::string path = folder_ / format("%d.png", ++pictureCount_);
        writePng(image, path);
        return path;
    }
    Sprite* sprite(const Image& image) { return Sprite::fromFile(file(image)); }

    void draw() { shot = session.picture(); }
    const desktop::Textures& textures() { return session.host().screen().textures(); }

    // The picture's rows run down from the top while the scene's y runs up, so y is turned over:
    // in a picture 1136 high, y = 10 is row 1125.
    testing::AssertionResult shows(int x, int y, Color expected) const {
        const Color found = shot.at(x, shot.height - 1 - y);
        if (isNear(found, expected)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << format("(%d, %d) is %d %d %d", x, y, found.r, found.g, found.b);
    }

    /// Around all the pixels of that colour.
    Rect extentOf(Color color) const {
        std::optional<Rect> extent;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                if (!isNear(shot.at(x, y), color)) continue;
                // A pixel covers a unit square, so the corner pixels (400, 0) and (449, 49) unite
                // to a rectangle of 50 by 50 at (400, 0).
                const Rect pixel{{x, shot.height - 1 - y}, {1, 1}};
                // The first match stands in for the missing extent; starting from an empty
                // rectangle would pull the origin into the union.
                extent = extent.value_or(pixel).united(pixel);
            }
        }
        return extent.value_or(Rect{});
    }

    Image shot;

private:
    drive::TemporaryFolder folder_;
    int pictureCount_ = 0;
};

TEST_F(Pixels, ZOrderDecidesAndArrivalBreaksTies) {
    auto* red = box(scene(), {{0, 0}, {100, 100}}, Color::Red, 1);
    // A child with a negative z is drawn before its parent: red covers yellow from x = 80 to 100,
    // and yellow shows only to the right of that.
    box(red, {{80, 0}, {100, 100}}, Color::Yellow, -1);
    place(sprite(Image(100, 100, Color::Green)), scene(), Anchor::BottomLeft, {0, 50}, 0);
    // This has the same z as red but is added later, so it lies on top where they overlap.
    box(scene(), {{0, 0}, {20, 20}}, Color::Blue, 1);
    draw();
    EXPECT_TRUE(shows(10, 10, Color::Blue));
    EXPECT_TRUE(shows(90, 75, Color::Red));
    EXPECT_TRUE(shows(110, 75, Color::Yellow));
    EXPECT_TRUE(shows(50, 125, Color::Green));
    EXPECT_TRUE(shows(300, 300, Color::Black));

    // Red now goes below the picture at z 0, which spans y = 50 to 150, so the point that was red
    // turns green.
    red->setLocalZOrder(-1);
    draw();
    EXPECT_TRUE(shows(90, 75, Color::Green));
}

TEST_F(Pixels, PicturesStandUprightAndBlendByTheirAlphaAndOpacity) {
    Image picture(2, 2, Color::Red);
    // Row 0 is the top row, so the green pixel has to appear at y = 11, above the red one at y =
    // 10.
    picture.at(0, 0) = Color::Green.withAlpha(128);
    box(scene(), {{0, 0}, {640, 1136}}, Color::Blue);
    place(sprite(picture), scene(), Anchor::BottomLeft, {10, 10});
    place(sprite(picture), scene(), Anchor::BottomLeft, {20, 10})->setOpacity(64);
    draw();
    EXPECT_TRUE(shows(10, 10, Color::Red));
    // Alpha 128 over blue gives 128 of green and leaves 127 of the blue.
    EXPECT_TRUE(shows(10, 11, {0, 128, 127}));
    // Opacity 64 gives 64 of red over 191 of blue. For the half-clear green the two multiply: 128
    // * 64 / 255 is about 32, over 223 of blue.
    EXPECT_TRUE(shows(20, 10, {64, 0, 191}));
    EXPECT_TRUE(shows(20, 11, {0, 32, 223}));
}

TEST_F(Pixels, OnePixelScaledToMillionsOfUnitsCoversTheScreen) {
    // The scale is 409,600 by 1,290,496, so the edges lie hundreds of thousands of units off the
    // screen. The colour is compared exactly, not with isNear().
    place(sprite(Image(1, 1, Color::Red)), scene(), Anchor::Middle, {320, 568})->setScale(640 * 640, 1136 * 1136);
    draw();
    EXPECT_TRUE(std::ranges::all_of(shot.pixels, [](Color pixel) { return pixel == Color::Red; }));
}

TEST_F(Pixels, AnInvertedStencilCutsAHoleWhereItsAlphaIsAboveTheThreshold) {
    Image mask(100, 100, Color::Green);
    // The first 50 rows are the upper half of the mask. Their alpha of 60 lies below the threshold
    // of 0.5, about 128 of 255, so only the lower half counts as stencil.
    std::fill_n(mask.pixels.begin(), 100 * 50, Color::Green.withAlpha(60));
    Sprite* stencil = sprite(mask);
    stencil->setPosition({150, 150});
    auto* clipping = show(make<ClippingNode>(stencil));
    clipping->setInverted(true);
    clipping->setAlphaThreshold(0.5f);
    box(clipping, {{0, 0}, {400, 400}}, Color::Red);
    box(scene(), {{0, 0}, {640, 1136}}, Color::Blue, -1);
    box(scene(), {{100, 100}, {10, 10}}, Color::Yellow, 1);
    draw();
    // The stencil covers 100 to 200 on both axes. Inverted, its lower half is the hole, and red
    // stays elsewhere, even under the faint upper half. The yellow box is drawn after the node and
    // inside the hole's corner, which shows that the stencil is no longer in force.
    EXPECT_TRUE(shows(50, 50, Color::Red));
    EXPECT_TRUE(shows(150, 125, Color::Blue));
    EXPECT_TRUE(shows(150, 175, Color::Red));
    EXPECT_TRUE(shows(105, 105, Color::Yellow));

    stencil->setPosition({300, 300});
    clipping->setInverted(false);
    draw();
    // Not inverted, red stays only inside the opaque half: the mask now spans 250 to 350, and its
    // lower half is 50 high.
    EXPECT_EQ(extentOf(Color::Red), (Rect{{250, 250}, {100, 50}}));
}

TEST_F(Pixels, AScrollViewClipsItsContentAndNothingAfterIt) {
    auto* view = place(make<ScrollView>(Size{200, 100}), scene(), Anchor::BottomLeft, {50, 300});
    view->setInnerContainerSize({200, 1000});
    // The box reaches past the view on every side, so the extent of red is the clipping rectangle
    // itself.
    box(view->getInnerContainer(), {{-500, -500}, {2000, 2000}}, Color::Red);
    // Drawn after the view and wholly outside it, this box would vanish if the clipping stayed on.
    box(scene(), {{400, 0}, {50, 50}}, Color::Green, 1);
    draw();
    EXPECT_EQ(extentOf(Color::Red), (Rect{{50, 300}, {200, 100}}));
    EXPECT_EQ(extentOf(Color::Green), (Rect{{400, 0}, {50, 50}}));
}

TEST_F(Pixels, AnOutlineSurroundsLettersOfTheirOwnColours) {
    auto* label = place(make<Label>("HH", "fonts/en.otf", 100), scene(), Anchor::Middle, {320, 568});
    label->enableOutline(Color::Blue, 5);
    // White, red and blue tell the first letter, the second and the outline apart. The label is
    // centred at x = 320, so one letter lies on each side of that.
    label->getLetter(1)->setColor(Color::Red);
    draw();
    const Rect first = extentOf(Color::White), second = extentOf(Color::Red), outline = extentOf(Color::Blue);
    EXPECT_NEAR(first.size.height, 73, 4);
    EXPECT_EQ(first.size, second.size);
    EXPECT_LT(first.right(), 320);
    EXPECT_GT(second.left(), 320);
    EXPECT_NEAR(first.left() - outline.left(), 5, 1);
    EXPECT_NEAR(outline.right() - second.right(), 5, 1);
    EXPECT_NEAR(outline.top() - first.top(), 5, 1);
    EXPECT_NEAR(first.bottom() - outline.bottom(), 5, 1);
}

TEST_F(Pixels, TextSurvivesTheAtlasOverflowingAndBeingEmptied) {
    place(make<Label>("Dunmarrow", "fonts/en.otf", 40), scene(), Anchor::Middle, {320, 1000});
    draw();
    const Image before = shot;
    // The generation has to change by the end. Without that check, an atlas large enough for all
    // the letters would let the test pass with nothing emptied.
    const unsigned generation = Engine::get().host.fonts.generation();

    Label* huge = show(make<Label>("WMQGOD", "fonts/en.otf"));
    for (int size = 500; size < 510; ++size) {
        huge->setFontSize(size);
        draw();
    }
    huge->removeFromParent();
    draw();
    EXPECT_NE(Engine::get().host.fonts.generation(), generation);
    // The first label was not touched, yet it has to look the same from glyphs made anew.
    // Comparing inside EXPECT_TRUE keeps a failure from printing the pixels.
    EXPECT_TRUE(shot.pixels == before.pixels);
}

TEST_F(Pixels, LargePicturesTakeTurnsInMemory) {
    const Color colors[]{Color::Red, Color::Green, Color::Blue, Color::Yellow};
    std::vector<Ref<Sprite>> sprites;
    for (const Color color : colors) {
        // At four bytes a pixel each picture takes 8 MiB. The references keep the sprites alive
        // while they are out of the scene.
        sprites.emplace_back(sprite(Image(1024, 2048, color)));
    }
    // The last turn goes back to the first picture, which has to come out right even if it gave
    // way to the others.
    for (const int turn : {0, 1, 2, 3, 0}) {
        scene()->removeAllChildren();
        show(sprites[turn].get());
        draw();
        EXPECT_TRUE(shows(10, 10, colors[turn]));
        EXPECT_LE(textures().residentBytes(), desktop::Textures::budget);
    }
}

/// A screen that draws reads each picture ahead, on other threads, from the moment that a sprite is given it.
class ReadAhead : public Pixels {
protected:
    // The budget counted in pictures of one mebibyte, as ask() makes them, and a few more than
    // fit.
    static constexpr int mebibytes = desktop::Textures::budget >> 20, over = 4;

    explicit ReadAhead(bool drawn = true) {
        // Nothing is read ahead until a first frame is drawn, so this one, still empty, opens the
        // way.
        if (drawn) draw();
    }

    /// Pictures of a mebibyte each, in the order given.
    std::vector<Sprite*> ask(int count, Vec2 where = {}) {
        std::vector<Sprite*> pictures;
        for (int index = 0; index < count; ++index) {
            // 512 * 512 pixels of four bytes are one mebibyte. Placing the visible sprite in the
            // scene asks for its picture, so the order of this loop is the order of the requests.
            pictures.push_back(place(sprite(Image(512, 512, Color::Red)), scene(), Anchor::BottomLeft, where));
        }
        return pictures;
    }
    bool areRead(auto first, auto last) const { return std::all_of(first, last, isRead); }
    bool noneRead(auto first, auto last) const { return std::none_of(first, last, isRead); }

    /// A picture of one pixel whose header claims a million on each side.
    std::string hugeFile() {
        const std::string path = file(Image(1, 1, Color::Red));
        writeFile(path, withClaimedSize(readFile(path), 1'000'000, 1'000'000));
        return path;
    }

    /// A picture of a mebibyte, read ahead and hidden before it is drawn.
    Sprite* readHidden() {
        Sprite* picture = ask(1).front();
        // Hidden in the frame that asked for it: the reading goes on, but no frame draws the
        // picture.
        picture->setVisible(false);
        EXPECT_TRUE(eventually([&] { return isRead(picture); }));
        return picture;
    }
    static void askAgain(Sprite* hidden) {
        // Showing it is the request, and hiding it at once keeps the next frame from drawing it.
        hidden->setVisible(true);
        hidden->setVisible(false);
    }

    /// Whether drawing it would read nothing.
    std::function<bool(const Sprite*)> isRead = [this](const Sprite* sprite) {
        return textures().isRead(sprite->getSpriteFrame().texture->id);
    };

    static std::ptrdiff_t threadCount() {
        // Linux lists each thread of the process as an entry here.
        const std::filesystem::directory_iterator threads("/proc/self/task");
        return std::distance(begin(threads), end(threads));
    }
};

TEST_F(ReadAhead, APictureIsReadBeforeItIsDrawn) {
    const std::string path = file(Image(300, 200, Color::Green));
    const Sprite* picture = place(Sprite::fromFile(path), scene(), Anchor::BottomLeft, {0, 0});
    ASSERT_TRUE(eventually([&] { return isRead(picture); }));
    // With the file gone, the frame can take the picture only from memory.
    std::filesystem::remove(path);
    draw();
    EXPECT_TRUE(shows(150, 100, Color::Green));
}

TEST_F(ReadAhead, WhatIsBuiltHiddenIsReadOnlyOnceItIsShown) {
    Node* menu = make<Node>();
    menu->setVisible(false);
    const Sprite* picture = place(sprite(Image(300, 200, Color::Green)), menu, Anchor::BottomLeft, {0, 0});
    show(menu);
    // Once all reading has ended, an unread picture is one that was not asked for, rather than one
    // still to come.
    ASSERT_TRUE(eventually([this] { return !textures().isReadingAhead(); }));
    EXPECT_FALSE(isRead(picture));

    menu->setVisible(true);
    ASSERT_TRUE(eventually([&] { return isRead(picture); }));
    draw();
    EXPECT_TRUE(shows(150, 100, Color::Green));
}

TEST_F(ReadAhead, AFrameWaitsForEachPictureThatIsNotReadYet) {
    constexpr int count = 16;
    const auto colorOf = [](int index) {
        // Steps of 16 tell the colours apart, as isNear() allows only 2, and stay within a byte:
        // the last is 240, 15, 100.
        return Color{static_cast<std::uint8_t>(16 * index), static_cast<std::uint8_t>(255 - 16 * index), 100};
    };
    for (int index = 0; index < count; ++index) {
        Sprite* picture = place(sprite(Image(400, 400, colorOf(index))), scene(), Anchor::BottomLeft,
                                {100.0f * (index % 4), 100.0f * (index / 4)});
        picture->setScale(0.25f);
    }
    // Drawn at once, with no wait for the reading, so the frame itself has to see to it that all
    // 16 are there.
    draw();
    for (int index = 0; index < count; ++index) {
        EXPECT_TRUE(shows(100 * (index % 4) + 50, 100 * (index / 4) + 50, colorOf(index))) << index;
    }
}

TEST_F(ReadAhead, PicturesReadAndNotDrawnYetKeepToTheBudget) {
    // In one frame, as a scene is built, the first asked are read: its backdrop before its hidden menus.
    const std::vector<Sprite*> earlier = ask(mebibytes + over);
    ASSERT_TRUE(eventually([&] { return areRead(earlier.begin(), earlier.end() - over); }));
    EXPECT_TRUE(noneRead(earlier.end() - over, earlier.end()));

    // What earlier frames asked for and did not draw gives way, the oldest first.
    for (Sprite* picture : earlier)
        picture->setVisible(false);
    // This frame draws none of them, so from here on they are what an earlier frame asked for.
    draw();
    const std::vector<Sprite*> later = ask(over);
    ASSERT_TRUE(eventually([&] { return areRead(later.begin(), later.end()); }));
    EXPECT_TRUE(noneRead(earlier.begin(), earlier.begin() + over));
    EXPECT_TRUE(areRead(earlier.begin() + over, earlier.end() - over));

    for (Sprite* picture : earlier)
        picture->setVisible(true);
    // Shown together they need more than the budget, and the frame must still come out.
    draw();
    EXPECT_TRUE(shows(256, 256, Color::Red));
}

TEST_F(ReadAhead, APictureAskedForAgainGivesWayAfterThoseAskedSince) {
    const std::vector<Sprite*> earlier = ask(mebibytes);
    ASSERT_TRUE(eventually([&] { return areRead(earlier.begin(), earlier.end()); }));
    for (Sprite* picture : earlier)
        picture->setVisible(false);
    draw();

    // Shown again and not drawn yet, the first asked is now younger than the others.
    earlier.front()->setVisible(true);
    // The budget is full, so one more picture pushes out one other: the second asked, since the
    // first was renewed.
    const Sprite* later = ask(1).front();
    ASSERT_TRUE(eventually([&] { return isRead(later); }));
    EXPECT_TRUE(isRead(earlier.front()));
    EXPECT_FALSE(isRead(earlier[1]));
}

/// As at launch: nothing is read ahead before the first frame.
class ReadAheadAtLaunch : public ReadAhead {
protected:
    ReadAheadAtLaunch() : ReadAhead(false) {}
};

TEST_F(ReadAheadAtLaunch, TheFirstFrameReadsWhatWasAskedFirst) {
    // Off the screen, so that the frame does not draw them and so read them all.
    const std::vector<Sprite*> pictures = ask(mebibytes + over, {-1000, -1000});
    draw();
    ASSERT_TRUE(eventually([this] { return !textures().isReadingAhead(); }));
    EXPECT_TRUE(areRead(pictures.begin(), pictures.end() - over));
    EXPECT_TRUE(noneRead(pictures.end() - over, pictures.end()));
}

TEST_F(ReadAhead, APictureThatIsNotDrawnSoonIsLetGo) {
    const std::string path = file(Image(300, 200, Color::Green));
    Sprite* picture = place(Sprite::fromFile(path), scene(), Anchor::BottomLeft, {0, 0});
    picture->setVisible(false);
    ASSERT_TRUE(eventually([&] { return isRead(picture); }));
    // This draws one frame more than the limit. The next test draws just the limit and still
    // counts on its picture.
    for (int frame = 0; frame <= desktop::Textures::framesToBeDrawn; ++frame) {
        draw();
    }
    EXPECT_FALSE(isRead(picture));
    // The file is still there, so the picture comes back by being read again.
    picture->setVisible(true);
    draw();
    EXPECT_TRUE(shows(150, 100, Color::Green));
}

TEST_F(ReadAhead, APictureAskedForAgainWhileItIsReadAheadWaitsToBeDrawnFromThen) {
    Sprite* picture = readHidden();
    // So many frames that half as many more would let it go, if they counted from when it was first asked for.
    for (int frame = 0; frame < desktop::Textures::framesToBeDrawn; ++frame) {
        draw();
    }
    askAgain(picture);
    for (int frame = 0; frame < desktop::Textures::framesToBeDrawn / 2; ++frame) {
        draw();
    }
    // One and a half times the limit have been drawn in all, but only half of it since the second
    // request.
    EXPECT_TRUE(isRead(picture));
}

TEST_F(ReadAhead, APictureAskedForAgainWhileItIsReadAheadKeepsItsRoomFromThoseAskedAfterIt) {
    Sprite* picture = readHidden();
    // A frame passes, so the first request is an old one, and only the renewed one below can
    // protect the picture.
    draw();
    // In one frame, as when a scene shows one of its menus again and then builds another.
    askAgain(picture);
    const std::vector<Sprite*> later = ask(mebibytes);
    ASSERT_TRUE(eventually([this] { return !textures().isReadingAhead(); }));
    EXPECT_TRUE(isRead(picture));
    EXPECT_TRUE(areRead(later.begin(), later.end() - 1));
    // The old picture holds one place, so of as many requests as the budget has places the last
    // finds no room.
    EXPECT_FALSE(isRead(later.back()));
}

TEST_F(ReadAhead, APictureThatNoTextureTakesIsRefusedAndMakesNoRoom) {
    const std::vector<Sprite*> drawn = ask(over);
    draw();
    // Two frames on, they may make room.
    for (Sprite* picture : drawn)
        picture->setVisible(false);
    draw();
    draw();
    const std::size_t resident = textures().residentBytes();
    ASSERT_GT(resident, 0);

    const Sprite* huge = place(Sprite::fromFile(hugeFile()), scene(), Anchor::BottomLeft, {0, 0});
    EXPECT_FALSE(huge->getSpriteFrame());
    EXPECT_THAT(session.host().takeComplaints(), testing::ElementsAre(testing::StartsWith("missing picture")));
    draw();
    // Had room been made for the huge picture, hidden ones would be gone and the total lower.
    EXPECT_EQ(textures().residentBytes(), resident);
}

TEST_F(ReadAhead, APictureOverEitherBoundIsReadAsAClearPixelOnEitherThread) {
    // The second is whole, and just over the pixels that the game spends memory on. Clear, it compresses to little.
    for (const std::string& path : {hugeFile(), file(Image(4097, 4096))}) {
        for (const bool onThisThread : {false, true}) {
            desktop::Decoder decoder;
            // Paused, the decoder leaves the reading to take(), on this thread, which is why the
            // check below does not wait for it to be done.
            if (onThisThread) decoder.pause();
            const desktop::Decoder::Ticket reading = decoder.start(path);
            ASSERT_TRUE(onThisThread || eventually([&] { return decoder.isDone(reading); }));
            // Compared whole, so that a failure does not print millions of pixels.
            EXPECT_TRUE(decoder.take(reading).pixels == std::vector{Color::Clear}) << path << ' ' << onThisThread;
        }
    }
}

TEST_F(ReadAhead, NoThreadReadsInTheBackgroundNorOutlivesTheScreen) {
    session.setInBackground(true);
    const auto resting = threadCount();
    session.setInBackground(false);
    std::vector<Sprite*> pictures;
    for (const Color color : {Color::Red, Color::Green, Color::Blue, Color::Yellow}) {
        pictures.push_back(show(sprite(Image(800, 800, color))));
    }
    EXPECT_GT(threadCount(), resting);
    session.setInBackground(true);
    // Checked at once, without eventually(): the readers must have ended before the call returns.
    EXPECT_EQ(threadCount(), resting);
    session.setInBackground(false);
    EXPECT_TRUE(eventually([&] { return std::ranges::all_of(pictures, isRead); }));

    // A scene that is left before its pictures are read, and one that is still reading when the game ends.
    for (const Color color : {Color::Red, Color::Green, Color::Blue, Color::Yellow}) {
        show(sprite(Image(800, 800, color)));
    }
    enter(make<Scene>());
    draw();
    EXPECT_TRUE(shows(400, 400, Color::Black));
    for (const Color color : {Color::Red, Color::Green, Color::Blue, Color::Yellow}) {
        show(sprite(Image(800, 800, color)));
    }
}

TEST_F(Pixels, AScreenCaptureIsTheScreenAsAPng) {
    box(scene(), {{0, 1036}, {100, 100}}, Color::Red);
    // The step below takes the capture and calls back, and `shot` then holds what was read from
    // the file, so extentOf() measures the PNG. The box touches the top of the screen, so an
    // upside-down file would show it at y = 0.
    director().captureScreen("screenshot.png",
                             [this](bool, const std::string& path) { shot = desktop::readPng(path).value(); });
    session.step();
    EXPECT_EQ(extentOf(Color::Red), (Rect{{0, 1036}, {100, 100}}));
}

class DoublePixels : public Pixels {
protected:
    DoublePixels() : Pixels(doubled(testSettings())) {}

    // Static, because it runs before the base class is built. The scene keeps its units and gets
    // two pixels for each.
    static drive::Settings doubled(drive::Settings settings) {
        settings.screen = settings.screen * 2;
        return settings;
    }
};

TEST_F(DoublePixels, TextIsSharpAtTheRealResolution) {
    // At two pixels a unit, 320.3 falls at 640.6, between pixels, where a letter that is not moved
    // to a whole pixel gets blurred edges.
    place(make<Label>("I", "fonts/en.otf", 100), scene(), Anchor::Middle, {320.3f, 568});
    draw();
    const auto row = std::span(&shot.at(0, shot.height / 2), shot.width);
    EXPECT_GT(std::ranges::count(row, Color::White), 20);
    // A row through the middle crosses the stem once, which allows one partly covered pixel for
    // each of its edges.
    EXPECT_LE(std::ranges::count_if(row, [](Color pixel) { return pixel.r != 0 && pixel.r != 255; }), 2);
}

}  // namespace
}  // namespace dunmarrow
