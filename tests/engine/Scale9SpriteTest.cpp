/*
 * Renders a nine-part sprite and compares single pixels of the picture with expected colours. The
 * fixture registers one 30 x 30 frame under the name "nine", whose corners, edges and centre
 * differ in colour, so a sampled pixel tells which part of the source ended up there. The tests
 * change size, insets, flips, tint or frame, then pass the sprite through draw and expectPixels.
 * The canvas is as large as the sprite's preferred size, so that size has to be set before
 * drawing, and the sampled coordinates count from the top left.
 */
#include "RenderFixture.h"

#include "engine/nodes/Scale9Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

const Color4B kTopLeft(255, 0, 0, 255);
const Color4B kTopRight(0, 255, 0, 255);
const Color4B kBottomLeft(0, 0, 255, 255);
const Color4B kBottomRight(255, 255, 0, 255);
const Color4B kTopBottom(0, 255, 255, 255);
const Color4B kLeftRight(255, 0, 255, 255);
const Color4B kCentre(255, 255, 255, 255);
const Color4B kBlack(0, 0, 0, 255);

// 30 x 30 in nine 10 x 10 parts, each corner its own colour.
Image ninePatch() {
    Image image(30, 30);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            // Integer division turns 0-9, 10-19 and 20-29 into 0, 1 and 2. Pixel (25, 3) is column
            // 2, row 0 and gets kTopRight; (15, 3) is column 1, row 0 and gets kTopBottom.
            int column = x / 10, row = y / 10;
            Color4B c = kCentre;
            if (row != 1 && column != 1) {
                c = row == 0 ? (column == 0 ? kTopLeft : kTopRight) : (column == 0 ? kBottomLeft : kBottomRight);
            } else if (row != 1) {
                c = kTopBottom;
            } else if (column != 1) {
                c = kLeftRight;
            }
            image.setPixel(x, y, c);
        }
    }
    return image;
}

class Scale9SpriteTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        SpriteFrameCache::getInstance()->addSpriteFrame(
            SpriteFrame::createWithTexture(Texture2D::createWithImage(ninePatch()), Rect(0, 0, 30, 30)), "nine");
    }
    // Drawn alone at its own size, image rows from the top.
    static Image draw(Scale9Sprite* sprite) {
        // With the anchor at the lower left corner the sprite covers the canvas exactly. A centred
        // anchor would push part of it outside, and the sampled coordinates would no longer fit.
        sprite->setAnchorPoint(Vec2::ZERO);
        Size size = sprite->getPreferredSize();
        return Renderer::render(sprite, static_cast<int>(size.width), static_cast<int>(size.height), kBlack);
    }
    static void expectPixels(const Image& image, const std::vector<std::tuple<int, int, Color4B>>& cases) {
        for (const auto& [x, y, expected] : cases)
            EXPECT_TRUE(sameColor(image.pixel(x, y), expected, 1))
                << "(" << x << ", " << y << "): " << describe(image.pixel(x, y)) << " wanted " << describe(expected);
    }
};

TEST_F(Scale9SpriteTest, CornersKeepTheirSizeWhileEdgesAndCentreStretch) {
    Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrameName("nine");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getPreferredSize(), Size(30, 30));
    // The insets describe the stretching centre, not the margins: 30 / 3 = 10, so it starts at
    // (10, 10) and is 10 x 10.
    EXPECT_EQ(sprite->getCapInsets(), Rect(10, 10, 10, 10)) << "a third by default";
    sprite->setPreferredSize(Size(90, 60));
    // The corners stay 10 x 10, so the middle column takes x 10 to 79 and the middle row y 10 to
    // 49. The samples sit on both sides of these borders, for instance (9, 9) in the corner and
    // (10, 9) in the edge.
    expectPixels(draw(sprite), {
        {0, 0, kTopLeft}, {9, 9, kTopLeft}, {10, 9, kTopBottom}, {79, 0, kTopBottom},
        {80, 0, kTopRight}, {89, 9, kTopRight},
        {0, 59, kBottomLeft}, {9, 50, kBottomLeft}, {89, 59, kBottomRight}, {80, 50, kBottomRight},
        {0, 10, kLeftRight}, {89, 49, kLeftRight}, {45, 55, kTopBottom},
        {10, 10, kCentre}, {79, 49, kCentre},
    });
}

