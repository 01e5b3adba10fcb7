/*
 * Tests markup parsing, text, buttons, sprites, the slider and labels by putting widgets into a
 * scene and driving touches and time by hand. Listeners append to trace, whose text then shows
 * both the order and the number of events. wait() runs the frames that long presses depend on, and
 * a press stays down until release() is called.
 */
#include "engine/EngineTest.h"
#include "framework/widgets/BaseLabel.h"
#include "framework/widgets/SimpleSlider.h"
#include "framework/widgets/SmartButton.h"
#include "framework/widgets/SmartSprite.h"
#include "framework/widgets/SmartText.h"

namespace dunmarrow {
namespace {

using Widgets = EngineTest;

TEST(TagMarkup, CountsLettersOfTheShownText) {
    // Ranges are half-open and count letters, not bytes: 天 takes three bytes, but "12" is still
    // {1, 3}. A stray closing tag is plain text, so its eight letters put x at 8. Unfinished
    // markup gives ERROR but keeps the tags completed before it.
    const std::tuple<const char*, const char*, std::vector<TextTag>> cases[] = {
        {R"(天{tag="g"}12{/tag}!)", "天12!", {{"g", 1, 3}}},
        {R"({tag="a"}x{/tag}{tag="b"}yz{/tag})", "xyz", {{"a", 0, 1}, {"b", 1, 3}}},
        {R"("}{/tag}{tag="a"}x{/tag})", R"("}{/tag}x)", {{"a", 8, 9}}},
        {R"({tag="y)", "ERROR", {}},
        {R"({tag="y"}a{/tag}{tag="r"}b)", "ERROR", {{"y", 0, 1}}}};
    for (const auto& [markup, text, tags] : cases) {
        EXPECT_EQ(parseTagMarkup(markup)->text, text);
        EXPECT_EQ(parseTagMarkup(markup)->tags, tags) << markup;
    }
}

TEST_F(Widgets, TextColoursTagsApartFromTheRestAndFollowsItsSize) {
    SmartText* text = add(SmartText::create(R"(a{tag="y"}b{/tag}c)", "fonts/en.otf", 20));
    text->setTextColor("y", Color::Yellow);
    text->setTextColor(Color::Red);
    // Neither string changes the display: "abc" is already shown, and a lone 0xff byte is not
    // valid UTF-8. So b keeps its tag colour.
    text->setString("abc");
    text->setString("\xff");
    EXPECT_EQ(text->getLetter(1)->getColor(), Color::Yellow);
    EXPECT_EQ(text->getLetter(2)->getColor(), Color::Red);
    EXPECT_EQ(text->getVirtualRenderer()->getWorldBox(), text->getWorldBox());
    EXPECT_EQ(text->getWidth(), 30);

    text->setString(R"({tag="g"}a{/tag}bc)");
    // New markup drops the earlier colours, so the untagged b is white, not red.
    EXPECT_EQ(text->getLetter(1)->getColor(), Color::White);
    text->ignoreContentAdaptWithSize(false);
    text->setContentSize({200, 50});
    EXPECT_EQ(text->clone()->getContentSize(), Size(200, 50));
    EXPECT_EQ(text->getAutoRenderSize().width, 30);
}

TEST_F(Widgets, AHeldButtonFiresOnceThenEveryFrameAndStillClicks) {
    SmartButton* button = add(SmartButton::create("whole"), {100, 100});
    button->addLongPressEventOnceListener([this](SmartButton*) { trace += '1'; });
    button->addLongPressEventListener([this](SmartButton*) { trace += 'r'; });
    button->onClick([this] { trace += 'c'; });
    // The long press starts after about a second: 0.9 s gives just a click, while 1.5 s gives 1,
    // then half a second of r, then the click.
    for (const float seconds : {0.9f, 1.5f}) {
        engine.touches.press({100, 100});
        wait(seconds);
        engine.touches.release({100, 100});
        wait(1);
    }
    EXPECT_THAT(trace, testing::MatchesRegex("c1r{28,29}c"));

    trace.clear();
    // Disabling the button from inside the callback must end the repeats; the finger stays down,
    // so no click is due.
    button->addLongPressEventOnceListener([](SmartButton* held) { held->setEnabled(false); });
    engine.touches.press({100, 100});
    wait(2);
    EXPECT_EQ(trace, "");
}

TEST_F(Widgets, AButtonRestoresItsScaleOnlyAfterAPress) {
    SmartButton* button = add(SmartButton::create("whole"), {100, 100});
    button->setSmartScale(true);
    button->setScale(2);
    // Toggling without a press must leave the scale at 2. A press then enlarges it by a twentieth:
    // 2 * 1.05 = 2.1.
    button->setEnabled(false);
    button->setEnabled(true);
    engine.touches.press({100, 100});
    EXPECT_FLOAT_EQ(button->getScale(), 2.1f);
    engine.touches.release({100, 100});
    EXPECT_EQ(button->getScale(), 2);
}

TEST_F(Widgets, ShapesAreHitOnTheirEdgesButNotWhereTheyAreClear) {
    for (const Vec2 point : {Vec2{0, 2}, Vec2{2, 0}, Vec2{2, 2}, Vec2{1, 1}, Vec2{3, 3}, Vec2{0, 5}, Vec2{-1, 0}}) {
        // The long edge is x + y = 4 and counts as inside. No point here has a negative y, so that
        // side is not checked; adding such a point needs a third condition.
        const bool inside = point.x >= 0 && point.x + point.y <= 4;
        EXPECT_EQ(isPointInTriangle(point, {0, 0}, {4, 0}, {0, 4}), inside) << point;
        // The same corners the other way round, since the winding must not matter.
        EXPECT_EQ(isPointInTriangle(point, {0, 0}, {0, 4}, {4, 0}), inside) << point;
    }

    SmartSprite* sprite = SmartSprite::createWithSpriteFrameName("trimmed");
    EXPECT_FALSE(sprite->hitTest({0, 0}));
    add(sprite, {40, 40})->setIgnoreTransparent(true);
    SmartButton* button = add(SmartButton::create("trimmed"), {40, 40});
    button->setIgnoreTransparent(true);
    EXPECT_TRUE(sprite->hitTest({10, 70}) && button->hitTest({10, 70}));
    EXPECT_FALSE(sprite->hitTest({40, 40}) || button->hitTest({40, 40}));
}

TEST_F(Widgets, TheSliderFollowsTheFingerWithinItsTrack) {
    SimpleSlider* slider = SimpleSlider::create({.backgroundFrame = "whole",
                                                 .barFrame = "whole",
                                                 .thumbFrame = "whole",
                                                 .textAt100 = "full",
                                                 .onChange = [this](int value) { trace += format("%d ", value); }});
    add(slider, {320, 500});
    // Depends on the label being the second child; another order makes the cast null.
    const auto* label = dynamic_cast<Label*>(slider->getChildren()[1].get());
    const Vec2 quarter = slider->convertToWorldSpace(slider->getPositionFor(25)) + Vec2{0.5f, 0};
    tap(quarter);
    slider->setEnabled(true);
    engine.touches.press(quarter);
    EXPECT_EQ(label->getString(), "25%");
    // Past the end the value stops at 100, and the height of the finger does not matter while it
    // is held.
    engine.touches.move({600, 0});
    engine.touches.release({600, 0});
    EXPECT_EQ(label->getString(), "full");
    EXPECT_THAT(trace, testing::MatchesRegex("25 .*100 100 "));
}

TEST_F(Widgets, ARebuiltLabelKeepsItsAnchor) {
    BaseLabel* label = add(BaseLabel::create("a", "fonts/en.otf", 20), {100, 0});
    label->setAnchorPoint(Anchor::BottomRight);
    label->setString("abcd");
    ASSERT_EQ(label->getChildren().size(), 1u);
    // The anchor holds the right edge at 100; four letters 10 wide put the left edge at 100 - 40 =
    // 60.
    EXPECT_EQ(label->getChildren()[0]->getWorldBox().origin, Vec2(60, 0));
}

}  // namespace
}  // namespace dunmarrow
