/*
 * Renders small node trees into images and checks single pixels against colours worked out by
 * hand. The fixture puts solid and two-coloured pictures into the texture cache, so ordinary
 * sprites need no files; sprite places one of them by its centre, and at converts upward world
 * coordinates into image rows. The tests cover transforms, draw order, skipped subtrees, opacity
 * and tint, text, fades, and what happens when a picture is missing or a node breaks the cairo
 * context. Several render more than one frame to show that a problem is logged once and does not
 * spoil what is drawn later.
 */
#include "RenderFixture.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/TransitionFade.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

const Color4B kRed(255, 0, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kBlue(0, 0, 255, 255);
const Color4B kBlack(0, 0, 0, 255);

// The pixel that holds world point (x + 0.5, y + 0.5): world y grows upwards.
Color4B at(const Image& image, int x, int y) { return image.pixel(x, image.height() - 1 - y); }

// Draws text that is not UTF-8 straight through cairo, which leaves the
// context in its error state.
class BrokenTextNode : public Node {
public:
    static BrokenTextNode* create() {
        // Construction, init and autorelease are separate steps, and the caller gets a pointer it
        // does not own; adding the node to a parent is what keeps it.
        auto* node = new BrokenTextNode();
        node->init();
        node->autorelease();
        return node;
    }
    void draw(Renderer& renderer, const AffineTransform&, float) override {
        cairo_move_to(renderer.cairo(), 0, 0);
        // The byte 0xff never occurs in UTF-8. A cairo context keeps its first error and ignores
        // later drawing, so without recovery in the renderer the nodes after this one would be
        // missing.
        cairo_show_text(renderer.cairo(), "\xff");
    }
};

class RendererTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        TextureCache* cache = TextureCache::getInstance();
        cache->addImage(Image(20, 10, kRed), "red");
        cache->addImage(Image(20, 10, Color4B::WHITE), "white");
        // Left half green, right half blue: shows rotation and flips.
        Image halves(20, 10, kGreen);
        // Columns 0 to 9 stay green and 10 to 19 turn blue.
        for (int y = 0; y < 10; ++y)
            for (int x = 10; x < 20; ++x) halves.setPixel(x, y, kBlue);
        cache->addImage(halves, "halves");
    }

    Sprite* sprite(const char* key, float x, float y) {
        // The key has to be one that SetUp stored: "red", "white" or "halves". The pictures are 20
        // x 10, so a sprite at (30, 20) covers x 20 to 40 and y 15 to 25.
        Sprite* s = Sprite::createWithTexture(TextureCache::getInstance()->getTextureForKey(key));
        s->setPosition(x, y);
        return s;
    }

    void expectPixels(const Image& image, const std::vector<std::tuple<int, int, Color4B, const char*>>& cases) {
        for (const auto& [x, y, expected, what] : cases) {
            Color4B actual = at(image, x, y);
            // A difference of 2 per channel is allowed for rounding when colours are blended.
            EXPECT_TRUE(sameColor(actual, expected, 2))
                << what << " at (" << x << ", " << y << "): " << describe(actual) << " wanted " << describe(expected);
        }
    }
};

