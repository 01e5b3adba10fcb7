/*
 * Presses, moves and releases touches by hand and checks who receives them, first with overlapping
 * buttons, then with sliders, page views, scroll views and tables. A press belongs to the widget
 * that took it until it is released or cancelled, and many tests change something in between.
 * Clicks arrive within the call that releases the touch, so time has to pass only where something
 * scrolls or is destroyed.
 */
#include "engine/EngineTest.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TableView.h"

namespace engine {
namespace {

using Touches = EngineTest;
// A button placed here covers 50 to 150 across and 80 to 120 upwards.
constexpr Vec2 spot{100, 100};

TEST_F(Touches, GoFromFrontToBackAndEndWithTheScene) {
    // Adds its letter and then claims the touch, by way of the comma operator. It is heard only
    // when no button took the touch.
    scene->addTouchListener({.onBegan = [&](const Touch&) { return trace += "s", true; }});
    Button* first = addButton("a", spot);
    Button* second = addButton("b", spot);
    tap(spot);
    // Puts b behind a. It still comes before the scene's own listener, as the third tap shows.
    second->setLocalZOrder(-1);
    tap(spot);
    first->removeFromParent();
    tap(spot);
    // Just on the right edge, which no longer belongs to the button, so the scene gets this one.
    tap(spot + Vec2{50, 0});
    EXPECT_EQ(trace, "babs");
}

TEST_F(Touches, OnlyAnEnabledShownButtonWithASizeSwallows) {
    const struct {
        std::function<void(Button*)> change;
        bool swallows;
    } cases[] = {
        {[](Button* button) { button->setOpacity(0); }, true},
        {[](Button* button) { button->setContentSize({}); }, true},
        {[](Button* button) { button->setEnabled(false); }, false},
        {[](Button* button) { button->setScale(0); }, false},
        {[](Button* button) { button->setPosition({}), button->setScale(6); }, true},
        {[](Button* button) { button->getParent()->setVisible(false); }, false},
    };
    // Added first and therefore behind the buttons under test. These have no click handler, so a
    // swallowed tap leaves the trace empty.
    addButton("through", spot);
    for (const auto& [change, swallows] : cases) {
        Node* holder = add(make<Node>());
        change(add(make<Button>("whole"), spot, holder));
        trace.clear();
        tap(spot);
        EXPECT_EQ(trace, swallows ? "" : "through");
        holder->removeFromParent();
    }
}

TEST_F(Touches, APressSurvivesReloadsAndBlockersButNotBeingDisabled) {
    Button* button = addButton("old", spot);
    engine.touches.press(spot);
    button->loadTextures("whole", "trimmed");
    button->setEnabled(true);
    button->onClick([&] { trace += "new"; });
    Button* blocker = addButton("blocker", spot);
    // The press began on the button, so the blocker gets nothing, and the handler that is set at
    // the time of release is the one called.
    engine.touches.release(spot);
    blocker->removeFromParent();

    engine.touches.press(spot);
    // Disabling cancels the press for good; enabling the button again does not bring it back.
    button->setEnabled(false);
    button->setEnabled(true);
    engine.touches.release(spot);
    EXPECT_EQ(trace, "new");
}

TEST_F(Touches, EveryPressEndsOrIsCancelledOnceAndTheClickComesLast) {
    Button* button = addButton("!", spot);
    // The event's value picks the letter, so the string has to follow the order of the enum.
    button->onTouch([&](TouchEvent event) { trace += "bmec"[static_cast<int>(event)]; });
    // The removal stands last because it leaves no button for another round. After a cancel, the
    // release that follows must add nothing.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] {}, "be!"},
        {[&] { engine.touches.cancel(); }, "bc"},
        {[&] { button->setEnabled(false), button->setEnabled(true); }, "bc"},
        {[&] { button->removeFromParent(); }, "bc"},
    };
    for (const auto& [meanwhile, events] : cases) {
        trace.clear();
        engine.touches.press(spot);
        meanwhile();
        engine.touches.release(spot);
        EXPECT_EQ(trace, events);
    }
}

TEST_F(Touches, AHandlerMayReplaceItselfAndRemoveItsButton) {
    const Weak<Button> button = addButton("", spot);
    engine.step();
    button->onClick([&, text = std::string(40, 'x')] {
        button->onClick({});
        button->removeFromParent();
        // The handler has just been replaced and its button removed, yet it still reads its own
        // capture, so the call has to keep it alive until it returns.
        trace += text.back();
    });
    tap(spot);
    engine.step();
    EXPECT_EQ(trace, "x");
    EXPECT_EQ(button.get(), nullptr);
}

TEST_F(Touches, ASliderFollowsTheFingerAndReportsAReleaseAnywhere) {
    Slider* slider = add(make<Slider>("whole", "whole", "trimmed"), spot);
    std::vector<SliderEvent> events;
    slider->onSlide([&](SliderEvent event) { events.push_back(event); });
    // The bar runs from 50 to 150, so 103 means 53 percent. The press itself sets it, and the
    // distant release changes nothing but still lifts the knob.
    engine.touches.press({103, 100});
    engine.touches.release({600, 900});
    EXPECT_EQ(slider->getPercent(), 53);
    EXPECT_EQ(events, (std::vector{SliderEvent::KnobDown, SliderEvent::PercentChanged, SliderEvent::KnobUp}));

    engine.touches.press({103, 100});
    slider->setEnabled(false);
    // Would be 90 percent if the slider were still following.
    engine.touches.move({140, 100});
    EXPECT_EQ(slider->getPercent(), 53);
}

TEST_F(Touches, APageViewTurnsBeforeItsFirstDrawAndSnapsAfterADrag) {
    PageView* pages = add(make<PageView>(Size{200, 200}));
    for (int i = 0; i < 3; ++i)
        pages->insertPage(make<Layout>(), i);
    pages->onScroll([&](ScrollEvent event) { trace += event == ScrollEvent::AutoScrollEnded ? "." : ""; });
    // Asked for before any step or draw, so the view has to lay out its pages by itself to know
    // that page 2 begins at 400.
    pages->scrollToPage(2);
    wait(1);
    engine.touches.press({10, 100});
    engine.touches.move({150, 100});
    // The finger rests, so it has no speed left when it lifts.
    wait(0.5f);
    engine.touches.release({150, 100});
    wait(1);
    engine.touches.wheel({150, 100}, 0);  // A sideways turn.
    wait(1);
    // The drag took 140 off 400. At 260 page 1 is the nearest, and it begins at 200.
    EXPECT_EQ(pages->getOffset(), 200);
    // One end for the turn to page 2 and one for the snap; the wheel that did not move adds none.
    EXPECT_EQ(trace, "..");
}

TEST_F(Touches, AGlideStopsAtTheEndOfContentThatShrinksUnderIt) {
    ScrollView* view = add(make<ScrollView>(Size{200, 200}));
    view->setInnerContainerSize({200, 2000});
    view->scrollToOffset(1500, 1);
    wait(0.1f);
    view->setInnerContainerSize({200, 500});
    wait(1);
    // Content of 500 in a view of 200 can scroll by 300 at most, so the glide to 1500 has to end
    // there.
    EXPECT_EQ(view->getOffset(), 300);
}

/// Ten rows of 40 in a view of 100 x 100, each a button that tells its row.
class Tables : public EngineTest, public TableViewDataSource {
protected:
    // Loads the rows here rather than while the members are set up, so that `built` and `table`
    // are ready when the table asks for cells.
    Tables() { table->reloadData(); }

