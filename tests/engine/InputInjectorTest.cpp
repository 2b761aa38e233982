/*
 * Sends synthetic touches through InputInjector's static calls and checks what a touch listener
 * gets at the far end. A point given in frame pixels with y down passes through the director's
 * view, comes out in design units with y up, and reaches the listener that record attaches to a
 * box over the design area. That listener appends a Phase per event to phases, so tests read the
 * list back in arrival order. Calls made without a touch id act on touch 0.
 */
#include "EventTestFixture.h"

using namespace engine;

namespace {

class InputInjectorTest : public EventTest {
protected:
    // Records where and on which frame each phase arrived, in design units.
    struct Phase {
        std::string name;
        Vec2 location;
        Vec2 previous;
        uint64_t frame;
    };

    // The callbacks each hold their own copy of add, which carries the fixture pointer, so they
    // stay usable after record returns and all append to the same list.
    void record(Node* node) {
        auto* listener = EventListenerTouchOneByOne::create();
        auto add = [this](const char* name, Touch* touch) {
            phases.push_back({name, touch->getLocation(), touch->getPreviousLocation(), director()->getTotalFrames()});
        };
        listener->onTouchBegan = [add](Touch* touch, Event*) {
            add("began", touch);
            // Returning true claims the touch; an unclaimed touch would bring no moved or ended
            // phase to this listener.
            return true;
        };
        listener->onTouchMoved = [add](Touch* touch, Event*) { add("moved", touch); };
        listener->onTouchEnded = [add](Touch* touch, Event*) { add("ended", touch); };
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }

    static void expectNear(const Vec2& actual, const Vec2& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
        EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
    }