TEST_F(RendererTest, SmallTreeDrawsWithTransformsFlipsAndBlending) {
    Node* root = Node::create();
    Sprite* scaled = sprite("red", 30, 60);  // 40 x 20 from x 10, y 50
    scaled->setScale(2);
    root->addChild(scaled);
    Sprite* rotated = sprite("halves", 90, 60);  // left half ends up on top
    // A quarter turn clockwise makes the 20 x 10 picture 10 wide and 20 high: x 85 to 95, y 50 to
    // 70. That is why (80, 60), inside the unrotated sprite, must be black.
    rotated->setRotation(90);
    root->addChild(rotated);
    Sprite* flipped = sprite("halves", 30, 20);  // x 20..40, y 15..25
    flipped->setFlippedX(true);
    root->addChild(flipped);
    Sprite* under = sprite("red", 90, 20);
    root->addChild(under);
    // Added last, so it covers the red sprite under it. White at alpha 128 adds 128 to a channel
    // at 0 and leaves one at 255 full: red turns into (255, 128, 128) and black into (128, 128,
    // 128).
    LayerColor* veil = LayerColor::create(Color4B(255, 255, 255, 128), 60, 40);
    veil->setPosition(60, 0);
    root->addChild(veil);

    Image image = Renderer::render(root, 120, 80, kBlack);
    ASSERT_EQ(image.width(), 120);
    ASSERT_EQ(image.height(), 80);
    expectPixels(image, {
        {11, 51, kRed, "scaled, near its bottom-left corner"},
        {48, 68, kRed, "scaled, near its top-right corner"},
        {8, 60, kBlack, "left of the scaled sprite"},
        {30, 71, kBlack, "above the scaled sprite"},
        {90, 65, kGreen, "rotated: left half on top"},
        {90, 55, kBlue, "rotated: right half below"},
        {80, 60, kBlack, "rotated: narrow now"},
        {25, 20, kBlue, "flipped: blue on the left"},
        {35, 20, kGreen, "flipped: green on the right"},
        {90, 20, Color4B(255, 128, 128, 255), "half-white veil over red"},
        {65, 5, Color4B(128, 128, 128, 255), "half-white veil over black"},
        {59, 5, kBlack, "left of the veil"},
    });
}

TEST_F(RendererTest, DrawOrderFollowsZOrderWithNegativeChildrenBehindTheParent) {
    Sprite* parent = sprite("red", 50, 50);
    // A child's position counts from the parent's bottom-left corner, so (10, 5) is the middle of
    // the 20 x 10 parent and both cover x 40 to 60. The sampled x 45 lies in the green half: red
    // means the parent is on top, green the child.
    Sprite* behind = sprite("halves", 10, 5);  // over the parent's own rect
    parent->addChild(behind, -1);
    Node* root = Node::create();
    root->addChild(parent);
    EXPECT_TRUE(sameColor(at(Renderer::render(root, 100, 100, kBlack), 45, 50), kRed)) << "parent over its z -1 child";

    // The tree has already been rendered once, so the new z order must take effect on a node that
    // is already attached.
    behind->setLocalZOrder(0);
    EXPECT_TRUE(sameColor(at(Renderer::render(root, 100, 100, kBlack), 45, 50), kGreen)) << "z 0 child over parent";

    Sprite* top = sprite("white", 50, 50);
    root->addChild(top, 5);
    Sprite* later = sprite("red", 50, 50);
    root->addChild(later, 5);  // same z: added later draws later
    EXPECT_TRUE(sameColor(at(Renderer::render(root, 100, 100, kBlack), 45, 50), kRed));
}

TEST_F(RendererTest, HiddenAndCollapsedSubtreesAreSkipped) {
    Node* root = Node::create();
    Node* hidden = Node::create();
    hidden->setVisible(false);
    hidden->addChild(sprite("red", 10, 10));
    root->addChild(hidden);
    Node* collapsed = Node::create();
    // A zero scale gives a matrix without an inverse, which puts a cairo context into error.
    // Everything below the node shrinks to its origin, so the check looks at pixel (0, 0).
    collapsed->setScale(0);
    collapsed->addChild(sprite("red", 40, 10));
    root->addChild(collapsed);
    Image image = Renderer::render(root, 60, 20, kBlack);
    expectPixels(image, {{10, 10, kBlack, "hidden"}, {0, 0, kBlack, "collapsed"}});
}

