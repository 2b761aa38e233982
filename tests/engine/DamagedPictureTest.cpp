// A picture file that does not decode is logged as damaged, with its name,
// through every way the engine reads one.
#include "RenderFixture.h"

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"

#include <string>

using namespace engine;

namespace {

class DamagedPictureTest : public RenderTest {
protected:
    // A real PNG of some size, so that its compressed data spans many bytes.
    std::string goodPngBytes() {
        Image image(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                image.setPixel(x, y, Color4B(static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 4), 90, 255));
        writePNG("good.png", image);
        return m_assets.readFile("good.png");
    }
};

TEST_F(DamagedPictureTest, AFileThatDoesNotDecodeIsLoggedAsDamagedNamingIt) {
    const std::string good = goodPngBytes();
    const size_t data = good.find("IDAT");
    ASSERT_NE(data, std::string::npos);
    std::string garbled = good;
    for (size_t i = data + 4; i < data + 40; ++i) garbled[i] = static_cast<char>(garbled[i] ^ 0x5a);

    struct Case {
        const char* file;
        std::string bytes;
    } cases[] = {
        {"words.png", "not a picture"},
        {"garbled.png", garbled},
        {"cut.png", good.substr(0, good.size() / 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        writeText(c.file, c.bytes);
        const std::string logged = "Image: cannot read '" + assetPath(c.file) + "': the picture is damaged";
        Log::clear();
        Image image;
        EXPECT_FALSE(image.loadPNG(assetPath(c.file)));
        EXPECT_EQ(Log::count(logged), 1u);
        Log::clear();
        EXPECT_EQ(TextureCache::getInstance()->addImage(c.file), nullptr);
        EXPECT_EQ(Log::count(logged), 1u);
        EXPECT_EQ(Log::count("out of memory"), 0u);
    }
    // A whole file still reads.
    Image image;
    EXPECT_TRUE(image.loadPNG(assetPath("good.png")));
    EXPECT_EQ(image.width(), 64);
}

} // namespace
