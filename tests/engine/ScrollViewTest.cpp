/*
 * Drives scroll and page views with simulated touches and stepped frames, then compares the inner
 * container's position with numbers worked out by hand. Positions have their origin at the bottom
 * left, so a tall container showing its top sits at a negative y, and scrolling down raises y
 * towards 0. The fixture's helpers build a view, drag on it and count its events. The counters
 * belong to the fixture and not to a view, so they run on across the cases of one test. Many case
 * tables also depend on order, each row starting where the last one left the view.
 */
#include "WidgetTestFixture.h"

#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"

#include <cmath>

using namespace engine;
using engine::ui::PageView;
using engine::ui::ScrollView;
using engine::ui::Widget;

namespace {

using Calls = std::vector<std::string>;

class ScrollViewTest : public WidgetTest {
protected:
    // A 400 x 300 view at (100, 100) onto a container of `inner`.
    ScrollView* makeView(ScrollView::Direction direction, const Size& inner) {
        ScrollView* view = ScrollView::create();
        view->setName("view");
        view->setDirection(direction);
        view->setContentSize(Size(400, 300));
        view->setInnerContainerSize(inner);
        view->setPosition(100, 100);
        // The event type's number is used directly as an index into events, so the types that are
        // reported must have values from 0 to 2.
        view->addEventListener([this](Ref*, ScrollView::EventType type) { ++events[static_cast<int>(type)]; });
        scene->addChild(view);
        return view;
    }
    int moved() const { return events[static_cast<int>(ScrollView::EventType::CONTAINER_MOVED)]; }
    int arrived() const { return events[static_cast<int>(ScrollView::EventType::AUTOSCROLL_ENDED)]; }

    // Touches down at from, moves in equal steps and lifts at the end point. With by.y = -40 and 4
    // steps the moves land at -10, -20, -30 and -40, so the release adds no further distance. The
    // float is multiplied before the division, which keeps the fractions.
    void drag(Vec2 from, Vec2 by, int steps = 4) {
        down(from.x, from.y);
        for (int i = 1; i <= steps; ++i) move(from.x + by.x * i / steps, from.y + by.y * i / steps);
        up(from.x + by.x, from.y + by.y);
    }

    int events[3] = {0, 0, 0};
};

TEST_F(ScrollViewTest, ContainerStartsTopLeftAndStaysInItsRange) {
    ScrollView* view = makeView(ScrollView::Direction::VERTICAL, Size(400, 1000));
    // The top edges line up when y = view height - container height = 300 - 1000 = -700.
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -700));
    // A container smaller than the view grows to it.
    view->setInnerContainerSize(Size(100, 100));
    EXPECT_EQ(view->getInnerContainerSize(), Size(400, 300));
    // With equal sizes the allowed range shrinks to the single position (0, 0).
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));

    // From here x may run from 400 - 1400 = -1000 to 0, and y from -700 to 0. The first row below
    // jumps horizontally yet expects y = -700, so the resize itself has to bring the container's
    // top back to the view's top.
    view->setInnerContainerSize(Size(1400, 1000));
    struct Case {
        const char* what;
        void (ScrollView::*jump)(float);
        float percent;
        Vec2 position;
    } cases[] = {
        {"right edge", &ScrollView::jumpToPercentHorizontal, 100, {-1000, -700}},
        {"past the right edge", &ScrollView::jumpToPercentHorizontal, 150, {-1000, -700}},
        {"middle", &ScrollView::jumpToPercentHorizontal, 50, {-500, -700}},
        {"bottom", &ScrollView::jumpToPercentVertical, 100, {-500, 0}},
        {"a quarter down", &ScrollView::jumpToPercentVertical, 25, {-500, -525}},
        {"before the top", &ScrollView::jumpToPercentVertical, -5, {-500, -700}},
    };
    // The rows share one view, and a jump along one axis must leave the other alone: the vertical
    // rows keep the x = -500 set by "middle". Vertical percentages count from the top, so 25 gives
    // -700 + 0.25 * 700 = -525. Values outside 0 to 100 act like the nearer end.
    for (const Case& c : cases) {
        (view->*c.jump)(c.percent);
        EXPECT_EQ(view->getInnerContainerPosition(), c.position) << c.what;
    }
    // Each axis is limited separately: 50 comes back to 0 and -2000 to -700.
    view->setInnerContainerPosition(Vec2(50, -2000));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -700));

    // Children live in the container.
    Node* child = Node::create();
    view->addChild(child, 2, "child");
    EXPECT_EQ(child->getParent(), view->getInnerContainer());
    view->removeAllChildren();
    EXPECT_EQ(view->getInnerContainer()->getChildrenCount(), 0u);
    // The one child left is the inner container, which must survive the removal because later
    // children go into it.
    EXPECT_EQ(view->getChildrenCount(), 1u);
}

