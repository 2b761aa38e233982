/*
 * Checks how a GLView turns a frame size, a design size and a resolution policy into the visible
 * size, and how points convert between frame pixels and design units. The sizes are read through
 * the director, while the conversions are asked of the view itself.
 */
#include "EngineTestFixture.h"

using namespace engine;

namespace {

class GLViewTest : public EngineTest {};

TEST_F(GLViewTest, VisibleSizePerPolicy) {
    struct Case {
        // FIXED_HEIGHT keeps the design height and derives the width from the frame's shape: 1920
        // * 640 / 1080 = 1137.778. FIXED_WIDTH does the reverse: 1080 * 1136 / 1920 = 639. The
        // derived side may be smaller or larger than the design's, as 853.333 against 1136 shows.
        Size frame;
        Size design;
        ResolutionPolicy policy;
        Size visible;
    } cases[] = {
        {{1920, 1080}, {1136, 640}, ResolutionPolicy::FIXED_HEIGHT, {1137.778f, 640}},
        {{2340, 1080}, {1380, 640}, ResolutionPolicy::FIXED_HEIGHT, {1386.667f, 640}},
        {{2560, 1280}, {1136, 640}, ResolutionPolicy::FIXED_HEIGHT, {1280, 640}},
        {{1024, 768}, {1136, 640}, ResolutionPolicy::FIXED_HEIGHT, {853.333f, 640}},
        {{1920, 1080}, {1136, 640}, ResolutionPolicy::FIXED_WIDTH, {1136, 639.0f}},
        {{2340, 1080}, {1380, 640}, ResolutionPolicy::FIXED_WIDTH, {1380, 636.923f}},
        {{2560, 1280}, {1136, 640}, ResolutionPolicy::FIXED_WIDTH, {1136, 568}},
        {{1024, 768}, {1136, 640}, ResolutionPolicy::FIXED_WIDTH, {1136, 852}},
    };
    for (const Case& c : cases) {
        GLView* view = GLView::create("v");
        view->setFrameSize(c.frame.width, c.frame.height);
        view->setDesignResolutionSize(c.design.width, c.design.height, c.policy);
        // The sizes below come from the director, so each case has to install its view before
        // reading them.
        director()->setOpenGLView(view);
        EXPECT_NEAR(director()->getVisibleSize().width, c.visible.width, 0.01) << c.frame.width;
        EXPECT_NEAR(director()->getVisibleSize().height, c.visible.height, 0.01) << c.frame.width;
        EXPECT_NEAR(director()->getWinSize().width, c.visible.width, 0.01);
        EXPECT_EQ(director()->getVisibleOrigin(), Vec2::ZERO);
    }
}

TEST_F(GLViewTest, FramePixelsMapToDesignUnits) {
    GLView* view = GLView::create("v");
    view->setFrameSize(1920, 1080);
    view->setDesignResolutionSize(1136, 640, ResolutionPolicy::FIXED_HEIGHT);
    // Frame y runs down and design y runs up, so frame (0, 0) lands at the full design height.
    Vec2 topLeft = view->frameToDesign(Vec2(0, 0));
    EXPECT_NEAR(topLeft.x, 0, 1e-3);
    EXPECT_NEAR(topLeft.y, 640, 1e-3);
    // The scale is 1080 / 640 = 1.6875 pixels per unit, so x is 960 / 1.6875 = 568.889 and y is
    // 540 / 1.6875 = 320.
    Vec2 centre = view->frameToDesign(Vec2(960, 540));
    EXPECT_NEAR(centre.x, 568.889f, 1e-2);
    EXPECT_NEAR(centre.y, 320, 1e-3);
    Vec2 back = view->designToFrame(centre);
    EXPECT_NEAR(back.x, 960, 1e-2);
    EXPECT_NEAR(back.y, 540, 1e-2);
    EXPECT_EQ(view->getViewName(), "v");
}

} // namespace