TEST_F(RendererTest, OpacityCascadesOnlyWhenEnabledAndColourTints) {
    struct Case {
        bool cascade;
        Color4B expected;
    } cases[] = {{true, Color4B(128, 128, 128, 255)}, {false, Color4B::WHITE}};
    for (const Case& c : cases) {
        // A plain node paints nothing itself, so the pixel shows the child alone. With cascading,
        // white at opacity 128 over black gives 128; without it the child stays fully white.
        Node* parent = Node::create();
        parent->setOpacity(128);
        parent->setCascadeOpacityEnabled(c.cascade);
        parent->addChild(sprite("white", 10, 5));
        Image image = Renderer::render(parent, 20, 10, kBlack);
        EXPECT_TRUE(sameColor(at(image, 10, 5), c.expected, 2)) << "cascade " << c.cascade;
    }

    Sprite* tinted = sprite("white", 10, 5);
    // The tint multiplies the picture, and white times a colour is that colour. The same sprite is
    // then tinted again, so a tinted copy kept from the first render would be caught.
    tinted->setColor(Color3B(255, 128, 0));
    tinted->setOpacity(255);
    EXPECT_TRUE(sameColor(at(Renderer::render(tinted, 20, 10, kBlack), 10, 5), Color4B(255, 128, 0, 255), 1));
    tinted->setColor(Color3B(0, 0, 255));
    EXPECT_TRUE(sameColor(at(Renderer::render(tinted, 20, 10, kBlack), 10, 5), kBlue, 1)) << "a new tint takes effect";
}

TEST_F(RendererTest, NodesThatPaintThemselvesDrawThroughTheRenderer) {
    Label* label = Label::createWithSystemFont("HHHH", "", 30);
    ASSERT_NE(label, nullptr);
    label->setAnchorPoint(Vec2::ZERO);
    // The text's size depends on the font found on the machine, so the image takes its size from
    // the label, and the test counts bright pixels instead of checking fixed places.
    Size size = label->getContentSize();
    Image image = Renderer::render(label, static_cast<int>(size.width), static_cast<int>(size.height), kBlack);
    size_t lit = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) lit += image.pixel(x, y).r > 128;
    EXPECT_GT(lit, 50u) << "white text drawn";
}

TEST_F(RendererTest, MissingPictureShowsALabelledPlaceholderAndLogsOnce) {
    // Starts from an empty log, because the test compares the total number of lines.
    Log::clear();
    Sprite* s = Sprite::create();
    s->setTexture("gone.png");
    s->setAnchorPoint(Vec2::ZERO);
    EXPECT_EQ(s->getMissingName(), "gone.png");
    EXPECT_EQ(s->getContentSize(), Size(64, 64));
    for (int frame = 0; frame < 3; ++frame) {
        Image image = Renderer::render(s, 64, 64, kBlack);
        Color4B inside = at(image, 20, 40);
        EXPECT_GT(inside.r, 40) << "tinted magenta";
        // Magenta has no green, so a tint over black leaves that channel at 0 while red rises.
        EXPECT_EQ(inside.g, 0);
        EXPECT_TRUE(sameColor(at(image, 0, 32), Color4B(255, 0, 255, 255), 1)) << "outlined";
    }
    // Three frames were rendered but one line is expected, so drawing the placeholder must not log
    // again. A second missing name adds one more line.
    EXPECT_EQ(Log::lines().size(), 1u);
    EXPECT_TRUE(Log::contains("gone.png"));

    s->setSpriteFrame("no_frame.png");
    EXPECT_EQ(s->getMissingName(), "no_frame.png");
    EXPECT_EQ(Log::lines().size(), 2u);
}