TEST_F(Scale9SpriteTest, CornersShrinkWhenThePreferredSizeIsTooSmall) {
    Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrameName("nine");
    sprite->setPreferredSize(Size(12, 40));
    // Two corners of 10 do not fit into a width of 12, so they get 6 each and no middle column is
    // left: x 5 is still left, x 6 already right. The height of 40 is enough, so the corners keep
    // their 10 rows and y 20 shows the side edges.
    expectPixels(draw(sprite), {
        {0, 0, kTopLeft}, {5, 9, kTopLeft}, {6, 0, kTopRight}, {11, 9, kTopRight},
        {0, 20, kLeftRight}, {11, 20, kLeftRight}, {5, 39, kBottomLeft},
    });
}

TEST_F(Scale9SpriteTest, CapInsetsAndFlipsAndTint) {
    Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrameName("nine", Rect(5, 5, 20, 20));
    sprite->setPreferredSize(Size(60, 60));
    // Corners of 5 pixels, from the frame's own corners.
    expectPixels(draw(sprite), {{4, 4, kTopLeft}, {55, 55, kBottomRight}});

    sprite->setFlippedX(true);
    expectPixels(draw(sprite), {{0, 0, kTopRight}, {59, 0, kTopLeft}, {0, 59, kBottomRight}});
    // Undone before the vertical flip, so that each axis is checked alone.
    sprite->setFlippedX(false);
    sprite->setFlippedY(true);
    expectPixels(draw(sprite), {{0, 0, kBottomLeft}, {59, 59, kTopRight}});

    sprite->setFlippedY(false);
    sprite->setColor(Color3B(255, 0, 0));
    // The tint multiplies each channel. The white centre becomes red, and the yellow corner (255,
    // 255, 0) loses its green and becomes red too.
    expectPixels(draw(sprite), {{30, 30, Color4B(255, 0, 0, 255)}, {59, 59, Color4B(255, 0, 0, 255)}});
}

TEST_F(Scale9SpriteTest, NewFrameKeepsThePreferredSizeAndMissingFrameShowsPlaceholder) {
    Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrameName("nine");
    sprite->setPreferredSize(Size(50, 20));
    SpriteFrameCache::getInstance()->addSpriteFrame(
        SpriteFrame::createWithTexture(Texture2D::createWithImage(Image(8, 8, kTopRight)), Rect(0, 0, 8, 8)), "green");
    sprite->setSpriteFrame("green");
    // The new frame is 8 x 8, yet the size set earlier stays and the picture is stretched to it.
    EXPECT_EQ(sprite->getPreferredSize(), Size(50, 20));
    expectPixels(draw(sprite), {{25, 10, kTopRight}});

    // Cleared so that the count below covers just the failed lookup.
    Log::clear();
    sprite->setSpriteFrame("gone");
    EXPECT_EQ(sprite->getSpriteFrame(), nullptr);
    EXPECT_EQ(sprite->getMissingName(), "gone");
    EXPECT_EQ(Log::lines().size(), 1u);
    Image image = draw(sprite);
    // The sprite is still 50 x 20, so (0, 10) lies on its left border, halfway up.
    EXPECT_EQ(image.pixel(0, 10), Color4B(255, 0, 255, 255)) << "placeholder outline";

    // An existing sprite survives a missing frame and remembers the name, but the factories give
    // null when there is no picture to start with.
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("gone"), nullptr);
    EXPECT_EQ(Scale9Sprite::create("gone.png"), nullptr);
}

} // namespace
