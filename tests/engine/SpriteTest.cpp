/*
 * Checks sprites by drawing them off screen and reading pixels back, so a wrong region, flip,
 * filter or recolouring shows up as a wrong colour. The fixture writes a small three-colour sheet,
 * a frame list and a shader file before each test, and the tests reach them through the shared
 * frame and texture caches. Most pixel checks go through centreOf, which also moves the sprite it
 * is given. The HSL shift is tested first as plain arithmetic on colours and then through a
 * sprite's shader program, with one colour common to both.
 */
#include "RenderFixture.h"

#include "engine/nodes/Sprite.h"
#include "engine/render/HSLShift.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

const Color4B kRed(255, 0, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kBlack(0, 0, 0, 255);

class SpriteTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // A 30 x 10 sheet: red, green and grey thirds.
        Image sheet(30, 10, kRed);
        // Columns 0 to 9 keep the red fill, 10 to 19 turn green and 20 to 29 grey, so the x of a
        // region alone decides which colour a test sees.
        for (int y = 0; y < 10; ++y) {
            for (int x = 10; x < 20; ++x) sheet.setPixel(x, y, kGreen);
            for (int x = 20; x < 30; ++x) sheet.setPixel(x, y, Color4B(128, 128, 128, 255));
        }
        writePNG("sheet.png", sheet);
        // "wide" overlaps both "red" and "green". It differs from them in size, which lets a test
        // see that a frame change also changes the content size.
        writeText("sheet.plist", R"({"frames": [
            {"name": "red", "rect": [0, 0, 10, 10]},
            {"name": "green", "rect": [10, 0, 10, 10]},
            {"name": "wide", "rect": [0, 0, 20, 10]}]})");
        // Needs both sheet files on disk, so it comes after the two writes. A failure here ends
        // the set-up, and the test body does not run on a half-filled cache.
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist"));
        writeText("recolor.fsh", "// hue, sat and light shift\n");
    }
    void TearDown() override {
        // The program is set through a static call and is shared by the sprites, so it has to be
        // reset here. Otherwise the names given in one test would still hold in the next.
        Sprite::setHSLProgram("", "", "", "");
        RenderTest::TearDown();
    }

    // The colour at the centre of a sprite drawn alone with its corner at 0.
    static Color4B centreOf(Sprite* sprite) {
        // Anchor and position at zero make the sprite cover the image exactly. Both stay changed
        // on the caller's sprite, so a check of the default anchor has to come before the first
        // call.
        sprite->setAnchorPoint(Vec2::ZERO);
        sprite->setPosition(0, 0);
        Size size = sprite->getContentSize();
        Image image = Renderer::render(sprite, static_cast<int>(size.width), static_cast<int>(size.height), kBlack);
        // A 10 x 10 sprite is read at (5, 5), well away from its edges, where filtering could mix
        // in a neighbouring colour of the sheet.
        return image.pixel(image.width() / 2, image.height() / 2);
    }
};

TEST_F(SpriteTest, FramesChooseTheRegionAndSize) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("green");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(10, 10));
    // Has to precede centreOf, which sets the anchor to zero.
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    EXPECT_EQ(centreOf(sprite), kGreen);

    sprite->setSpriteFrame("wide");
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 20, 10));
    sprite->setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName("red"));
    EXPECT_EQ(centreOf(sprite), kRed);
    EXPECT_EQ(sprite->getSpriteFrame()->getRect(), Rect(0, 0, 10, 10));

    // A missing frame leaves a placeholder of the current size.
    sprite->setSpriteFrame("nope");
    EXPECT_EQ(sprite->getTexture(), nullptr);
    // The size is still that of "red", the last frame that was found.
    EXPECT_EQ(sprite->getContentSize(), Size(10, 10));
    sprite->setSpriteFrame("green");
    // Setting a frame that exists clears the name remembered for the missing one.
    EXPECT_EQ(sprite->getMissingName(), "");
    EXPECT_EQ(centreOf(sprite), kGreen);
}

