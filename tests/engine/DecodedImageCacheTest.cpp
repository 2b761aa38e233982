#include "engine/render/DecodedImageCache.h"

#include "engine/render/Image.h"
#include "engine/render/ImageSurface.h"
#include "tests/engine/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using namespace engine;
using PixelFormat = Texture2D::PixelFormat;

namespace {

// A 16 x 16 picture takes 1 KiB decoded.
constexpr size_t kPictureBytes = 16 * 16 * 4;

class DecodedImageCacheTest : public ::testing::Test {
protected:
    std::string writePicture(const std::string& name, const Color4B& colour, int size = 16) {
        const std::string path = m_folder.path() + "/" + name;
        EXPECT_TRUE(Image(size, size, colour).savePNG(path)) << name;
        return path;
    }

    static Color4B topLeft(const DecodedImageCache::Surface& surface) {
        return surface ? Image::fromSurface(surface.get()).pixel(0, 0) : Color4B(0, 0, 0, 0);
    }

    test::TempDir m_folder;
};

TEST_F(DecodedImageCacheTest, AKeptPictureIsSharedUntilItsFileChanges) {
    DecodedImageCache cache(8 * kPictureBytes, 2);
    const std::string red = writePicture("red.png", Color4B(255, 0, 0, 255));
    std::string error;
    DecodedImageCache::Surface first = cache.get(red, PixelFormat::RGBA8888, error);
    ASSERT_NE(first, nullptr) << error;
    EXPECT_EQ(cache.get(red, PixelFormat::RGBA8888, error), first);
    EXPECT_EQ(cache.getDecodeCount(), 1u);
    EXPECT_EQ(cache.getKeptBytes(), kPictureBytes);

    // Another format is a picture of its own.
    DecodedImageCache::Surface coarse = cache.get(red, PixelFormat::RGBA4444, error);
    EXPECT_NE(coarse, first);
    EXPECT_EQ(cache.getDecodeCount(), 2u);

    // A file written anew (here of another size) is read anew.
    writePicture("red.png", Color4B(0, 0, 255, 255), 8);
    DecodedImageCache::Surface changed = cache.get(red, PixelFormat::RGBA8888, error);
    EXPECT_EQ(topLeft(changed), Color4B(0, 0, 255, 255));
    EXPECT_EQ(cache.getDecodeCount(), 3u);
    EXPECT_EQ(topLeft(first), Color4B(255, 0, 0, 255)) << "a holder keeps what it was given";
}

TEST_F(DecodedImageCacheTest, AFileDecodedAheadIsDecodedOnce) {
    DecodedImageCache cache(8 * kPictureBytes, 2);
    const std::string green = writePicture("green.png", Color4B(0, 255, 0, 255));
    cache.prefetch(green, PixelFormat::RGBA8888);
    cache.prefetch(green, PixelFormat::RGBA8888);
    std::string error;
    EXPECT_EQ(topLeft(cache.get(green, PixelFormat::RGBA8888, error)), Color4B(0, 255, 0, 255));
    cache.prefetch(green, PixelFormat::RGBA8888);
    EXPECT_NE(cache.get(green, PixelFormat::RGBA8888, error), nullptr);
    EXPECT_EQ(cache.getDecodeCount(), 1u);
}

TEST_F(DecodedImageCacheTest, FailuresAreReportedAndNeverKept) {
    DecodedImageCache cache(8 * kPictureBytes, 2);
    const std::string damaged = m_folder.path() + "/damaged.png";
    m_folder.writeFile("damaged.png", "not a picture");
    struct Case {
        const char* what;
        std::string path;
        bool ahead;
    } cases[] = {
        {"damaged", damaged, false},
        {"damaged, decoded ahead", damaged, true},
        {"missing", m_folder.path() + "/missing.png", false},
        {"missing, decoded ahead", m_folder.path() + "/missing.png", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.ahead) cache.prefetch(c.path, PixelFormat::RGBA8888);
        std::string error;
        EXPECT_EQ(cache.get(c.path, PixelFormat::RGBA8888, error), nullptr);
        EXPECT_FALSE(error.empty());
    }
    EXPECT_EQ(cache.getDecodeCount(), 4u) << "one decode each, ahead or not";
    EXPECT_EQ(cache.getKeptCount(), 0u);

    // Mended, the file is read again.
    writePicture("damaged.png", Color4B(9, 9, 9, 255));
    std::string error;
    EXPECT_EQ(topLeft(cache.get(damaged, PixelFormat::RGBA8888, error)), Color4B(9, 9, 9, 255));
}

TEST_F(DecodedImageCacheTest, PicturesAskedForOnceGoFirstThenTheLeastRecentlyUsed) {
    // Room for three pictures.
    DecodedImageCache cache(3 * kPictureBytes, 2);
    std::string error;
    // True when the picture came without a decode.
    const auto kept = [&](const char* name) {
        const uint64_t before = cache.getDecodeCount();
        EXPECT_NE(cache.get(m_folder.path() + "/" + name, PixelFormat::RGBA8888, error), nullptr) << name;
        return cache.getDecodeCount() == before;
    };
    for (const char* name : {"shared.png", "a.png", "b.png", "c.png", "d.png", "e.png", "f.png"})
        writePicture(name, Color4B(1, 2, 3, 255));

    // "shared" is asked for again, as an atlas every screen loads is; the
    // screens' own pictures come and go around it, the oldest first.
    EXPECT_FALSE(kept("shared.png"));
    EXPECT_TRUE(kept("shared.png"));
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) EXPECT_FALSE(kept(name));
    EXPECT_EQ(cache.getKeptCount(), 3u);
    EXPECT_EQ(cache.getKeptBytes(), 3 * kPictureBytes);
    EXPECT_TRUE(kept("shared.png"));
    EXPECT_TRUE(kept("d.png"));

