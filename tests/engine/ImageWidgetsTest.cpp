/*
 * Tests the picture and text widgets by rendering them into an Image and reading single pixels,
 * and by comparing sizes, clones and the log of touch calls. The fixture supplies solid-colour
 * pictures, two as files and one as a sprite frame, so one pixel is enough to tell which picture
 * is shown. Rendering works on a bare root node as well as on the scene; the touch checks put
 * their widgets in the scene.
 */
#include "RenderFixture.h"
#include "WidgetTestFixture.h"
#include "tests/engine/TempDir.h"

#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace {

using Calls = std::vector<std::string>;
const Color4B kRed(255, 0, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kBlue(0, 0, 255, 255);
const Color4B kBlack(0, 0, 0, 255);

// Takes y from the bottom, as node positions do, while image rows count from the top. In a
// 100-high image y = 10 reads row 89.
Color4B at(const Image& image, int x, int y) { return image.pixel(x, image.height() - 1 - y); }

// Widgets with pictures: "red.png" (40 x 20) and "green.png" (40 x 20) as
// files; "blue" (30 x 10) as a sprite frame.
class ImageWidgetsTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        FileUtils::getInstance()->setSearchPaths({m_dir.path()});
        ASSERT_TRUE(Image(40, 20, kRed).savePNG(m_dir.path() + "/red.png"));
        ASSERT_TRUE(Image(40, 20, kGreen).savePNG(m_dir.path() + "/green.png"));
        // The frame cuts 30 x 10 out of a larger solid atlas, so its size sets it apart from the
        // 40 x 20 files.
        Texture2D* atlas = TextureCache::getInstance()->addImage(Image(64, 64, kBlue), "atlas");
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(atlas, Rect(0, 0, 30, 10)),
                                                        "blue");
    }
    // Runs before the members are destroyed, so the search path is dropped while m_dir still
    // exists.
    void TearDown() override {
        FileUtils::getInstance()->reset();
        WidgetTest::TearDown();
    }
    // The canvas is 200 x 100 on black: a pixel that no node covers reads as kBlack.
    Image render(Node* root) { return Renderer::render(root, 200, 100, kBlack); }

    test::TempDir m_dir;
};

TEST_F(ImageWidgetsTest, ButtonShowsThePictureOfItsState) {
    Button* button = Button::create("red.png", "green.png", "blue", Widget::TextureResType::LOCAL);
    ASSERT_NE(button, nullptr);
    // A frame name given as a file is missing: the disabled state falls back.
    EXPECT_TRUE(Log::contains("blue"));
    button->loadTextureDisabled("blue", Widget::TextureResType::PLIST);
    button->setName("button");
    button->setPosition(100, 50);
    EXPECT_TRUE(button->isTouchEnabled());
    // The size comes from the normal picture, not from the 30 x 10 disabled one.
    EXPECT_EQ(button->getContentSize(), Size(40, 20));
    record(button);
    scene->addChild(button);

    EXPECT_EQ(button->getShownFile(), "red.png");
    EXPECT_TRUE(sameColor(at(render(scene), 100, 50), kRed));
    down(100, 50);
    EXPECT_EQ(button->getShownFile(), "green.png");
    EXPECT_TRUE(sameColor(at(render(scene), 100, 50), kGreen));
    // Well outside the button, which spans x 80 to 120 and y 40 to 60.
    move(300, 300);
    EXPECT_EQ(button->getShownFile(), "red.png") << "a finger off the button releases the press look";
    up(300, 300);
    button->setEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->getShownFile(), "blue");
    EXPECT_TRUE(sameColor(at(render(scene), 100, 50), kBlue));
    tap(100, 50);
    ticks(1);
    // The log covers everything since the button was recorded. Lifting the finger outside gives
    // "canceled" and no click, and the tap on the disabled button adds nothing.
    EXPECT_EQ(takeCalls(), (Calls{"button began", "button moved", "button canceled"}));
    button->setEnabled(true);
    button->setBright(false);
    EXPECT_EQ(button->getShownFile(), "blue") << "not bright looks disabled but takes touches";
    tap(100, 50);
    ticks(1);
    EXPECT_EQ(takeCalls(), (Calls{"button began", "button ended", "button click"}));
}