TEST_F(RendererTest, APlaceholderNamedInBrokenUtf8LeavesTheRestOfTheFrameDrawn) {
    Node* root = Node::create();
    Sprite* missing = Sprite::create();
    // 0xe9 opens a multi-byte sequence that an underscore cannot continue, and 0xff and 0xfe never
    // occur in UTF-8. The placeholder shows its name, so these bytes must not reach cairo as they
    // are.
    missing->setTexture("caf\xe9_\xff\xfe.png");
    missing->setAnchorPoint(Vec2::ZERO);
    root->addChild(missing);
    // Starts at x 80, clear of the 64 x 64 placeholder, and comes after it in draw order, so it
    // would vanish if the label left cairo in error.
    Sprite* after = sprite("red", 80, 0);
    after->setAnchorPoint(Vec2::ZERO);
    root->addChild(after);
    for (int frame = 0; frame < 2; ++frame) {
        Image image = Renderer::render(root, 100, 64, kBlack);
        EXPECT_TRUE(sameColor(at(image, 0, 32), Color4B(255, 0, 255, 255), 1)) << "placeholder outlined";
        EXPECT_TRUE(sameColor(at(image, 90, 5), kRed, 1)) << "the sprite after it is drawn, frame " << frame;
    }
}

TEST_F(RendererTest, ANodeThatLeavesCairoInErrorIsLoggedOnceAndTheRestIsDrawn) {
    Log::clear();
    Node* root = Node::create();
    BrokenTextNode* broken = BrokenTextNode::create();
    broken->setName("Broken");
    root->addChild(broken);
    Sprite* after = sprite("red", 0, 0);
    after->setAnchorPoint(Vec2::ZERO);
    root->addChild(after);
    // The broken node fails in both frames, yet the count below expects a single message. The red
    // sprite comes after it, so it shows that drawing goes on within the same frame.
    for (int frame = 0; frame < 2; ++frame)
        EXPECT_TRUE(sameColor(at(Renderer::render(root, 20, 10, kBlack), 5, 5), kRed, 1)) << "frame " << frame;
    EXPECT_EQ(Log::count("left cairo in error"), 1u);
    EXPECT_TRUE(Log::contains("'Broken'"));
}

TEST_F(RendererTest, CreateFromMissingFileOrFrameGivesNull) {
    // The create functions give null for a missing picture, unlike setTexture on an existing
    // sprite, which shows a placeholder. Either way one line is logged, hence 2 in total.
    EXPECT_EQ(Sprite::create("gone.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("gone"), nullptr);
    EXPECT_EQ(Log::lines().size(), 2u);
}

TEST_F(RendererTest, FadeTransitionDrawsOldSceneThenNewSceneUnderItsCover) {
    auto sceneOf = [this](const char* key) {
        Scene* scene = Scene::create();
        Sprite* s = sprite(key, 0, 0);
        s->setAnchorPoint(Vec2::ZERO);
        // Scaled by 10, the picture covers 200 x 100 from the origin. The sampled point (5, 5) is
        // thus in its left half, which is green for "halves".
        s->setScale(10);
        scene->addChild(s);
        return scene;
    };
    director()->runWithScene(sceneOf("red"));
    director()->replaceScene(TransitionFade::create(1.0f, sceneOf("halves")));
    ticks(1);
    ASSERT_TRUE(director()->isInTransition());
    // The fade covers the old scene in its first half and uncovers the new one in its second. Over
    // the one second, about a quarter has passed here, so red is near half strength; 30 more
    // frames bring it to about three quarters, with green near half.
    ticks(15);
    Image early = Renderer::render(director()->getRunningScene(), 20, 20, kBlack);
    Color4B fading = at(early, 5, 5);
    EXPECT_GT(fading.r, 100);
    EXPECT_LT(fading.r, 200) << "old scene half covered";
    ticks(30);
    Image late = Renderer::render(director()->getRunningScene(), 20, 20, kBlack);
    Color4B showing = at(late, 5, 5);
    EXPECT_EQ(showing.r, 0) << "old scene gone";
    EXPECT_GT(showing.g, 100);
    EXPECT_LT(showing.g, 200) << "new scene half uncovered";
    // Takes the total past the one second of the fade, after which the new scene runs by itself
    // and shows full green with no cover over it.
    ticks(20);
    EXPECT_FALSE(director()->isInTransition());
    EXPECT_TRUE(sameColor(at(Renderer::render(director()->getRunningScene(), 20, 20, kBlack), 5, 5), kGreen));
}

} // namespace
