/*
 * Tests how image files become cached textures, at once or through callbacks on a later frame, and
 * how pixels change when stored in each format. The fixture writes two good pictures and one
 * damaged file for each test. The cache, the default pixel format and the log are shared state, so
 * loops clear what they are about to measure. Asynchronous requests are answered only while frames
 * are ticked, which lets the tests check the exact frame of an answer.
 */
#include "RenderFixture.h"

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

class TextureCacheTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // The two pictures differ in size as well as colour, so a size check can tell them apart.
        writePNG("red.png", Image(4, 2, Color4B(255, 0, 0, 255)));
        writePNG("blue.png", Image(3, 3, Color4B(0, 0, 255, 255)));
        // The name passes for a picture but the contents do not decode, which separates "cannot
        // read" from "not found".
        writeText("damaged.png", "not a picture");
    }
    TextureCache* cache() { return TextureCache::getInstance(); }
};

TEST_F(TextureCacheTest, PngRoundTripKeepsStraightAlpha) {
    Image image(2, 1);
    image.setPixel(0, 0, Color4B(10, 200, 30, 255));
    // Half-transparent white would be stored as (128, 128, 128, 128) if the colour were multiplied
    // by alpha. Getting 255 back shows that it was not.
    image.setPixel(1, 0, Color4B(255, 255, 255, 128));
    ASSERT_TRUE(image.savePNG(assetPath("pair.png")));
    Image back;
    ASSERT_TRUE(back.loadPNG(assetPath("pair.png")));
    EXPECT_EQ(back.pixels(), image.pixels());

    // With false as the second argument the alpha is not kept, so the pixel saved with alpha 128
    // loads as fully opaque.
    ASSERT_TRUE(image.savePNG(assetPath("opaque.png"), false));
    ASSERT_TRUE(back.loadPNG(assetPath("opaque.png")));
    EXPECT_EQ(back.pixel(1, 0).a, 255);
    // Reading outside the bounds gives transparent black rather than a neighbouring pixel.
    EXPECT_EQ(back.pixel(-1, 0), Color4B(0, 0, 0, 0)) << "outside the picture";
}

