/*
 * Checks what BaseLayer and BaseNode offer to screens: text lookup, the press effect of buttons, a
 * flag restored after a delay, and saving a node as a PNG. Time passes only through ticks, at 60
 * frames a second, or through Clock::advance, so delays are checked to the exact frame. For a
 * screenshot, saveToFile puts a shield over the scene, writes the file after 48 frames and calls
 * back one frame later, and recordInto notes that call in a Capture. Requests and delayed restores
 * must end with the layer that made them.
 */
#include "foundation/BaseLayer.h"
#include "foundation/BaseNode.h"

#include "engine/base/Clock.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/InputInjector.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"

#include "tests/foundation/UITestFixture.h"

#include <filesystem>
#include <string>

namespace {

class BaseUITest : public test::UITest {
protected:
    // A 40 x 30 picture: red, with a blue child over its right half.
    static engine::Node* twoColourNode()
    {
        engine::LayerColor* red = engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 40, 30);
        red->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 255, 255), 20, 30));
        // The child covers x from 20 to 40, which the pixel checks rely on: x = 5 is red and x =
        // 35 is blue.
        red->getChildren().at(0)->setPosition(20, 0);
        red->setName("Picture");
        return red;
    }

    struct Capture {
        int calls = 0;
        std::string path;
        int targetWidth = 0;  // the target lives only for the callback's frame
    };
    // The callback keeps a reference, so the Capture has to outlive the request. A null target is
    // noted as -1, which differs from the 0 of a callback that never came.
    BaseUI::SaveCallback recordInto(Capture& capture)
    {
        return [&capture](engine::RenderTexture* target, const std::string& path) {
            ++capture.calls;
            capture.path = path;
            capture.targetWidth = target ? target->getPixelsWide() : -1;
        };
    }

    // 0.8 s of frames.
    static constexpr int kCaptureFrames = 48;
};

} // namespace

TEST_F(BaseUITest, LocalStringReadsTheTextTable)
{
    // The table holds a backslash and an 'n' as two characters; localString turns them into a real
    // line break. An id that is not in the table gives an empty string.
    putTable("Texts.csv", "TID,CN,EN\r\nTID_HELLO,你好,Hello\\nthere\r\n");
    BaseLayer* layer = BaseLayer::create();
    EXPECT_EQ(layer->localString("TID_HELLO"), "Hello\nthere");
    EXPECT_EQ(layer->localString("TID_NONE"), "");
}

TEST_F(BaseUITest, ThePressEffectDimsWhilePressedAndClicksOnRelease)
{
    BaseLayer* layer = BaseLayer::create();
    engine::ui::Button* button = engine::ui::Button::create();
    using Type = engine::ui::Widget::TouchEventType;
    // `before` is set afresh for each step, so the opacities do not depend on the step above,
    // while `clicks` is a running total.
    struct Step {
        Type type;
        uint8_t before;
        uint8_t after;
        size_t clicks;  // click sounds so far
    };
    // BEGAN dims, ENDED and CANCELED bring back full opacity, and MOVED leaves any value as it is,
    // hence the 200. Only ENDED clicks.
    const Step steps[] = {
        {Type::BEGAN, 255, 76, 0},
        {Type::MOVED, 76, 76, 0},
        {Type::ENDED, 76, 255, 1},
        {Type::ENDED, 255, 255, 2},  // clicks even when already at full opacity
        {Type::BEGAN, 255, 76, 2},
        {Type::CANCELED, 76, 255, 2},
        {Type::MOVED, 200, 200, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.type));
        engine::Clock::advance(1);  // past the click's minimum interval
        button->setOpacity(step.before);
        layer->doBTSpecialEffects(button, step.type);
        EXPECT_EQ(button->getOpacity(), step.after);
        EXPECT_EQ(playsOf("click.mp3"), step.clicks);
    }
    // A sender that is no node still clicks.
    engine::Clock::advance(1);
    layer->doBTSpecialEffects(nullptr, Type::ENDED);
    EXPECT_EQ(playsOf("click.mp3"), 3u);
}

TEST_F(BaseUITest, SetNodeEnableRestoresTheFlagAfterTheDelayWhileTheLayerLives)
{
    // The flags are members because setNodeEnable keeps hold of the flag and writes to it later; a
    // flag that died before the layer would leave that write without a target.
    struct Gate : public BaseLayer {
        static Gate* create()
        {
            auto* gate = new Gate();
            gate->init();
            gate->autorelease();
            return gate;
        }
        bool open = true;
        bool other = true;
    };
    Gate* gate = Gate::create();
    // Keeps the object alive past its removal from the scene, so that `open` can still be read at
    // the end; the release below balances it.
    gate->retain();
    scene()->addChild(gate);

    gate->setNodeEnable(gate->open, false, true, 1.5f);
    gate->setNodeEnable(gate->other, false, false, 1.5f);
    EXPECT_FALSE(gate->open);
    // 1.5 s x 60 = 90 frames: after 89 the flag is still false, and the next frame restores it.
    tick(89);
    EXPECT_FALSE(gate->open);
    tick(1);
    EXPECT_TRUE(gate->open);
    EXPECT_FALSE(gate->other);

    // Removed with cleanup, the pending restore goes with the layer.
    gate->setNodeEnable(gate->open, false, true, 1.5f);
    gate->removeFromParentAndCleanup(true);
    // Well past the 90 frames, so a restore that had survived the removal would have shown.
    tick(120);
    EXPECT_FALSE(gate->open);
    gate->release();
}