TEST_F(ImageWidgetsTest, ButtonTitleAndClone) {
    Button* button = Button::create("red.png");
    button->setScale9Enabled(true);
    button->setContentSize(Size(120, 40));
    // Loading again after the size was set is the point here: the 40 x 20 picture must not pull
    // the button back to its own size.
    button->loadTextureNormal("red.png");
    EXPECT_EQ(button->getContentSize(), Size(120, 40)) << "scale-9 keeps the size it was given";
    button->setTitleText("OK");
    button->setTitleFontSize(24);
    button->setTitleFontName("Arial");
    button->setTitleColor(Color3B(0, 0, 255));
    button->setPosition(100, 50);
    Node* root = Node::create();
    root->addChild(button);
    Image image = render(root);
    // At 120 x 40 around (100, 50) the button spans x 40 to 160 and y 30 to 70. Unstretched it
    // would start at x 80, and this pixel would be black.
    EXPECT_TRUE(sameColor(at(image, 45, 35), kRed)) << "stretched over 120 x 40";
    // Red and black both have a blue channel of 0, so a value above 128 can come only from the
    // title. The threshold of 20 out of 800 pixels leaves room for differing glyph shapes.
    int titlePixels = 0;
    for (int x = 80; x < 120; ++x)
        for (int y = 40; y < 60; ++y)
            if (at(image, x, y).b > 128) ++titlePixels;
    EXPECT_GT(titlePixels, 20) << "a blue title in the middle";

    // The cast also checks that clone() yields a Button and not just a base widget.
    auto* copy = dynamic_cast<Button*>(button->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getTitleText(), "OK");
    EXPECT_EQ(copy->getTitleFontSize(), 24);
    EXPECT_EQ(copy->getTitleFontName(), "Arial");
    EXPECT_EQ(copy->getTitleColor(), Color3B(0, 0, 255));
    EXPECT_EQ(copy->getNormalFile(), "red.png");
    EXPECT_TRUE(copy->isScale9Enabled());
    EXPECT_EQ(copy->getContentSize(), Size(120, 40));
}

TEST_F(ImageWidgetsTest, ImageViewSizesAndScale9) {
    ImageView* file = ImageView::create("red.png");
    EXPECT_EQ(file->getContentSize(), Size(40, 20));
    ImageView* frame = ImageView::create("blue", Widget::TextureResType::PLIST);
    EXPECT_EQ(frame->getContentSize(), Size(30, 10));
    EXPECT_FALSE(frame->isTouchEnabled());

    ImageView* stretched = ImageView::create();
    // Scale-9 and the size are set before the picture is loaded, so the load has to respect them.
    stretched->setScale9Enabled(true);
    stretched->setContentSize(Size(160, 60));
    stretched->loadTexture("green.png");
    EXPECT_EQ(stretched->getContentSize(), Size(160, 60));
    // With the anchor at the bottom left the view spans x 20 to 180 and y 20 to 80. The first two
    // samples sit just inside opposite corners, the third just past the right edge.
    stretched->setAnchorPoint(Vec2::ZERO);
    stretched->setPosition(20, 20);
    Node* root = Node::create();
    root->addChild(stretched);
    Image image = render(root);
    EXPECT_TRUE(sameColor(at(image, 21, 21), kGreen));
    EXPECT_TRUE(sameColor(at(image, 178, 78), kGreen));
    EXPECT_TRUE(sameColor(at(image, 181, 50), kBlack));

    // A missing picture still gives a usable widget; the failure shows in the log and in the
    // placeholder.
    ImageView* missing = ImageView::create("nowhere.png");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(Log::contains("nowhere.png"));
    EXPECT_GT(missing->getContentSize().width, 0) << "the placeholder's size";
}

TEST_F(ImageWidgetsTest, LoadingBarFillsFromItsDirection) {
    struct Case {
        LoadingBar::Direction direction;
        float percent;
        // The range is half-open: 25% of 40 is 10 columns, so LEFT fills 0 to 9 and RIGHT fills 30
        // to 39. Equal bounds mean no red at all.
        int redFrom, redTo;  // columns of the 40-wide bar expected red
    } cases[] = {
        {LoadingBar::Direction::LEFT, 25, 0, 10},
        {LoadingBar::Direction::RIGHT, 25, 30, 40},
        {LoadingBar::Direction::LEFT, 150, 0, 40},
        {LoadingBar::Direction::LEFT, -5, 0, 0},
    };
    for (const Case& c : cases) {
        LoadingBar* bar = LoadingBar::create("red.png", c.percent);
        bar->setDirection(c.direction);
        bar->setAnchorPoint(Vec2::ZERO);
        EXPECT_EQ(bar->getContentSize(), Size(40, 20));
        // The percentages 150 and -5 must be clamped to 100 and 0, which the pixel columns then
        // confirm.
        EXPECT_GE(bar->getPercent(), 0);
        EXPECT_LE(bar->getPercent(), 100);
        Node* root = Node::create();
        root->addChild(bar);
        Image image = render(root);
        for (int x = 0; x < 40; ++x) {
            bool red = x >= c.redFrom && x < c.redTo;
            EXPECT_TRUE(sameColor(at(image, x, 10), red ? kRed : kBlack, 2))
                << c.percent << "% column " << x << ": " << describe(at(image, x, 10));
        }
    }
}

