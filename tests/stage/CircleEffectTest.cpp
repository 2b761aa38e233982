/*
 * A black layer covers the screen except for a circle, which shrinks, holds and opens wide until
 * the effect removes itself. One test reads the clipping node and its stencil at chosen moments,
 * one counts the touches that get past, and one renders a frame and reads its pixels. Moments
 * count from when the effect joins the running scene.
 */
#include "stage/CircleEffect.h"

#include "tests/stage/StageUiFixture.h"

#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/LayerColor.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace {

class CircleEffectTest : public test::StageUiTest {};

engine::ClippingNode* clippingOf(CircleEffect* effect)
{
    return dynamic_cast<engine::ClippingNode*>(effect->getChildren().at(0));
}

} // namespace

TEST_F(CircleEffectTest, DarkensAllButACircleThatShrinksHoldsAndOpens)
{
    engine::Scene* scene = runScene();
    CircleEffect* effect = CircleEffect::create(engine::Vec2(300, 200));
    ASSERT_NE(effect, nullptr);
    scene->addChild(effect);

    engine::ClippingNode* clipping = clippingOf(effect);
    ASSERT_NE(clipping, nullptr);
    // Inverted, the node draws its child where the stencil is not, so the dark layer leaves the
    // circle open; otherwise the circle itself would be dark.
    EXPECT_TRUE(clipping->isInverted());
    EXPECT_FLOAT_EQ(clipping->getAlphaThreshold(), 0.1f);
    EXPECT_EQ(clipping->getLocalZOrder(), -1);
    auto* dark = dynamic_cast<engine::LayerColor*>(clipping->getChildren().at(0));
    ASSERT_NE(dark, nullptr);
    EXPECT_EQ(dark->getContentSize(), director()->getVisibleSize());
    EXPECT_EQ(dark->getOpacity(), 255);

    engine::Node* circle = clipping->getStencil();
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->getPosition(), engine::Vec2(300, 200));
    EXPECT_FLOAT_EQ(circle->getScale(), 4);
    director()->runFor(0.2);
    EXPECT_NEAR(circle->getScale(), 2, 1e-4);
    director()->runFor(0.3);
    EXPECT_NEAR(circle->getScale(), 2, 1e-4);
    // Now 0.75 s in, just short of the end, so the circle still exists to be read. At scale 20 a
    // 100-point picture spans 2000 points, wider than the 1136-point screen.
    director()->runFor(0.25);
    EXPECT_GT(circle->getScale(), 20);
}

TEST_F(CircleEffectTest, SwallowsEveryTouchUntilItRemovesItselfAfterEightTenths)
{
    engine::Scene* scene = runScene();
    int* beneath = countTouchesBeneath();
    scene->addChild(CircleEffect::create(engine::Vec2(568, 320)));

    tap(engine::Vec2(568, 320));  // inside the circle
    tap(engine::Vec2(10, 10));    // in the dark
    EXPECT_EQ(*beneath, 0);

    // The two taps took two frames; one frame before the end it is there.
    director()->runFor(CircleEffect::DURATION - 3.0 / 60);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    director()->tick();
    EXPECT_EQ(scene->getChildrenCount(), 0u);

    // The same tap now counts, so the zero above came from the effect and not from an idle
    // counter.
    tap(engine::Vec2(568, 320));
    EXPECT_EQ(*beneath, 1);
}

TEST_F(CircleEffectTest, OnScreenOnlyTheCircleAroundThePointStaysLit)
{
    engine::Scene* scene = runScene();
    scene->addChild(CircleEffect::create(engine::Vec2(568, 320)));
    director()->runFor(0.2); // shrunk: the 100-point picture at scale 2
    const engine::Color4B white(255, 255, 255, 255);
    const engine::Image picture = engine::Renderer::render(scene, 1136, 640, white);
    EXPECT_EQ(picture.pixel(568, 320), white);
    // At scale 2 the picture is 200 points wide, a radius of 100: 90 to the right lies inside the
    // circle, 110 outside.
    EXPECT_EQ(picture.pixel(568 + 90, 320), white);
    const engine::Color4B dark = picture.pixel(568 + 110, 320);
    EXPECT_EQ(dark.r, 0);
    EXPECT_EQ(picture.pixel(5, 5).r, 0);
    EXPECT_EQ(picture.pixel(1130, 635).r, 0);
}