TEST_F(TextureCacheTest, AddImageResolvesOnSearchPathsAndCachesByFullPath) {
    Texture2D* texture = cache()->addImage("red.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 4);
    EXPECT_EQ(texture->getPixelsHigh(), 2);
    EXPECT_EQ(texture->getImage().pixel(3, 1), Color4B(255, 0, 0, 255));
    EXPECT_EQ(cache()->addImage("red.png"), texture);
    // The bare name resolves to this full path, so both requests hit the same entry and the count
    // below stays at 1.
    EXPECT_EQ(cache()->addImage(assetPath("red.png")), texture);
    EXPECT_EQ(cache()->getTextureForKey("red.png"), texture);
    EXPECT_EQ(cache()->getTextureCount(), 1u);
}

TEST_F(TextureCacheTest, MissingOrDamagedFileLogsOnceAndGivesNull) {
    struct Case {
        const char* file;
        const char* logged;
    } cases[] = {{"nope.png", "image 'nope.png' not found"}, {"damaged.png", "cannot read"}};
    for (const Case& c : cases) {
        // Each case counts its own lines, so what the previous one logged has to go first.
        Log::clear();
        EXPECT_EQ(cache()->addImage(c.file), nullptr) << c.file;
        EXPECT_EQ(Log::count(c.logged), 1u) << c.file;
        // The total is checked next to the expected text, so a second message with other wording
        // fails too.
        EXPECT_EQ(Log::lines().size(), 1u) << c.file;
    }
    EXPECT_EQ(cache()->getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, ATextureLargerThanADeviceTakesIsLoadedAndLogged) {
    // A side of exactly the limit is accepted quietly. One pixel more in either width or height is
    // logged, yet the texture still comes back at its full size.
    const int side = TextureCache::MAX_TEXTURE_SIDE;
    struct Case {
        const char* file;
        int width, height;
        bool logged;
    } cases[] = {{"page.png", side, side, false}, {"wide.png", side + 1, 1, true}, {"tall.png", 2, side + 1, true}};
    for (const Case& c : cases) {
        writePNG(c.file, Image(c.width, c.height, Color4B(0, 0, 0, 255)));
        Log::clear();
        Texture2D* texture = cache()->addImage(c.file);
        ASSERT_NE(texture, nullptr) << c.file;
        EXPECT_EQ(texture->getPixelsWide(), c.width) << c.file;
        EXPECT_EQ(Log::count(std::string(c.file) + "' is "), c.logged ? 1u : 0u) << c.file;
    }
}

TEST_F(TextureCacheTest, AsyncCallbackRunsOnTheNextFrameNeverInsideTheCall) {
    // Loading this file beforehand covers a request for a picture already in the cache. Its
    // callback has to wait for the next frame as well.
    cache()->addImage("blue.png");
    struct Case {
        const char* file;
        bool loads;
    } cases[] = {{"red.png", true}, {"blue.png", true}, {"nope.png", false}, {"damaged.png", false}};
    for (const Case& c : cases) {
        int calls = 0;
        Texture2D* result = nullptr;
        // The callback writes to locals of this loop pass, so it has to be answered by the ticks
        // below before they go out of scope.
        cache()->addImageAsync(c.file, [&](Texture2D* texture) {
            ++calls;
            result = texture;
        });
        EXPECT_EQ(calls, 0) << c.file << ": called inside the request";
        ticks(1);
        EXPECT_EQ(calls, 1) << c.file;
        EXPECT_EQ(result != nullptr, c.loads) << c.file;
        if (c.loads) {
            EXPECT_EQ(result, cache()->getTextureForKey(c.file)) << c.file;
        }
        // Two spare frames show that a request is answered once and then forgotten.
        ticks(2);
        EXPECT_EQ(calls, 1) << c.file;
    }
}

TEST_F(TextureCacheTest, CallbackThatRequestsAgainIsAnsweredOnTheFollowingFrame) {
    std::vector<std::pair<std::string, uint64_t>> answered;
    cache()->addImageAsync("red.png", [&](Texture2D*) {
        answered.emplace_back("red", director()->getTotalFrames());
        // Asked for while frame 0 is handing out answers, so it belongs to frame 1. If the new
        // request joined the batch being answered, both entries would carry frame 0.
        cache()->addImageAsync("blue.png",
                               [&](Texture2D*) { answered.emplace_back("blue", director()->getTotalFrames()); });
    });
    ticks(3);
    ASSERT_EQ(answered.size(), 2u);
    EXPECT_EQ(answered[0], std::make_pair(std::string("red"), uint64_t(0)));
    EXPECT_EQ(answered[1], std::make_pair(std::string("blue"), uint64_t(1)));
}

TEST_F(TextureCacheTest, UnbindDropsPendingCallbacks) {
    std::vector<std::string> answered;
    // Makes a callback that notes its label. The label is kept as a pointer, which is fine for the
    // string literals used here because they outlive the callbacks.
    auto record = [&](const char* name) { return [&answered, name](Texture2D*) { answered.push_back(name); }; };
    cache()->addImageAsync("red.png", record("red"));
    cache()->addImageAsync("blue.png", record("blue"));
    cache()->addImageAsync(assetPath("red.png"), record("red again"));
    // Requests are matched by resolved path, so the bare name also drops the one made with the
    // full path. Of three pending, only blue.png is left.
    cache()->unbindImageAsync("red.png");
    EXPECT_EQ(cache()->getPendingAsyncCount(), 1u) << "both spellings of red.png dropped";
    ticks(1);
    EXPECT_EQ(answered, std::vector<std::string>{"blue"});

    cache()->addImageAsync("red.png", record("red"));
    cache()->addImageAsync("nope.png", record("nope"));
    cache()->unbindAllImageAsync();
    ticks(2);
    EXPECT_EQ(answered, std::vector<std::string>{"blue"});
}

TEST_F(TextureCacheTest, AsyncLoadUsesTheFormatSetAtTheRequest) {
    EXPECT_EQ(Texture2D::getDefaultAlphaPixelFormat(), Texture2D::PixelFormat::RGBA8888);
    Texture2D::setDefaultAlphaPixelFormat(Texture2D::PixelFormat::RGBA4444);
    Texture2D* loaded = nullptr;
    cache()->addImageAsync("red.png", [&](Texture2D* texture) { loaded = texture; });
    // Put back before the frame runs. The loaded texture can be RGBA4444 only if the format was
    // noted when the request was made.
    Texture2D::setDefaultAlphaPixelFormat(Texture2D::PixelFormat::RGBA8888);
    ticks(1);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getPixelFormat(), Texture2D::PixelFormat::RGBA4444);
    EXPECT_EQ(cache()->addImage("blue.png")->getPixelFormat(), Texture2D::PixelFormat::RGBA8888);
}

TEST_F(TextureCacheTest, PixelFormatsKeepTheirPrecision) {
    using F = Texture2D::PixelFormat;
    // Each case stores one pixel and reads it back. With 4 bits, 0x34 is 52, about 3 of 15 steps,
    // and returns as 3 x 17 = 0x33. With the 6 bits of green in RGB565 it becomes 13 of 63, which
    // returns as 53 or 0x35. The one alpha bit of RGB5A1 flips between 0x7f and 0x80, and a clear
    // pixel loses its colour. Pure red turns into grey 0x4c and pure blue into 0x1d, following
    // their weights of 0.299 and 0.114.
    struct Case {
        F format;
        Color4B in;
        Color4B out;
    } cases[] = {
        {F::RGBA8888, {0x12, 0x34, 0x56, 0xff}, {0x12, 0x34, 0x56, 0xff}},
        {F::RGBA4444, {0x12, 0x34, 0x56, 0xff}, {0x11, 0x33, 0x55, 0xff}},
        {F::RGBA4444, {0xff, 0xff, 0xff, 0x78}, {0xff, 0xff, 0xff, 0x77}},
        {F::RGB565, {0x12, 0x34, 0x56, 0x80}, {0x10, 0x35, 0x52, 0xff}},
        {F::RGB5A1, {0xff, 0x00, 0xff, 0x80}, {0xff, 0x00, 0xff, 0xff}},
        {F::RGB5A1, {0xff, 0x00, 0xff, 0x7f}, {0x00, 0x00, 0x00, 0x00}},
        {F::RGB888, {0x12, 0x34, 0x56, 0x10}, {0x12, 0x34, 0x56, 0xff}},
        {F::A8, {0x12, 0x34, 0x56, 0xff}, {0xff, 0xff, 0xff, 0xff}},
        {F::I8, {0xff, 0x00, 0x00, 0x20}, {0x4c, 0x4c, 0x4c, 0xff}},
        {F::AI88, {0x00, 0x00, 0xff, 0xff}, {0x1d, 0x1d, 0x1d, 0xff}},
    };
    for (const Case& c : cases) {
        Texture2D* texture = Texture2D::createWithImage(Image(1, 1, c.in), c.format);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getPixelFormat(), c.format);
        Color4B out = texture->getImage().pixel(0, 0);
        EXPECT_TRUE(sameColor(out, c.out)) << static_cast<int>(c.format) << ": " << describe(out);
    }
    // AUTO takes the default at the time.
    Texture2D::setDefaultAlphaPixelFormat(F::RGB565);
    EXPECT_EQ(Texture2D::createWithImage(Image(1, 1))->getPixelFormat(), F::RGB565);
}

