/*
 * Draws nodes into off-screen targets, reads single pixels back and saves pictures to files.
 * Drawing takes place between begin or beginWithClear and end, and visit goes to the innermost
 * target still open. Saving writes the file before it returns, but its callback waits for the next
 * frame, so those tests step the director. Node coordinates grow upwards while image rows count
 * from the top: y 0 in a target 20 high is row 19.
 */
#include "RenderFixture.h"

#include "engine/base/Scheduler.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

const Color4B kClear(0, 0, 0, 0);
const Color4B kRed(255, 0, 0, 255);

class RenderTextureTest : public RenderTest {
protected:
    // A 10 x 10 red square with its bottom-left corner at (x, y).
    static Sprite* square(float x, float y) {
        Sprite* s = Sprite::createWithTexture(Texture2D::createWithImage(Image(10, 10, kRed)));
        // With a zero anchor, the position names the bottom-left corner instead of the centre.
        s->setAnchorPoint(Vec2::ZERO);
        s->setPosition(x, y);
        return s;
    }
};

TEST_F(RenderTextureTest, VisitDrawsDetachedAndAttachedNodesWithTheirOwnTransform) {
    RenderTexture* target = RenderTexture::create(40, 20);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getContentSize(), Size(40, 20));

    Sprite* detached = square(0, 0);
    Scene* scene = Scene::create();
    Node* holder = Node::create();
    holder->setPosition(100, 100);  // ignored: only the node's own transform counts
    scene->addChild(holder);
    // Covers x 25 to 34 and rows 5 to 14 of the 20 rows. Had the holder's (100, 100) been added,
    // the square would fall outside the 40 x 20 target.
    Sprite* attached = square(25, 5);
    holder->addChild(attached);
    director()->runWithScene(scene);

    target->beginWithClear(0, 0, 0, 0);
    EXPECT_TRUE(target->isDrawing());
    detached->visit();
    attached->visit();
    target->end();
    EXPECT_FALSE(target->isDrawing());

    Image image = target->newImage();
    EXPECT_EQ(image.pixel(0, 19), kRed) << "bottom-left square";
    EXPECT_EQ(image.pixel(9, 10), kRed);
    EXPECT_EQ(image.pixel(10, 19), kClear);
    EXPECT_EQ(image.pixel(30, 10), kRed) << "attached square at its own position";
    EXPECT_EQ(image.pixel(30, 3), kClear);
    EXPECT_EQ(attached->getParent(), holder) << "still where it was";
}

TEST_F(RenderTextureTest, BeginKeepsThePictureAndBeginWithClearReplacesIt) {
    RenderTexture* target = RenderTexture::create(20, 10);
    target->beginWithClear(0, 0, 1, 0.5f);
    target->end();
    // An alpha of 0.5 becomes 127.5 of 255 and is rounded to 128. Blue reads back as 255, so
    // newImage returns colours that are not multiplied by alpha.
    EXPECT_EQ(target->newImage().pixel(15, 5), Color4B(0, 0, 255, 128));

    // The square covers x 0 to 9 over the full height, so x 15 still shows what the earlier clear
    // left.
    target->begin();
    square(0, 0)->visit();
    target->end();
    Image image = target->newImage();
    EXPECT_EQ(image.pixel(5, 5), kRed);
    EXPECT_EQ(image.pixel(15, 5), Color4B(0, 0, 255, 128)) << "kept";

    target->beginWithClear(0, 0, 0, 0);
    target->end();
    EXPECT_EQ(target->newImage().pixel(5, 5), kClear);
}

TEST_F(RenderTextureTest, VisitOutsideBeginAndEndOnlyLogs) {
    Sprite* s = square(0, 0);
    s->setName("lonely");
    s->visit();
    EXPECT_TRUE(Log::contains("no render texture has begun; 'lonely'"));

    RenderTexture* target = RenderTexture::create(10, 10);
    target->beginWithClear(0, 0, 0, 0);
    target->end();
    // A target that has ended must not receive this drawing. The count of 2 below includes the
    // visit made before any target existed.
    s->visit();
    EXPECT_EQ(target->newImage().pixel(5, 5), kClear);
    EXPECT_EQ(Log::count("no render texture has begun"), 2u);
}

