/*
 * Writes small atlas files and a two-coloured sheet, loads them through the sprite frame cache and
 * checks the frames, the log and the link to the texture cache. An atlas is JSON text with a list
 * of named rectangles and an optional texture name. A single bad entry costs only that entry,
 * while a damaged file or a missing texture rejects the whole atlas. Tests look frames up by name
 * after loading, and expect null for names that are not there.
 */
#include "RenderFixture.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

class SpriteFrameCacheTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // Left half red, right half green.
        Image sheet(40, 20, Color4B(255, 0, 0, 255));
        for (int y = 0; y < 20; ++y)
            for (int x = 20; x < 40; ++x) sheet.setPixel(x, y, Color4B(0, 255, 0, 255));
        writePNG("atlas/sheet.png", sheet);
    }
    // The cache is one shared instance, and the tests compare total frame counts, so they rely on
    // it being empty when each one starts.
    SpriteFrameCache* frames() { return SpriteFrameCache::getInstance(); }
};

TEST_F(SpriteFrameCacheTest, FramesAreFoundByNameWithTheirRectangles) {
    writeText("atlas/ui.plist", R"({"texture": "sheet.png", "frames": [
        {"name": "red.png", "rect": [0, 0, 20, 20]},
        {"name": "green.png", "rect": [20, 5, 20, 15]}]})");
    ASSERT_TRUE(frames()->addSpriteFramesWithFile("atlas/ui.plist"));
    EXPECT_EQ(frames()->getSpriteFrameCount(), 2u);

    SpriteFrame* red = frames()->getSpriteFrameByName("red.png");
    SpriteFrame* green = frames()->getSpriteFrameByName("green.png");
    ASSERT_NE(red, nullptr);
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(green->getRect(), Rect(20, 5, 20, 15));
    EXPECT_EQ(green->getOriginalSize(), Size(20, 15));
    EXPECT_EQ(red->getTexture(), green->getTexture());
    // The texture name is taken relative to the atlas's folder: "sheet.png" in atlas/ui.plist is
    // cached under "atlas/sheet.png".
    EXPECT_EQ(red->getTexture(), TextureCache::getInstance()->getTextureForKey("atlas/sheet.png"));
    EXPECT_EQ(frames()->getSpriteFrameByName("blue.png"), nullptr);
    EXPECT_EQ(frames()->getSpriteFrameByName(""), nullptr);
}

TEST_F(SpriteFrameCacheTest, TextureDefaultsToTheAtlasNameAndIsReadOnce) {
    writePNG("atlas/plain.png", Image(8, 8));
    writeText("atlas/plain.plist", R"({"frames": [{"name": "a", "rect": [0, 0, 8, 8]}]})");
    ASSERT_TRUE(frames()->addSpriteFramesWithFile("atlas/plain.plist"));
    EXPECT_TRUE(frames()->isSpriteFramesWithFileLoaded("atlas/plain.plist"));
    // With no "texture" entry the atlas's own name is used with .png. The width of 8 shows that
    // plain.png was loaded and not the 40 wide sheet.
    EXPECT_EQ(frames()->getSpriteFrameByName("a")->getTexture()->getPixelsWide(), 8);

    // A frame removed by hand stays removed: the file is not read again.
    frames()->removeSpriteFrameByName("a");
    // Loading a file already marked as loaded reports success without adding anything, so true
    // does not promise that its frames are present.
    EXPECT_TRUE(frames()->addSpriteFramesWithFile("atlas/plain.plist"));
    EXPECT_EQ(frames()->getSpriteFrameByName("a"), nullptr);

    // Clearing all frames also forgets which files were loaded, which is what lets the next call
    // read the file again.
    frames()->removeSpriteFrames();
    EXPECT_FALSE(frames()->isSpriteFramesWithFileLoaded("atlas/plain.plist"));
    EXPECT_TRUE(frames()->addSpriteFramesWithFile("atlas/plain.plist"));
    EXPECT_NE(frames()->getSpriteFrameByName("a"), nullptr);
}