TEST_F(TextureCacheTest, ATextureOfAFileHasThePixelsOfOneMadeFromItsPictureAtEveryFormat) {
    // Every alpha with a spread of colours, as a PNG file.
    Image spread(256, 256);
    // The row gives the alpha and the column the colour, so each of the 256 x 256 pairs occurs
    // once. The blue value wraps on the cast: column 40 gives 280, stored as 24.
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c < 256; ++c)
            spread.setPixel(c, a, Color4B(static_cast<uint8_t>(c), static_cast<uint8_t>(255 - c),
                                          static_cast<uint8_t>(c * 7), static_cast<uint8_t>(a)));
    writePNG("spread.png", spread);
    // The reference is decoded from the file rather than taken from the image in memory, so both
    // sides of the comparison start from the same decoded pixels.
    Image decoded;
    ASSERT_TRUE(decoded.loadPNG(assetPath("spread.png")));

    using F = Texture2D::PixelFormat;
    for (F format : {F::RGBA8888, F::RGBA4444, F::RGB565, F::RGB5A1, F::RGB888, F::A8, F::I8, F::AI88}) {
        SCOPED_TRACE(static_cast<int>(format));
        // Without this, addImage would return the texture cached in the previous format and the
        // new default would have no effect.
        cache()->removeAllTextures();
        Texture2D::setDefaultAlphaPixelFormat(format);
        Texture2D* loaded = cache()->addImage("spread.png");
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->getPixelFormat(), format);
        // The left side converts while loading the file, the right side converts a finished
        // picture. The two routes must agree on each pixel.
        EXPECT_EQ(loaded->getImage().pixels(), Texture2D::createWithImage(decoded, format)->getImage().pixels());
    }
}

TEST_F(TextureCacheTest, RemoveAllTexturesKeepsTexturesInUseAlive) {
    Texture2D* texture = cache()->addImage("red.png");
    // The cache gives up its reference below. This one keeps the texture valid for the size check
    // and is paid back by the release at the end.
    texture->retain();
    cache()->removeAllTextures();
    EXPECT_EQ(cache()->getTextureCount(), 0u);
    EXPECT_EQ(texture->getPixelsWide(), 4);
    EXPECT_NE(cache()->addImage("red.png"), nullptr) << "loads again";
    texture->release();
}

TEST_F(TextureCacheTest, DirectorResetRestoresDefaults) {
    Texture2D::setDefaultAlphaPixelFormat(Texture2D::PixelFormat::RGBA4444);
    Texture2D::setPVRImagesHavePremultipliedAlpha(true);
    EXPECT_TRUE(Texture2D::isPVRImagesHavePremultipliedAlpha());
    cache()->addImage("red.png");
    int calls = 0;
    // Still pending when the director is reset. The tick at the end proves that the callback was
    // dropped, not merely delayed.
    cache()->addImageAsync("blue.png", [&](Texture2D*) { ++calls; });
    director()->reset();
    EXPECT_EQ(Texture2D::getDefaultAlphaPixelFormat(), Texture2D::PixelFormat::RGBA8888);
    EXPECT_FALSE(Texture2D::isPVRImagesHavePremultipliedAlpha());
    EXPECT_EQ(cache()->getTextureCount(), 0u);
    EXPECT_EQ(cache()->getPendingAsyncCount(), 0u);
    ticks(1);
    EXPECT_EQ(calls, 0);
}

} // namespace