TEST_F(SpriteTest, FilesAndTexturesSetTheRegionAsDocumented) {
    Sprite* byName = Sprite::create("sheet.png");
    Sprite* byPath = Sprite::create(assetPath("sheet.png"));
    ASSERT_NE(byName, nullptr);
    ASSERT_NE(byPath, nullptr);
    // Equal pointers show that the bare name and the full path lead to one cached texture rather
    // than two copies.
    EXPECT_EQ(byName->getTexture(), byPath->getTexture());
    EXPECT_EQ(byName->getContentSize(), Size(30, 10));
    // The rectangle starts at x = 20, so the centre falls in the grey third.
    EXPECT_EQ(centreOf(Sprite::create("sheet.png", Rect(20, 0, 10, 10))), Color4B(128, 128, 128, 255));

    // A new texture keeps the rectangle; a file shows the whole picture.
    Sprite* sprite = Sprite::createWithSpriteFrameName("green");
    writePNG("plain.png", Image(40, 40, Color4B(0, 0, 255, 255)));
    sprite->setTexture(TextureCache::getInstance()->addImage("plain.png"));
    // The region of "green" survives although the new picture is 40 x 40. Setting the texture by
    // file name below resets the region to the full picture.
    EXPECT_EQ(sprite->getTextureRect(), Rect(10, 0, 10, 10));
    sprite->setTexture("plain.png");
    EXPECT_EQ(sprite->getContentSize(), Size(40, 40));

    // An empty sprite takes the whole texture.
    Sprite* empty = Sprite::create();
    EXPECT_EQ(empty->getContentSize(), Size::ZERO);
    empty->setTexture(TextureCache::getInstance()->addImage("plain.png"));
    EXPECT_EQ(empty->getContentSize(), Size(40, 40));
}

TEST_F(SpriteTest, FlipsMirrorThePictureVertically) {
    // Rows 0 to 4 are red and rows 5 to 9 green. The probe at row 2 is red at first and shows row
    // 9 - 2 = 7, which is green, once the sprite is flipped.
    Image topRed(10, 10, kGreen);
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 5; ++y) topRed.setPixel(x, y, kRed);
    Sprite* sprite = Sprite::createWithTexture(Texture2D::createWithImage(topRed));
    sprite->setAnchorPoint(Vec2::ZERO);
    EXPECT_EQ(Renderer::render(sprite, 10, 10, kBlack).pixel(5, 2), kRed);
    sprite->setFlippedY(true);
    EXPECT_TRUE(sprite->isFlippedY());
    EXPECT_EQ(Renderer::render(sprite, 10, 10, kBlack).pixel(5, 2), kGreen);
}

TEST_F(SpriteTest, AliasedTextureSamplesNearestPixels) {
    Image pair(2, 1, kRed);
    pair.setPixel(1, 0, kGreen);
    Texture2D* texture = Texture2D::createWithImage(pair);
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setAnchorPoint(Vec2::ZERO);
    sprite->setScale(10, 1);
    EXPECT_TRUE(texture->isAntiAliased());
    // At ten times the width, output pixel 9 has its centre at 9.5 / 10 = 0.95 in texture pixels.
    // That lies between the two pixel centres at 0.5 and 1.5, so smooth filtering mixes red and
    // green, while nearest sampling takes pixel 0 and gives pure red.
    Color4B smooth = Renderer::render(sprite, 20, 1, kBlack).pixel(9, 0);
    EXPECT_GT(smooth.r, 0);
    EXPECT_GT(smooth.g, 0);
    texture->setAliasTexParameters();
    EXPECT_EQ(Renderer::render(sprite, 20, 1, kBlack).pixel(9, 0), kRed);
}