TEST_F(ImageWidgetsTest, LayoutBackgroundClippingAndCover) {
    Layout* panel = Layout::create();
    panel->setName("panel");
    panel->setContentSize(Size(100, 60));
    // The panel spans x 50 to 150 and y 20 to 80, so its position is its bottom-left corner.
    panel->setPosition(50, 20);
    panel->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
    panel->setBackGroundColor(Color3B(0, 0, 255));
    panel->setBackGroundImage("red.png");  // 40 x 20 in the middle
    ImageView* wide = ImageView::create("green.png");
    // The child is centred on that corner and so spans x -30 to 130 and y -20 to 60. That puts
    // (10, 10) on the child but outside the panel, (60, 30) on both, and (140, 70) on the panel
    // alone.
    wide->setScale(4);  // 160 x 80 around the panel's corner
    panel->addChild(wide);
    Node* root = Node::create();
    root->addChild(panel);

    Image open = render(root);
    EXPECT_TRUE(sameColor(at(open, 10, 10), kGreen)) << "unclipped child outside the panel";
    EXPECT_TRUE(sameColor(at(open, 140, 70), kBlue)) << "background colour";
    panel->setClippingEnabled(true);
    Image clipped = render(root);
    EXPECT_TRUE(sameColor(at(clipped, 10, 10), kBlack));
    EXPECT_TRUE(sameColor(at(clipped, 60, 30), kGreen));
    EXPECT_TRUE(sameColor(at(clipped, 140, 70), kBlue));
    // A negative order puts the child behind the panel's own background. Both samples lie within
    // the child, so they would be green if it were still in front.
    wide->setLocalZOrder(-1);
    Image behind = render(root);
    EXPECT_TRUE(sameColor(at(behind, 60, 30), kBlue)) << "a child below the background";
    EXPECT_TRUE(sameColor(at(behind, 100, 50), kRed)) << "the centred background image";

    // A touch-enabled panel covers a button below it.
    Widget* below = makeWidget(scene, "below", Rect(50, 20, 100, 60));
    // The panel must leave its old parent before it can join the scene. Added after "below" and
    // covering the same area, it is in front for touches.
    root->removeChild(panel);
    scene->addChild(panel);
    panel->setTouchEnabled(true);
    record(panel);
    tap(70, 40);
    ticks(1);
    // Nothing from "below" may appear: the touch-enabled panel keeps the tap to itself.
    EXPECT_EQ(takeCalls(), (Calls{"panel began", "panel ended", "panel click"}));
    panel->setTouchEnabled(false);
    tap(70, 40);
    ticks(1);
    EXPECT_EQ(takeCalls(), (Calls{"below began", "below ended", "below click"}));
    EXPECT_TRUE(below->isTouchEnabled());
}

TEST_F(ImageWidgetsTest, TextSizeFollowsItsString) {
    Text* text = Text::create("Door", "", 20);
    // Glyph widths depend on the font, so the sizes are compared with each other or with loose
    // bounds rather than exact values.
    float width = text->getContentSize().width;
    EXPECT_GT(width, 20);
    EXPECT_EQ(text->getString(), "Door");
    text->setString("Door and key");
    // Twelve characters against four: more than double the width is a cautious bound.
    EXPECT_GT(text->getContentSize().width, width * 2);
    text->setFontSize(40);
    EXPECT_EQ(text->getFontSize(), 40);
    EXPECT_GT(text->getContentSize().height, 40);
    text->setFontName("Arial");
    EXPECT_EQ(text->getFontName(), "Arial");
    text->setTextAreaSize(Size(100, 0));
    // The text area fixes the width at exactly 100, whatever the string would need.
    EXPECT_EQ(text->getContentSize().width, 100);
    text->setTextColor(Color4B(0, 255, 0, 255));
    text->setAnchorPoint(Vec2::ZERO);

    Text* copy = dynamic_cast<Text*>(text->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getString(), "Door and key");
    // Equal sizes show that the clone also took over the font size and the text area, not just the
    // string.
    EXPECT_EQ(copy->getContentSize(), text->getContentSize());
    EXPECT_EQ(copy->getTextColor(), Color4B(0, 255, 0, 255));

    Node* root = Node::create();
    root->addChild(text);
    Image image = render(root);
    int green = 0;
    // The text starts at the origin and is 100 wide, so these columns cover its full width. The
    // background has no green, so each counted pixel belongs to a glyph.
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 100; ++y)
            if (at(image, x, y).g > 128) ++green;
    EXPECT_GT(green, 100);
}

} // namespace