TEST_F(ScrollViewTest, ScrollToPercentMovesOverTime) {
    struct Case {
        bool attenuated;
        // The target is 50 % of the 1000 units of travel, x = -500. Steady motion is at -250 by
        // half time. The attenuated curve 1 - (1 - t)^5 has covered 1 - 0.03125 = 0.96875 of the
        // way by then, about -484.4.
        float atHalfTime;  // container x after half the time
    } cases[] = {{false, -250}, {true, -500 * (1 - std::pow(0.5f, 5.0f))}};
    for (const Case& c : cases) {
        ScrollView* view = makeView(ScrollView::Direction::HORIZONTAL, Size(1400, 300));
        // Without this reset the second case would start with the moves and the arrival counted
        // for the first.
        events[1] = events[2] = 0;
        view->scrollToPercentHorizontal(50, 1.0f, c.attenuated);
        EXPECT_TRUE(view->isAutoScrolling());
        EXPECT_EQ(view->getInnerContainerPosition().x, 0) << "the first step comes with the next frame";
        director()->runFor(0.5);
        EXPECT_NEAR(view->getInnerContainerPosition().x, c.atHalfTime, 0.5f) << c.attenuated;
        // One move event per frame: half a second is 30 frames here.
        EXPECT_EQ(moved(), 30);
        EXPECT_EQ(arrived(), 0);
        director()->runFor(0.5);
        // Compared exactly, unlike the half-way point, because the last step has to land on the
        // target and not merely near it.
        EXPECT_EQ(view->getInnerContainerPosition().x, -500) << c.attenuated;
        EXPECT_FALSE(view->isAutoScrolling());
        EXPECT_EQ(arrived(), 1);
        int movesSoFar = moved();
        director()->runFor(0.5);
        EXPECT_EQ(moved(), movesSoFar) << "nothing moves after the arrival";
        view->removeFromParent();
    }
}

TEST_F(ScrollViewTest, ScrollToBottomIsSteadyAndADragStopsIt) {
    ScrollView* view = makeView(ScrollView::Direction::VERTICAL, Size(400, 1000));
    // The 700 units from -700 to 0 take 16 seconds, 43.75 per second. After 8 seconds y is -350,
    // after 12 it is -700 + 525 = -175.
    view->scrollToBottom(16, false);
    director()->runFor(8);
    EXPECT_NEAR(view->getInnerContainerPosition().y, -350, 0.5f);
    director()->runFor(4);
    EXPECT_NEAR(view->getInnerContainerPosition().y, -175, 0.5f);

    // The drag starts from wherever the scroll has got to: -175 - 40 = -215.
    drag(Vec2(300, 250), Vec2(0, -40));
    EXPECT_FALSE(view->isAutoScrolling());
    EXPECT_NEAR(view->getInnerContainerPosition().y, -215, 0.5f);
    // A scroll still running would cover 43.75 units in this second, far beyond the tolerance of
    // 0.5.
    director()->runFor(1);
    EXPECT_NEAR(view->getInnerContainerPosition().y, -215, 0.5f);
}

TEST_F(ScrollViewTest, DraggingFollowsTheDirectionAndStopsAtTheEdges) {
    struct Case {
        ScrollView::Direction direction;
        Vec2 drag;
        Vec2 position;
    } cases[] = {
        {ScrollView::Direction::HORIZONTAL, {-100, 50}, {-100, -700}},
        {ScrollView::Direction::HORIZONTAL, {100, 0}, {0, -700}},  // already at the left edge
        {ScrollView::Direction::VERTICAL, {-100, 50}, {0, -650}},
        {ScrollView::Direction::BOTH, {-100, 50}, {-100, -650}},
        {ScrollView::Direction::NONE, {-100, 50}, {0, -700}},
    };
    // Each case gets a new view starting at (0, -700). The drag's component along a disabled axis
    // is dropped, so (-100, 50) changes x alone for HORIZONTAL and y alone for VERTICAL.
    for (const Case& c : cases) {
        ScrollView* view = makeView(c.direction, Size(1400, 1000));
        drag(Vec2(300, 250), c.drag);
        EXPECT_EQ(view->getInnerContainerPosition(), c.position) << static_cast<int>(c.direction);
        // The next view takes the same place on screen, so this one has to go or both would lie
        // under the touch.
        view->removeFromParent();
    }

    // Touch off: no drag.
    ScrollView* view = makeView(ScrollView::Direction::HORIZONTAL, Size(1400, 300));
    view->setTouchEnabled(false);
    drag(Vec2(300, 250), Vec2(-100, 0));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2::ZERO);
}