TEST_F(SpriteTest, HSLShiftFollowsItsFormula) {
    // In the second case red has lightness 0.5, which becomes 0.6. At full saturation the channels
    // then run from 0.2 to 1, or 51 to 255, and hue 120 puts the peak in green. In the wrapping
    // case -90 is the same hue as 270, which gives (128, 0, 255).
    struct Case {
        Color4B in;
        HSLShift shift;
        Color4B out;
    } cases[] = {
        {kRed, {120, 0, 0}, kGreen},                                     // the hue is replaced
        {kRed, {120, 0, 0.1f}, {51, 255, 51, 255}},                      // a tenth lighter
        {{128, 128, 128, 255}, {240, 100, 0}, {1, 1, 255, 255}},         // grey takes the colour
        {Color4B::WHITE, {50, 100, 0.1f}, Color4B::WHITE},                // white stays white
        {kRed, {-90, 0, 0}, {128, 0, 255, 255}},                         // hues wrap
        {kRed, {0, -100, 0}, {128, 128, 128, 255}},                      // saturation removed
        {{255, 0, 0, 77}, {120, 0, 0}, {0, 255, 0, 77}},                 // alpha kept
        {{10, 10, 10, 255}, {50, 100, -0.5f}, kBlack},                   // lightness clamps
    };
    for (const Case& c : cases) {
        Color4B out = c.shift.apply(c.in);
        // One step of tolerance per channel allows for rounding on the way through hue, saturation
        // and lightness.
        EXPECT_TRUE(sameColor(out, c.out, 1)) << describe(c.in) << " by (" << c.shift.hue << ", " << c.shift.saturation
                                              << ", " << c.shift.lightness << "): " << describe(out);
    }
}

TEST_F(SpriteTest, HSLModeRecoloursThroughTheNamedProgram) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("red");
    // Without a program the call reports failure through its result and the log instead of ending
    // the test.
    EXPECT_FALSE(sprite->setHSLMode(true)) << "no program named yet";
    EXPECT_TRUE(Log::contains("no HSL program"));

    Sprite::setHSLProgram("recolor.fsh", "hue", "sat", "light");
    ASSERT_TRUE(sprite->setHSLMode(true));
    EXPECT_TRUE(sprite->isHSLMode());
    sprite->setHSL(120, 0, 0.1f);
    ShaderProgram* program = sprite->getShaderProgram();
    ASSERT_NE(program, nullptr);
    // The source is the text that SetUp wrote to recolor.fsh, which proves the named file was
    // read.
    EXPECT_EQ(program->getFragmentSource(), "// hue, sat and light shift\n");
    EXPECT_FLOAT_EQ(program->getUniformFloat("hue"), 120);
    EXPECT_FLOAT_EQ(program->getUniformFloat("light"), 0.1f);
    // The same shift and result as the "a tenth lighter" case of the formula test, this time
    // drawn.
    EXPECT_TRUE(sameColor(centreOf(sprite), Color4B(51, 255, 51, 255), 1));

    // A uniform set by name on the program counts as well.
    program->setUniformFloat("hue", 240);
    program->setUniformFloat("light", 0);
    // With the lightness shift back at 0 and hue 240, red turns into pure blue. Drawing therefore
    // reads the program's current uniforms, not just the values last given to setHSL.
    EXPECT_TRUE(sameColor(centreOf(sprite), Color4B(0, 0, 255, 255), 1));

    sprite->setHSLMode(false);
    EXPECT_EQ(sprite->getShaderProgram(), nullptr);
    EXPECT_EQ(centreOf(sprite), kRed);

    Sprite::setHSLProgram("missing.fsh", "hue", "sat", "light");
    Log::clear();
    // Naming a program does not load it. The unreadable file is noticed only when the mode is
    // switched on, and the mode then stays off.
    EXPECT_FALSE(sprite->setHSLMode(true));
    EXPECT_FALSE(sprite->isHSLMode());
    EXPECT_TRUE(Log::contains("missing.fsh"));
}

} // namespace