TEST_F(SpriteFrameCacheTest, BadFrameEntriesAreSkippedAndLogged) {
    // Entries count from 0. The first six each fail for a different reason: no name, three
    // numbers, a string as a number, zero width, a start at x = 50 beyond the 40 wide sheet, and
    // no object at all.
    writeText("atlas/mixed.plist", R"({"texture": "sheet.png", "frames": [
        {"rect": [0, 0, 4, 4]},
        {"name": "short", "rect": [0, 0, 4]},
        {"name": "words", "rect": ["0", 0, 4, 4]},
        {"name": "empty", "rect": [0, 0, 0, 4]},
        {"name": "outside", "rect": [50, 0, 4, 4]},
        "not an object",
        {"name": "good", "rect": [1, 1, 4, 4]},
        {"name": "cut", "rect": [30, 10, 20, 20]}]})");
    ASSERT_TRUE(frames()->addSpriteFramesWithFile("atlas/mixed.plist"));
    EXPECT_EQ(frames()->getSpriteFrameCount(), 2u);
    EXPECT_NE(frames()->getSpriteFrameByName("good"), nullptr);
    ASSERT_NE(frames()->getSpriteFrameByName("cut"), nullptr);
    // A rectangle that starts inside the sheet is trimmed to it: 40 - 30 = 10 wide and 20 - 10 =
    // 10 high.
    EXPECT_EQ(frames()->getSpriteFrameByName("cut")->getRect(), Rect(30, 10, 10, 10));
    EXPECT_EQ(Log::count("is bad and skipped"), 6u);
    // The log gives the position in the list, as an entry may have no usable name. Number 4 is
    // "outside".
    EXPECT_TRUE(Log::contains("frame 4 is bad"));
}

TEST_F(SpriteFrameCacheTest, DamagedOrIncompleteAtlasAddsNothing) {
    struct Case {
        const char* file;
        const char* text;  // null: no such file
        const char* logged;
    } cases[] = {
        {"atlas/none.plist", nullptr, "atlas 'atlas/none.plist' not found"},
        {"atlas/cut.plist", R"({"texture": "sheet.png", "frames": [)", "is damaged"},
        {"atlas/list.plist", R"([1, 2])", "is damaged"},
        {"atlas/noframes.plist", R"({"texture": "sheet.png"})", "no \"frames\" list"},
        {"atlas/notexture.plist", R"({"texture": "gone.png", "frames": []})", "has no texture 'gone.png'"},
    };
    // The list.plist text is valid JSON but not an object, and is treated like broken text. The
    // last case has an empty frame list and still fails, so the texture is required even when no
    // frame would use it.
    for (const Case& c : cases) {
        if (c.text) writeText(c.file, c.text);
        // Two cases expect the same words, so old messages must go or one could pass on the
        // other's log.
        Log::clear();
        EXPECT_FALSE(frames()->addSpriteFramesWithFile(c.file)) << c.file;
        EXPECT_TRUE(Log::contains(c.logged)) << c.file;
        // A failed file must not be marked as loaded, or a later attempt would be skipped as
        // already done.
        EXPECT_FALSE(frames()->isSpriteFramesWithFileLoaded(c.file)) << c.file;
    }
    EXPECT_EQ(frames()->getSpriteFrameCount(), 0u);
}

TEST_F(SpriteFrameCacheTest, FramesOutliveTheirTextureInTheCache) {
    writeText("atlas/ui.plist", R"({"texture": "sheet.png", "frames": [{"name": "red.png", "rect": [0, 0, 20, 20]}]})");
    ASSERT_TRUE(frames()->addSpriteFramesWithFile("atlas/ui.plist"));
    // Drops the texture cache's hold on the sheet. The frame has to keep the texture alive by
    // itself, and reading a pixel proves that the image data is still there.
    TextureCache::getInstance()->removeAllTextures();
    SpriteFrame* red = frames()->getSpriteFrameByName("red.png");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->getTexture()->getImage().pixel(0, 0), Color4B(255, 0, 0, 255));
}

} // namespace
