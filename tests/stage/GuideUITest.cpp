/*
 * Opens the guide overlay from small scene files of known geometry and checks what it draws and
 * which touches close it. The touch tests start their counters first, then open a guide on a fresh
 * scene and tap at points in or out of the hole. Closing shows in three places: the scene loses
 * its child, NOTIFACATION_GUIDE is posted, and later taps reach the counter beneath. The layout
 * tests read the same guide's stencil, light, mask and text frame, which have to agree on where
 * the hole is.
 */
#include "stage/GuideUI.h"

#include "foundation/GameNames.h"

#include "tests/stage/StageUiFixture.h"

#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"

#include <algorithm>

namespace {

// guide_test.csb: the hole (100 x 80) over (300, 200), so its box is
// x 250..350, y 160..240.
const engine::Vec2 kInsideHole(300, 200);
const engine::Vec2 kOutsideHole(600, 500);

class GuideUITest : public test::StageUiTest {
protected:
    // Starts a new scene on every call and keeps it in m_scene, which isOpen() reads. A failed
    // load is reported here and returned as null, so callers that use the guide assert on it
    // first.
    GuideUI* openGuide(const std::string& file, bool closeOnAnyTouch)
    {
        m_scene = runScene();
        GuideUI* guide = GuideUI::create(file, "Go", closeOnAnyTouch);
        EXPECT_NE(guide, nullptr);
        if (guide != nullptr)
            m_scene->addChild(guide);
        return guide;
    }

    // Counts the scene's children, so the answer holds only while the guide is the one node added
    // to that scene.
    bool isOpen() const { return m_scene->getChildrenCount() == 1; }

    // Relies on the loaded file's root being the guide's last child; a node added or sorted after
    // it would break this lookup.
    static engine::Node* mask(GuideUI* guide) { return guide->getChildren().back()->getChildByName("Mask"); }

    engine::Scene* m_scene = nullptr;
};

// Finds the darkening part by its type, as it is looked up without a name; null when the guide has
// no clipping node among its direct children.
engine::ClippingNode* clippingOf(GuideUI* guide)
{
    for (engine::Node* child : guide->getChildren())
        if (auto* clipping = dynamic_cast<engine::ClippingNode*>(child))
            return clipping;
    return nullptr;
}

} // namespace

TEST_F(GuideUITest, OnlyATouchInsideTheHoleClosesItAndPostsOnce)
{
    // Both counters are running before the guide opens, so a post or a leaked touch during opening
    // would be counted too.
    int* beneath = countTouchesBeneath();
    int* posts = countPosts(NOTIFACATION_GUIDE);
    openGuide("guide_test.csb", false);

    tap(kOutsideHole);
    tap(engine::Vec2(351, 200)); // just right of the box
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(*posts, 0);
    // A touch that misses the hole is still swallowed: the guide stays open and nothing below it
    // sees the tap.
    EXPECT_EQ(*beneath, 0);

    // The box includes its edges: (350, 240) is its upper right corner and closes, while x = 351
    // above did not. The guide closes as the touch goes down, before it is lifted.
    touchDown(engine::Vec2(350, 240)); // the box's corner counts
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(*posts, 1);
    touchUp(engine::Vec2(350, 240));
    director()->tick();
    tap(kInsideHole);
    EXPECT_EQ(*posts, 1);
    EXPECT_EQ(*beneath, 1); // the overlay is gone: the next tap reaches below
}

TEST_F(GuideUITest, WithTheAnyTouchFlagEveryTouchClosesIt)
{
    int* beneath = countTouchesBeneath();
    int* posts = countPosts(NOTIFACATION_GUIDE);
    openGuide("guide_test.csb", true);
    tap(kOutsideHole);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(*posts, 1);
    // The touch that closes the guide is spent on it and does not also act on what lies beneath.
    EXPECT_EQ(*beneath, 0);
}

