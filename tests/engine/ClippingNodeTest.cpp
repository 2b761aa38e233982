/*
 * Renders a red layer through a ClippingNode and probes single pixels to see where the layer
 * shows. The layer fills the whole 200 x 100 picture, so any background pixel is the work of the
 * clipping. The fixture registers a two-part stencil picture under a key, makeClip() builds the
 * node tree around it, and render() draws that tree at its current state. One test varies
 * threshold and inversion; the other moves the stencil with an action and then takes it away.
 */
#include "RenderFixture.h"

#include "engine/actions/MoveActions.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

const Color4B kRed(255, 0, 0, 255);
const Color4B kBackground(0, 0, 64, 255);

// The pixel that holds world point (x + 0.5, y + 0.5).
Color4B at(const Image& image, int x, int y) { return image.pixel(x, image.height() - 1 - y); }

class ClippingNodeTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // 40 x 40 stencil picture: left half opaque, right half at alpha 40
        // (0.16), so thresholds of 0.1 and 0.2 tell the halves apart.
        Image stencil(40, 40, Color4B(255, 255, 255, 255));
        for (int y = 0; y < 40; ++y)
            for (int x = 20; x < 40; ++x) stencil.setPixel(x, y, Color4B(255, 255, 255, 40));
        TextureCache::getInstance()->addImage(stencil, "stencil");
    }

    // A red 200 x 100 layer clipped by the stencil picture centred at (100, 50).
    ClippingNode* makeClip(Node* root) {
        // The stencil is handed over with setStencil() and not added as a child, so it shapes the
        // layer without being part of the clipped content. It covers x 80 to 120 and y 30 to 70,
        // with the opaque half left of x = 100.
        ClippingNode* clip = ClippingNode::create();
        clip->addChild(LayerColor::create(kRed, 200, 100));
        Sprite* stencil = Sprite::createWithTexture(TextureCache::getInstance()->getTextureForKey("stencil"));
        stencil->setPosition(100, 50);
        clip->setStencil(stencil);
        root->addChild(clip);
        return clip;
    }

    Image render(Node* root) { return Renderer::render(root, 200, 100, kBackground); }
};

TEST_F(ClippingNodeTest, ThresholdAndInversionDecideWhatShows) {
    struct Case {
        float threshold;
        bool inverted;
        bool opaqueHalf;       // red inside the stencil's opaque half
        bool translucentHalf;  // red inside its faint half
        // At threshold 1 the faint half shows as well, so alpha is not tested there and the
        // stencil's whole area counts. At 0.1 the faint half passes with its 0.16, and at 0.2 it
        // fails. Inversion flips all three results of a row.
        bool outside;          // red away from the stencil
    } cases[] = {
        {1.0f, false, true, true, false},  {0.1f, false, true, true, false}, {0.2f, false, true, false, false},
        {1.0f, true, false, false, true},  {0.1f, true, false, false, true}, {0.2f, true, false, true, true},
    };
    for (const Case& c : cases) {
        Node* root = Node::create();
        ClippingNode* clip = makeClip(root);
        clip->setAlphaThreshold(c.threshold);
        clip->setInverted(c.inverted);
        Image image = render(root);
        // x = 90 and x = 110 are the middles of the two halves, well away from edges where
        // filtering could blend colours.
        struct Probe {
            int x, y;
            bool red;
            const char* where;
        } probes[] = {{90, 50, c.opaqueHalf, "opaque half"},
                      {110, 50, c.translucentHalf, "faint half"},
                      {20, 20, c.outside, "outside"},
                      {180, 90, c.outside, "far corner"}};
        for (const Probe& p : probes) {
            Color4B pixel = at(image, p.x, p.y);
            EXPECT_TRUE(sameColor(pixel, p.red ? kRed : kBackground, 2))
                << p.where << " threshold " << c.threshold << (c.inverted ? " inverted" : "") << ": "
                << describe(pixel);
        }
    }
}

TEST_F(ClippingNodeTest, AMovingStencilClipsWhereItIsNow) {
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    ClippingNode* clip = makeClip(scene);
    // At 0.1 both halves let the layer through, so the probes below needn't care which half they
    // hit.
    clip->setAlphaThreshold(0.1f);
    // The action runs on the stencil itself; the clipping node and its red layer stay in place.
    clip->getStencil()->runAction(MoveBy::create(1.0f, Vec2(-60, 0)));
    ticks(1);
    EXPECT_TRUE(sameColor(at(render(scene), 100, 50), kRed, 2));
    director()->runFor(1.0);
    EXPECT_EQ(clip->getStencil()->getPosition(), Vec2(40, 50));
    // The stencil now spans x 20 to 60, so the probe at 40 lies inside and the one at 100, red
    // before the move, lies outside.
    Image moved = render(scene);
    EXPECT_TRUE(sameColor(at(moved, 40, 50), kRed, 2));
    EXPECT_TRUE(sameColor(at(moved, 100, 50), kBackground, 2));

    // Without a stencil nothing shows; inverted, everything does.
    clip->setStencil(nullptr);
    EXPECT_TRUE(sameColor(at(render(scene), 40, 50), kBackground, 2));
    clip->setInverted(true);
    EXPECT_TRUE(sameColor(at(render(scene), 40, 50), kRed, 2));
}

} // namespace