    // A picture asked for again after it had to go is counted as shared.
    EXPECT_FALSE(kept("a.png"));
    EXPECT_FALSE(kept("e.png"));
    EXPECT_FALSE(kept("f.png"));
    EXPECT_TRUE(kept("a.png"));

    // A picture bigger than the whole budget is handed out, not kept.
    const std::string big = writePicture("big.png", Color4B(1, 2, 3, 255), 64);
    EXPECT_NE(cache.get(big, PixelFormat::RGBA8888, error), nullptr);
    EXPECT_EQ(cache.getKeptBytes(), 3 * kPictureBytes);
    EXPECT_TRUE(kept("shared.png"));
}

TEST_F(DecodedImageCacheTest, APictureAskedForOnceNeverPushesOutOneAskedForAgain) {
    DecodedImageCache cache(3 * kPictureBytes, 2);
    std::string error;
    const auto decodes = [&](const char* name, bool ahead) {
        const std::string path = m_folder.path() + "/" + name;
        const uint64_t before = cache.getDecodes().size();
        if (ahead) cache.prefetch(path, PixelFormat::RGBA8888);
        EXPECT_NE(cache.get(path, PixelFormat::RGBA8888, error), nullptr) << name;
        return cache.getDecodes().size() - before;
    };
    for (const char* name : {"ui.png", "map.png", "hero.png", "tips.png", "room.png"})
        writePicture(name, Color4B(1, 2, 3, 255));
    // Three atlases every screen shares fill the budget.
    for (int screen = 0; screen < 2; ++screen)
        for (const char* name : {"ui.png", "map.png", "hero.png"}) EXPECT_EQ(decodes(name, screen == 0), 1u - screen);

    // A screen's own pictures, decoded ahead or not, are handed out and not
    // kept; the shared ones stay.
    EXPECT_EQ(decodes("tips.png", true), 1u);
    EXPECT_EQ(decodes("room.png", false), 1u);
    for (const char* name : {"ui.png", "map.png", "hero.png"}) EXPECT_EQ(decodes(name, true), 0u) << name;
    EXPECT_EQ(cache.getKeptCount(), 3u);

    // Asked for again, a screen's picture takes the room of the shared one
    // least recently used.
    EXPECT_EQ(decodes("room.png", false), 1u);
    EXPECT_EQ(decodes("map.png", false), 0u);
    EXPECT_EQ(decodes("hero.png", false), 0u);
    EXPECT_EQ(decodes("ui.png", false), 1u);
}

TEST_F(DecodedImageCacheTest, TheSameRequestsDecodeTheSameFilesInTheSameOrder) {
    // Pictures of several sizes, more than the budget holds, asked for
    // ahead in lists and then one by one as the loading screen does; each
    // list of the second round waits for its decodes in another order, so
    // the decodes end at other times.
    for (int i = 0; i < 8; ++i) writePicture("p" + std::to_string(i) + ".png", Color4B(0, 0, 0, 255), 16 + 16 * (i % 3));
    const std::vector<std::vector<int>> screens{{0, 1, 2, 3}, {0, 4, 5}, {0, 1, 6, 7}, {2, 3, 4}, {0, 1, 2}};
    const auto play = [&](bool slowly) {
        DecodedImageCache cache(10 * kPictureBytes, 3);
        for (const std::vector<int>& screen : screens) {
            for (int i : screen) cache.prefetch(m_folder.path() + "/p" + std::to_string(i) + ".png", PixelFormat::RGBA8888);
            if (slowly) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::string error;
            for (int i : screen)
                EXPECT_NE(cache.get(m_folder.path() + "/p" + std::to_string(i) + ".png", PixelFormat::RGBA8888, error),
                          nullptr);
        }
        return cache.getDecodes();
    };
    const std::vector<DecodedImageCache::DecodeRecord> first = play(false);
    EXPECT_EQ(play(true), first);
    EXPECT_EQ(play(false), first);
    EXPECT_GT(first.size(), 8u) << "some pictures had to be decoded again";
    EXPECT_EQ(first.front().bytes, kPictureBytes) << "counted by the file's header";
}

TEST_F(DecodedImageCacheTest, ClearWaitsForDecodesOnTheirWay) {
    DecodedImageCache cache(64 * kPictureBytes, 2);
    for (int i = 0; i < 8; ++i)
        cache.prefetch(writePicture("p" + std::to_string(i) + ".png", Color4B(0, 0, 0, 255), 64),
                       PixelFormat::RGBA4444);
    cache.clear();
    EXPECT_EQ(cache.getDecodeCount(), 8u);
    EXPECT_EQ(cache.getKeptCount(), 0u);
    EXPECT_EQ(cache.getKeptBytes(), 0u);
}

} // namespace