TEST_F(GuideUITest, TheHoleIsAHiddenMasksCopyUnderTheTextFrame)
{
    GuideUI* guide = openGuide("guide_test.csb", false);
    ASSERT_NE(guide, nullptr);
    EXPECT_FALSE(mask(guide)->isVisible());
    ASSERT_NE(guide->getStencil(), nullptr);
    EXPECT_EQ(guide->getStencil()->getPosition(), engine::Vec2(300, 200));
    EXPECT_EQ(guide->getStencil()->getContentSize(), engine::Size(100, 80));
    EXPECT_EQ(guide->getArrow()->getName(), "Arrow");
    EXPECT_TRUE(guide->getLight()->isVisible());

    engine::ClippingNode* clipping = clippingOf(guide);
    ASSERT_NE(clipping, nullptr);
    // Inverted clipping draws the dark layer everywhere except where the stencil is, which is what
    // makes the stencil a hole.
    EXPECT_TRUE(clipping->isInverted());
    EXPECT_FLOAT_EQ(clipping->getAlphaThreshold(), 0.1f);
    // The dark layer sorts below the file's own content, so the arrow and the text frame are not
    // dimmed.
    EXPECT_LT(clipping->getLocalZOrder(), guide->getChildren().back()->getLocalZOrder());
    auto* dark = dynamic_cast<engine::LayerColor*>(clipping->getChildren().at(0));
    ASSERT_NE(dark, nullptr);
    EXPECT_EQ(dark->getOpacity(), 180);
    // The file is 700 high, the screen 1136 wide: the larger of each.
    EXPECT_EQ(dark->getContentSize(), engine::Size(1136, 700));

    // A short text gets the smallest frame, a tenth of the screen.
    engine::Node* frame = guide->getFrame();
    // The tenth is taken of each side: 1136 / 10 = 113.6 and 640 / 10 = 64.
    EXPECT_EQ(frame->getContentSize(), engine::Size(113.6f, 64));
    auto* label = dynamic_cast<engine::Label*>(frame->getChildren().back());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Go");
    // The label sits in the middle of the frame: 113.6 / 2 = 56.8 and 64 / 2 = 32.
    EXPECT_EQ(label->getPosition(), engine::Vec2(56.8f, 32));
}

TEST_F(GuideUITest, ALongTextGetsAFrameALittleLargerThanItself)
{
    m_scene = runScene();
    GuideUI* guide = GuideUI::create("guide_test.csb",
                                     "Walk to the crate, open it,\ntake the rope and\ncome back here", false);
    ASSERT_NE(guide, nullptr);
    auto* label = dynamic_cast<engine::Label*>(guide->getFrame()->getChildren().back());
    ASSERT_NE(label, nullptr);
    const engine::Size text = label->getContentSize();
    // These two guard the test itself: the text must be wide and tall enough for its padded size
    // to exceed the smallest frame, or the factors 1.1 and 1.2 would not decide the result.
    ASSERT_GT(1.1f * text.width, 113.6f);
    ASSERT_GT(1.2f * text.height, 64.0f);
    EXPECT_FLOAT_EQ(guide->getFrame()->getContentSize().width, 1.1f * text.width);
    EXPECT_FLOAT_EQ(guide->getFrame()->getContentSize().height, 1.2f * text.height);
}

TEST_F(GuideUITest, OnScreensWiderThanTwoToOneAHighHoleMovesToThreeQuarters)
{
    struct Case {
        const char* name;
        float framePixelsWide;
        float framePixelsHigh;
        const char* file;
        float maskY;
    };
    // Only the first case moves the hole: 2600 / 1200 is above 2 and the hole at 560 comes down to
    // 480, three quarters of 640. The low hole at 200 stays where it is, and a screen of exactly
    // 2:1 does not count as wider.
    const Case cases[] = {
        {"2.1667:1, high hole", 2600, 1200, "guide_test_high.csb", 480},
        {"2.1667:1, low hole", 2600, 1200, "guide_test.csb", 200},
        {"exactly 2:1", 1280, 640, "guide_test_high.csb", 560},
        {"16:9", 1920, 1080, "guide_test_high.csb", 560},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The screen is set before the guide is created, since the hole's height is checked
        // straight after creation.
        useScreen(c.framePixelsWide, c.framePixelsHigh);
        GuideUI* guide = openGuide(c.file, false);
        ASSERT_NE(guide, nullptr);
        EXPECT_FLOAT_EQ(mask(guide)->getPositionY(), c.maskY);
        EXPECT_FLOAT_EQ(guide->getLight()->getPositionY(), c.maskY);
        EXPECT_FLOAT_EQ(guide->getStencil()->getPositionY(), c.maskY);
    }
}

TEST_F(GuideUITest, MovingTheHoleMovesStencilLightAndMaskAndWhereATouchCloses)
{
    int* posts = countPosts(NOTIFACATION_GUIDE);
    GuideUI* guide = openGuide("guide_test.csb", false);
    ASSERT_NE(guide, nullptr);
    guide->setStencilPostion(engine::Vec2(800, 400));
    EXPECT_EQ(guide->getStencil()->getPosition(), engine::Vec2(800, 400));
    EXPECT_EQ(guide->getLight()->getPosition(), engine::Vec2(800, 400));
    EXPECT_EQ(mask(guide)->getPosition(), engine::Vec2(800, 400));

    // The old centre now lies outside: the 100 x 80 box around (800, 400) covers x 750..850 and y
    // 360..440. Closing there but not here shows that the touch test follows the moved hole.
    tap(kInsideHole);
    EXPECT_TRUE(isOpen());
    tap(engine::Vec2(800, 400));
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(*posts, 1);
}

TEST_F(GuideUITest, AFileThatCannotBeLoadedGivesNoOverlay)
{
    EXPECT_EQ(GuideUI::create("no_such_guide.csb", "text", false), nullptr);
    // The failed load has to name the file in the log, not just return null.
    EXPECT_TRUE(engine::Log::contains("no_such_guide.csb"));
}