TEST_F(RenderTextureTest, NestedTargetsDrawIntoTheInnermost) {
    RenderTexture* outer = RenderTexture::create(10, 10);
    RenderTexture* inner = RenderTexture::create(10, 10);
    outer->beginWithClear(0, 0, 0, 0);
    // Begun while outer is still open, so the square goes to inner. Ending inner makes outer the
    // current target again, and the green layer lands there.
    inner->beginWithClear(0, 0, 0, 0);
    square(0, 0)->visit();
    inner->end();
    LayerColor::create(Color4B(0, 255, 0, 255), 10, 10)->visit();
    outer->end();
    EXPECT_EQ(inner->newImage().pixel(5, 5), kRed);
    EXPECT_EQ(outer->newImage().pixel(5, 5), Color4B(0, 255, 0, 255));
}

TEST_F(RenderTextureTest, SaveWritesAtOnceAndCallsBackOnTheNextFrame) {
    std::vector<std::pair<int, std::string>> calls;
    std::string expectedPath = files()->getWritablePath() + "shot.png";
    // Made and saved inside a frame and not kept: the save keeps it alive.
    director()->getScheduler()->performFunctionInMainThread([&]() {
        RenderTexture* target = RenderTexture::create(20, 10);
        target->beginWithClear(0, 0, 0, 0);
        square(0, 0)->visit();
        target->end();
        // The target is local to this function, so the callback works on the pointer it is handed
        // and does not capture its own.
        EXPECT_TRUE(target->saveToFile("shot.png", true, [&](RenderTexture* saved, const std::string& path) {
            calls.emplace_back(saved->getPixelsWide(), path);
        }));
        EXPECT_TRUE(files()->isFileExist(expectedPath)) << "written before saveToFile returns";
        EXPECT_TRUE(calls.empty());
    });
    // The first tick runs the queued function and with it the save, the second runs the callback,
    // and the third shows that it is not repeated.
    ticks(1);
    EXPECT_TRUE(calls.empty()) << "not in the frame of the save";
    ticks(1);
    ASSERT_EQ(calls.size(), 1u);
    // The callback gets the full path, although saveToFile was given a plain name.
    EXPECT_EQ(calls[0], std::make_pair(20, expectedPath));
    ticks(1);
    EXPECT_EQ(calls.size(), 1u);

    Image written;
    ASSERT_TRUE(written.loadPNG(expectedPath));
    EXPECT_EQ(written.pixel(5, 5), kRed);
    EXPECT_EQ(written.pixel(15, 5), kClear) << "alpha kept";
}

TEST_F(RenderTextureTest, SaveWithoutAlphaAndFailedSaves) {
    RenderTexture* target = RenderTexture::create(4, 4);
    target->beginWithClear(0, 0, 0, 0);
    target->end();
    // Without alpha, the fully transparent clear colour is stored as opaque black.
    EXPECT_TRUE(target->saveToFile("opaque.png", false));
    Image written;
    ASSERT_TRUE(written.loadPNG(files()->getWritablePath() + "opaque.png"));
    EXPECT_EQ(written.pixel(1, 1), Color4B(0, 0, 0, 255));

    int calls = 0;
    // Failure is reported by the return value and in the log, yet the callback is still queued for
    // the next frame, so a caller waiting on it is not left hanging.
    EXPECT_FALSE(target->saveToFile("no/such/folder/x.png", true, [&](RenderTexture*, const std::string&) { ++calls; }));
    EXPECT_TRUE(Log::contains("cannot write"));
    ticks(1);
    EXPECT_EQ(calls, 1) << "the callback runs even so";

    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
}

TEST_F(RenderTextureTest, DirectorResetWithASavePendingLeaksNothing) {
    long before = Ref::liveObjectCount();
    RenderTexture* target = RenderTexture::create(4, 4);
    target->saveToFile("pending.png", true, [](RenderTexture*, const std::string&) { FAIL() << "dropped"; });
    // The pending save holds a reference to the target. The reset has to drop the callback without
    // running it and let that reference go, or the live count would stay above its starting value.
    director()->reset();
    ticks(1);
    EXPECT_EQ(Ref::liveObjectCount(), before);
}

} // namespace