    std::vector<Phase> phases;
};

TEST_F(InputInjectorTest, FramePixelsBecomeDesignUnitsThroughTheView) {
    // A 2x frame with a wider aspect: the fixed-height design grows wider.
    director()->getOpenGLView()->setFrameSize(2560, 1280);
    record(makeBox(scene, "all", Rect(0, 0, 1280, 640)));

    // The frame is 2 pixels per design unit, so the design is 1280 x 640. Frame (200, 100) becomes
    // x = 200 / 2 = 100 and y = 640 - 100 / 2 = 590.
    struct Case {
        Vec2 frame;
        Vec2 design;
    } cases[] = {
        {{0, 0}, {0, 640}},           // top-left of the frame
        {{2560, 1280}, {1280, 0}},    // bottom-right
        {{200, 100}, {100, 590}},
    };
    for (const Case& c : cases) {
        // Without this, phases[0] would stay the first case's began and the size check would fail
        // from the second case on.
        phases.clear();
        InputInjector::touchDown(c.frame);
        InputInjector::touchUp(c.frame);
        ASSERT_EQ(phases.size(), 2u);
        expectNear(phases[0].location, c.design);
    }
}

TEST_F(InputInjectorTest, TapBeginsOnOneFrameAndEndsAfterTheNext) {
    record(makeBox(scene, "all", Rect(0, 0, 1136, 640)));
    director()->runFor(0.1);
    // Frames are compared relative to this count, so the test does not depend on how many frames
    // ran before it.
    uint64_t start = director()->getTotalFrames();

    // Both phases are in the list once tap returns, one frame apart, so the call itself advances
    // the director by a frame between down and up.
    InputInjector::tap(Vec2(100, 40));
    ASSERT_EQ(phases.size(), 2u);
    EXPECT_EQ(phases[0].name, "began");
    EXPECT_EQ(phases[0].frame, start);
    EXPECT_EQ(phases[1].name, "ended");
    EXPECT_EQ(phases[1].frame, start + 1);
    // 40 pixels below the top of a 640 high design is y = 640 - 40 = 600.
    expectNear(phases[1].location, Vec2(100, 600));
    EXPECT_FALSE(InputInjector::isTouchDown());
}

TEST_F(InputInjectorTest, MovesCarryThePreviousLocationAndTouchIdsAreSeparate) {
    record(makeBox(scene, "all", Rect(0, 0, 1136, 640)));
    InputInjector::touchDown(Vec2(10, 600), 0);
    InputInjector::touchDown(Vec2(500, 600), 1);
    InputInjector::touchMove(Vec2(20, 590), 0);
    // Only touch 0 goes up, while touch 1 stays down. An injector that tracked a single touch
    // would fail one of the two checks below.
    InputInjector::touchUp(Vec2(30, 580), 0);
    EXPECT_TRUE(InputInjector::isTouchDown(1));
    EXPECT_FALSE(InputInjector::isTouchDown(0));

    // Indices 0 and 1 are the two began phases, so the move of touch 0 is at 2 and its end at 3.
    ASSERT_EQ(phases.size(), 4u);
    EXPECT_EQ(phases[2].name, "moved");
    expectNear(phases[2].location, Vec2(20, 50));
    // The previous point is where touch 0 went down, y = 640 - 600 = 40, and not the later touch 1
    // at x = 500.
    expectNear(phases[2].previous, Vec2(10, 40));
    EXPECT_EQ(phases[3].name, "ended");
    expectNear(phases[3].location, Vec2(30, 60));
}

TEST_F(InputInjectorTest, ACancelledTouchReachesOnlyItsClaimantAsACancel) {
    auto* listener = EventListenerTouchOneByOne::create();
    // Captured by reference in the callbacks, so it has to outlive every touch sent in this test.
    std::vector<std::string> calls;
    listener->onTouchBegan = [&calls](Touch*, Event*) {
        calls.push_back("began");
        return true;
    };
    listener->onTouchEnded = [&calls](Touch*, Event*) { calls.push_back("ended"); };
    listener->onTouchCancelled = [&calls](Touch*, Event*) { calls.push_back("cancelled"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, makeBox(scene, "all", Rect(0, 0, 1136, 640)));

    EXPECT_EQ(InputInjector::getTouch(), nullptr);
    InputInjector::touchDown(Vec2(100, 40));
    Touch* touch = InputInjector::getTouch();
    ASSERT_NE(touch, nullptr);
    EXPECT_TRUE(listener->hasClaimed(touch));

    InputInjector::touchCancel();
    EXPECT_EQ(calls, (std::vector<std::string>{"began", "cancelled"}));
    EXPECT_FALSE(InputInjector::isTouchDown());
    EXPECT_EQ(InputInjector::getTouch(), nullptr);

    // A second cancel finds no touch down: it logs and leaves the listener alone, so calls keeps
    // its two entries.
    InputInjector::touchCancel();
    EXPECT_TRUE(Log::contains("touch 0 cancelled but is not down"));
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(InputInjectorTest, TouchesThatAreNotDownOrHaveNoViewAreLoggedAndDropped) {
    record(makeBox(scene, "all", Rect(0, 0, 1136, 640)));
    // These two run while the view still exists, so they are dropped for not being down and not
    // for lack of a view.
    InputInjector::touchMove(Vec2(10, 10));
    InputInjector::touchUp(Vec2(10, 10));
    EXPECT_TRUE(Log::contains("touch 0 moved but is not down"));
    EXPECT_TRUE(Log::contains("touch 0 went up but is not down"));

    director()->setOpenGLView(nullptr);
    InputInjector::tap(Vec2(10, 10));
    EXPECT_TRUE(Log::contains("no view"));
    EXPECT_TRUE(phases.empty());
}

TEST_F(InputInjectorTest, DirectorResetForgetsTouchesThatAreDown) {
    InputInjector::touchDown(Vec2(10, 10));
    // Shows the touch really was down, so that the false after reset is the work of reset.
    ASSERT_TRUE(InputInjector::isTouchDown());
    director()->reset();
    EXPECT_FALSE(InputInjector::isTouchDown());
}

} // namespace