TEST_F(ScrollViewTest, ButtonsInsideAreCancelledByADragAndClippedByTheView) {
    ScrollView* view = makeView(ScrollView::Direction::HORIZONTAL, Size(1400, 300));
    Widget* button = makeWidget(view, "button", Rect(50, 50, 100, 100));
    makeWidget(view, "far", Rect(600, 50, 100, 100));

    struct Case {
        const char* what;
        Vec2 drag;
        Calls calls;
        float containerX;
    } cases[] = {
        {"a tap with a small jitter", {4, 0}, {"button began", "button moved", "button moved", "button ended", "button click"}, 4},
        {"a drag", {-30, 0}, {"button began", "button moved", "button moved", "button canceled"}, -30},
    };
    for (const Case& c : cases) {
        // Puts the button back under the touch at (200, 200), its centre: view offset 100 plus 50
        // plus half its width. It also makes the expected container x count from 0.
        view->jumpToLeft();
        down(200, 200);
        move(200 + c.drag.x / 2, 200);
        move(200 + c.drag.x, 200);
        up(200 + c.drag.x, 200);
        EXPECT_EQ(takeCalls(), c.calls) << c.what;
        // The 4 unit jitter pushes right while the container is already at its left edge, so the
        // expected position is 0 and not 4. The -30 drag is followed in full.
        EXPECT_EQ(view->getInnerContainerPosition().x, c.containerX > 0 ? 0 : c.containerX) << c.what;
    }

    // "far" sits outside the view until the container scrolls it in.
    view->jumpToLeft();
    // This is where the centre of "far" would be on screen, 100 + 650, but the view ends at x =
    // 500.
    tap(750, 200);
    ticks(1);
    EXPECT_TRUE(takeCalls().empty());
    view->jumpToPercentHorizontal(50);  // x = -500: "far" now at 100..200 in the view
    tap(250, 200);
    ticks(1);
    EXPECT_EQ(takeCalls(), (Calls{"far began", "far ended", "far click"}));
    EXPECT_FALSE(button->hitTest(Vec2(50, 50)));
}

class PageViewTest : public ScrollViewTest {
protected:
    PageView* makePages(int count) {
        PageView* view = PageView::create();
        view->setContentSize(Size(400, 300));
        view->setPosition(100, 100);
        for (int i = 0; i < count; ++i) {
            ui::Layout* page = ui::Layout::create();
            page->setContentSize(Size(400, 300));
            view->addPage(page);
        }
        // Attached after the pages are added, so turns starts from 0 whatever adding them reports.
        view->addEventListener([this](Ref*, PageView::EventType) { ++turns; });
        scene->addChild(view);
        return view;
    }
    int turns = 0;
};

TEST_F(PageViewTest, PagesTurnPastTheThreshold) {
    PageView* view = makePages(3);
    EXPECT_EQ(view->getPageCount(), 3u);
    // Pages lie side by side at the view's width: 3 * 400 = 1200, with page 2 starting at 2 * 400
    // = 800.
    EXPECT_EQ(view->getInnerContainerSize(), Size(1200, 300));
    EXPECT_EQ(view->getPage(2)->getPosition(), Vec2(800, 0));

    struct Case {
        const char* what;
        float threshold;
        float dragX;
        long page;
        int turns;
    } cases[] = {
        {"half way needed, not reached", 0.5f, -150, 0, 0},
        {"a custom threshold of 0.3", 0.3f, -150, 1, 1},
        {"short of the threshold", 0.3f, -110, 1, 1},
        {"back to the left", 0.3f, 130, 0, 2},
        {"nothing left of the first page", 0.3f, 200, 0, 2},
        {"forward twice", 0.3f, -300, 1, 3},
        {"to the last page", 0.3f, -130, 2, 4},
        {"nothing right of the last page", 0.3f, -200, 2, 4},
    };
    // The threshold is a fraction of the page width: 0.5 asks for 200 units and 0.3 for 120, so a
    // drag of 150 turns the page only under the second. A drag turns one page at most, even at 300
    // units. Page and turns carry over from row to row.
    for (const Case& c : cases) {
        view->setCustomScrollThreshold(c.threshold);
        drag(Vec2(300, 250), Vec2(c.dragX, 0));
        // The index is checked before any frame runs, as it changes on release. The container
        // needs the following half second to slide into place.
        EXPECT_EQ(view->getCurrentPageIndex(), c.page) << c.what;
        director()->runFor(0.5);
        EXPECT_EQ(view->getInnerContainerPosition().x, -400.0f * c.page) << c.what;
        EXPECT_EQ(turns, c.turns) << c.what;
    }

    view->setCurrentPageIndex(0);
    EXPECT_EQ(view->getInnerContainerPosition().x, 0);
    // Setting the index in code moves the container at once and is not reported to the listener,
    // so the count stays at 4.
    EXPECT_EQ(turns, 4);
}

TEST_F(PageViewTest, ClonesKeepTheirPages) {
    PageView* view = makePages(2);
    view->setCustomScrollThreshold(0.3f);
    view->setCurrentPageIndex(1);
    auto* copy = dynamic_cast<PageView*>(view->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getPageCount(), 2u);
    // The copy must own separate page nodes, not share those of the source.
    EXPECT_NE(copy->getPage(0), view->getPage(0));
    EXPECT_EQ(copy->getCurrentPageIndex(), 1);
    EXPECT_EQ(copy->getCustomScrollThreshold(), 0.3f);
    // The scroll position has to match the copied index straight away, without a frame being run:
    // page 1 sits at x = -400.
    EXPECT_EQ(copy->getInnerContainerPosition(), Vec2(-400, 0));
}

} // namespace