    int numberOfCellsInTableView(TableView*) override { return 10; }
    Size cellSizeForTable(TableView*) override { return {100, 40}; }
    TableViewCell* tableCellAtIndex(TableView* view, int index) override {
        TableViewCell* cell = view->dequeueCell();
        if (!cell) {
            ++built;
            cell = make<TableViewCell>();
            addButton("", {50, 20}, cell)->setName("button");
        }
        // Set on every call, as a cell that is used again still has the handler of its former row.
        cell->getChildByName<Button>("button")->onClick([this, index] { trace += std::to_string(index); });
        return cell;
    }

    int built = 0;
    // Covers 200 to 300 on the screen.
    TableView* table = add(make<TableView>(this, Size{100, 100}), {0, 200});
};

TEST_F(Tables, FillFromTheTopAndCutOffTouches) {
    tap({50, 290});
    tap({50, 205});
    // Row 2 reaches from 180 to 220, but the view ends at 200, so its button is hit at 205 and not
    // at 195.
    tap({50, 195});
    EXPECT_EQ(trace, "02");
    EXPECT_EQ(table->cellAtIndex(3), nullptr);
}

TEST_F(Tables, UpdatingARowKeepsItsCellThePositionAndAPress) {
    // Two rows of 40, which brings row 2 to the top, where the press below meets it.
    engine.touches.wheel({50, 250}, -80);
    TableViewCell* cell = table->cellAtIndex(2);
    engine.touches.press({50, 290});
    for (int row = 0; row < 10; ++row)
        table->updateCellAtIndex(row);
    table->reloadData();
    engine.step();
    engine.touches.release({50, 290});
    EXPECT_EQ(trace, "2");
    EXPECT_EQ(table->cellAtIndex(2), cell);
}

TEST_F(Tables, ADragOnAButtonScrollsCancelsTheClickAndRecyclesCells) {
    engine.touches.press({50, 210});
    for (int y = 210; y < 900; y += 10)
        engine.touches.move({50, y});
    engine.touches.release({50, 900});
    wait(1);
    // Ten rows of 40 less the view's 100. The finger went much further, but the content stops at
    // its end.
    EXPECT_EQ(table->getOffset(), 300);
    // A view of 100 touches at most four rows of 40, so more cells than that would mean they are
    // not used again.
    EXPECT_LE(built, 4);
    tap({50, 210});
    // The last row now lies from 200 to 240. A click from the drag would have put a 2 before the
    // 9.
    EXPECT_EQ(trace, "9");
}

}  // namespace
}  // namespace engine