TEST_F(BaseUITest, AScreenshotIsARealPngOfTheNodeTakenBehindAShield)
{
    loadSharedAtlas();
    BaseLayer* layer = BaseLayer::create();
    scene()->addChild(layer);
    engine::Node* picture = twoColourNode();
    // Set to the middle so that the check after the capture can tell whether saveToFile leaves the
    // anchor as it found it.
    picture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));

    // A button below the shield hears nothing while the shield is up.
    engine::ui::Button* below = engine::ui::Button::create();
    below->setContentSize(engine::Size(1136, 640));
    below->setPosition(engine::Vec2(568, 320));
    below->setTouchEnabled(true);
    int belowTouches = 0;
    below->addTouchEventListener([&](engine::Ref*, engine::ui::Widget::TouchEventType) { ++belowTouches; });
    scene()->addChild(below);

    Capture capture;
    layer->saveToFile(picture, "shot.png", recordInto(capture));
    // Its order of 100 sorts it behind the layer and the button in the child list, so it is the
    // last child and lies on top.
    engine::Node* shield = scene()->getChildren().back();
    EXPECT_EQ(shield->getLocalZOrder(), 100);
    EXPECT_EQ(shield->getOpacity(), 160);
    ASSERT_EQ(shield->getChildrenCount(), 1u);  // the spinner, turning
    engine::Node* spinner = shield->getChildren().at(0);
    EXPECT_EQ(spinner->getPosition(), engine::Vec2(568, 320));
    engine::InputInjector::tap(engine::Vec2(300, 300));
    tick(5);
    EXPECT_EQ(belowTouches, 0);
    EXPECT_NEAR(spinner->getRotation(), 20.0f, 1e-3);  // 6 frames: one 0.1 s turn

    // Six frames have passed, so 41 more make 47, one short of the capture; the single tick after
    // that completes the 48.
    tick(kCaptureFrames - 7);
    EXPECT_FALSE(std::filesystem::exists(writableDir() + "shot.png"));
    tick(1);
    // The layer and the button remain.
    EXPECT_EQ(scene()->getChildrenCount(), 2u);  // the shield is gone
    EXPECT_TRUE(std::filesystem::exists(writableDir() + "shot.png"));
    EXPECT_EQ(capture.calls, 0);  // the callback comes with the next frame
    EXPECT_EQ(picture->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    tick(1);
    ASSERT_EQ(capture.calls, 1);
    EXPECT_EQ(capture.path, writableDir() + "shot.png");
    EXPECT_EQ(capture.targetWidth, 40);

    engine::Image image;
    // Reading the file back, rather than checking that it exists, proves that it is a PNG with the
    // node's size and colours.
    ASSERT_TRUE(image.loadPNG(capture.path));
    ASSERT_EQ(image.width(), 40);
    ASSERT_EQ(image.height(), 30);
    EXPECT_EQ(image.pixel(5, 15), engine::Color4B(255, 0, 0, 255));
    EXPECT_EQ(image.pixel(35, 15), engine::Color4B(0, 0, 255, 255));

    // The shield is gone: touches reach the button again.
    engine::InputInjector::tap(engine::Vec2(300, 300));
    tick(2);
    EXPECT_GT(belowTouches, 0);
}

TEST_F(BaseUITest, AScreenshotWhoseRequesterIsGoneCapturesNothing)
{
    struct Case {
        const char* name;
        // What happens to the requester ten frames into the wait.
        std::function<void(BaseLayer* requester)> during;
    };
    const Case cases[] = {
        {"closed", [](BaseLayer* requester) { requester->removeFromParentAndCleanup(true); }},
        {"scene replaced", [](BaseLayer*) { engine::Director::getInstance()->replaceScene(engine::Scene::create()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        // The new scene has to be the running one before the layer is added to it.
        tick();
        BaseLayer* layer = BaseLayer::create();
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        engine::Node* picture = twoColourNode();
        // Taken before the request, so the shield and whatever else the request creates or retains
        // must be gone again at the end. The layer and the picture may be freed in the meantime,
        // which is why the check is "at most" and not "equal".
        const long liveBefore = engine::Ref::liveObjectCount();
        Capture capture;
        layer->saveToFile(picture, "gone.png", recordInto(capture));
        tick(10);
        c.during(layer);
        // With the ten frames above this makes 60, past both the capture at 48 and the callback a
        // frame later.
        tick(kCaptureFrames + 2);
        EXPECT_EQ(capture.calls, 0);
        EXPECT_FALSE(std::filesystem::exists(writableDir() + "gone.png"));
        // Everything the request held is let go.
        EXPECT_LE(engine::Ref::liveObjectCount(), liveBefore);
    }
}

TEST_F(BaseUITest, AZeroSizeNodeIsNotCapturedAndIsLogged)
{
    BaseNode* requester = BaseNode::create();
    scene()->addChild(requester);
    engine::Node* empty = engine::Node::create();
    empty->setName("Empty");
    // Half a unit comes to 0 whole pixels, as the logged "0 x 30" shows, so there is no image to
    // write.
    empty->setContentSize(engine::Size(0.5f, 30));
    Capture capture;
    requester->saveToFile(empty, "empty.png", recordInto(capture));
    tick(kCaptureFrames + 2);
    EXPECT_EQ(capture.calls, 0);
    EXPECT_FALSE(std::filesystem::exists(writableDir() + "empty.png"));
    EXPECT_TRUE(engine::Log::contains("node 'Empty' is 0 x 30; nothing captured"));
    // The shield is gone all the same.
    EXPECT_EQ(scene()->getChildrenCount(), 1u);
}
