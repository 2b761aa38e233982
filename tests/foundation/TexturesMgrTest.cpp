/*
 * Checks how TexturesMgr loads a list of textures one after another, each in the pixel format of
 * its table row. Two things drive a load: Director's tick() delivers the finished pictures, and
 * step() runs the watchdog that restarts a stalled load. The end of a list is posted as
 * NOTIFICATION_RES_ASYNC_OVER, which the fixture counts in m_finished. While a texture loads, the
 * engine's default alpha format is changed for it, so the tests also check that the old default
 * comes back.
 */
#include "foundation/GameNames.h"
#include "foundation/TexturesMgr.h"

#include "engine/base/Director.h"
#include "engine/base/StringObject.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include "tests/foundation/ManagerTestFixture.h"

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::Texture2D;
using PixelFormat = engine::Texture2D::PixelFormat;

class TexturesMgrTest : public test::ManagerTest {
protected:
    void SetUp() override
    {
        test::ManagerTest::SetUp();
        // The rows cover an atlas, empty cells, a Type in capitals and a second row for an id that
        // already has one.
        putTable("Textures.csv", "ID,Type,Format\r\n"
                                 "atlas,plist,RGBA4444\r\n"
                                 "plain,,\r\n"
                                 "shouting,PLIST,\r\n"
                                 "atlas,,\r\n");
        // Every picture gets a .plist with one frame, even those that are no atlas by the table. A
        // frame that is missing later then shows that the Type cell decided, not a missing file.
        for (const char* name : {"atlas", "plain", "shouting"}) {
            const std::string base = resourceRoot() + "/res/common/" + name;
            std::filesystem::create_directories(resourceRoot() + "/res/common");
            ASSERT_TRUE(engine::Image(8, 8, engine::Color4B(200, 100, 50, 255)).savePNG(base + ".png"));
            test::writeFile(base + ".plist", std::string("{ \"frames\": [ { \"name\": \"") + name +
                                                 "_frame.png\", \"rect\": [0, 0, 4, 4] } ] }");
        }
        m_observer = engine::StringObject::create("observer");
        // Holds the observer until TearDown releases it, as it has to last as long as its
        // registration.
        m_observer->retain();
            engine::NotificationCenter::getInstance()->addObserver(
            m_observer, [this](engine::Ref*) { ++m_finished; }, NOTIFICATION_RES_ASYNC_OVER);
        m_textures = TexturesMgr::getInstance();
    }

    void TearDown() override
    {
        // The registration goes first: its callback uses this fixture and its target is the
        // observer released next.
        engine::NotificationCenter::getInstance()->reset();
        m_observer->release();
        test::ManagerTest::TearDown();
    }

    // Frames until the list is done, at most `limit`; the loading screen's
    // watchdog runs every frame as it would.
    void runUntilFinished(int limit = 60)
    {
        // Ends as soon as m_finished is not 0. A test that loads a second list has to set it back
        // to 0, or the loop would not run at all.
        for (int frame = 0; frame < limit && m_finished == 0; ++frame) {
            engine::Director::getInstance()->tick();
            m_textures->step(1.0f / 60);
        }
    }

    static Texture2D* texture(const std::string& name)
    {
        return engine::TextureCache::getInstance()->getTextureForKey(name + ".png");
    }

    static bool hasFrame(const std::string& name)
    {
        return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name) != nullptr;
    }

    // The loader's own log lines, in order.
    static std::vector<std::string> loaderLines()
    {
        std::vector<std::string> lines;
        // rfind with position 0 matches at the start of the line only, so dashes further on do not
        // count.
        for (const std::string& line : engine::Log::lines())
            if (line.rfind("------", 0) == 0)
                lines.push_back(line);
        return lines;
    }

    engine::StringObject* m_observer = nullptr;
    int m_finished = 0;
    TexturesMgr* m_textures = nullptr;
};

} // namespace

TEST_F(TexturesMgrTest, LoadsTheListInOrderEachAtItsRowsFormat)
{
    // A default that no row in the table asks for, so that the check at the end can tell whether
    // it was put back.
    Texture2D::setDefaultAlphaPixelFormat(PixelFormat::RGB565);
    m_textures->load({"atlas", "plain", "missing", "shouting"});
    runUntilFinished();

    EXPECT_EQ(m_finished, 1);
    EXPECT_EQ(loaderLines(), (std::vector<std::string>{
                                 "------  startAsync atlas ------ ",
                                 "------  startAsync plain ------ ",
                                 "------  startAsync  ------ ", // an id the table lacks asks for ".png"
                                 "------  startAsync shouting ------ ",
                                 "------ all async finish ------",
                             }));
    ASSERT_NE(texture("atlas"), nullptr);
    ASSERT_NE(texture("plain"), nullptr);
    EXPECT_EQ(texture("atlas")->getPixelFormat(), PixelFormat::RGBA4444); // the first row of "atlas"
    // An empty Format cell means RGBA8888, not the default in force, which is RGB565 here.
    EXPECT_EQ(texture("plain")->getPixelFormat(), PixelFormat::RGBA8888);
    EXPECT_TRUE(hasFrame("atlas_frame.png"));
    EXPECT_FALSE(hasFrame("shouting_frame.png")); // only "plist" exactly makes an atlas
    EXPECT_EQ(Texture2D::getDefaultAlphaPixelFormat(), PixelFormat::RGB565);
    EXPECT_FALSE(m_textures->isBusy());
}

TEST_F(TexturesMgrTest, AnEmptyListFinishesAtOnce)
{
    Texture2D::setDefaultAlphaPixelFormat(PixelFormat::RGBA4444);
    m_textures->load({});
    // No frame has run: with nothing to load, the notification comes from within load() itself.
    EXPECT_EQ(m_finished, 1);
    EXPECT_EQ(Texture2D::getDefaultAlphaPixelFormat(), PixelFormat::RGBA4444);
    EXPECT_FALSE(m_textures->isBusy());
}

TEST_F(TexturesMgrTest, AStalledLoadIsRestartedEveryTenSecondsWithAMessageBox)
{
    m_textures->load({"atlas", "plain"});
    // No frame runs, so the texture cache never reports: the load hangs.
    auto waitSeconds = [this](float seconds) {
        // Only step() is called, so time passes for the watchdog and no picture arrives. 9.98 s
        // make 598 steps, about 9.97 s, and the next three bring it to about 10.02 s, just past
        // the limit.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame)
            m_textures->step(1.0f / 60);
    };
    waitSeconds(9.98f);
    EXPECT_TRUE(engine::Device::getMessageBoxes().empty());
    waitSeconds(0.05f);
    ASSERT_EQ(engine::Device::getMessageBoxes().size(), 1u);
    EXPECT_EQ(engine::Device::getMessageBoxes()[0].text, "loading error");
    EXPECT_EQ(engine::Device::getMessageBoxes()[0].title, "atlas");
    EXPECT_EQ(engine::TextureCache::getInstance()->getPendingAsyncCount(), 1u); // the old load was dropped
    // The format of the "atlas" row, in force as long as its load is pending.
    EXPECT_EQ(Texture2D::getDefaultAlphaPixelFormat(), PixelFormat::RGBA4444);

    // The restart set the count back to zero: the second box comes ten seconds after the first.
    waitSeconds(9.9f);
    EXPECT_EQ(engine::Device::getMessageBoxes().size(), 1u);
    waitSeconds(0.2f);
    EXPECT_EQ(engine::Device::getMessageBoxes().size(), 2u);

    // Once the texture reports, the list goes on to its end.
    runUntilFinished();
    EXPECT_EQ(m_finished, 1);
    EXPECT_TRUE(hasFrame("atlas_frame.png"));
    EXPECT_NE(texture("plain"), nullptr);
    EXPECT_EQ(engine::Device::getMessageBoxes().size(), 2u);
    // The default from before the list, even after two restarts. A restart that saved the default
    // anew would take the atlas's RGBA4444 for it.
    EXPECT_EQ(Texture2D::getDefaultAlphaPixelFormat(), PixelFormat::RGBA8888);
}

TEST_F(TexturesMgrTest, ANewListReplacesOneInFlight)
{
    m_textures->load({"atlas"});
    // Comes before any frame, while the load of "atlas" is still pending.
    m_textures->load({"plain"});
    runUntilFinished();
    // Gives a late report of the replaced load time to arrive; it must neither finish the list
    // again nor add the atlas's frames.
    for (int frame = 0; frame < 5; ++frame)
        engine::Director::getInstance()->tick();
    EXPECT_EQ(m_finished, 1);
    EXPECT_NE(texture("plain"), nullptr);
    // The report of the replaced load is not taken for the new list's.
    EXPECT_FALSE(hasFrame("atlas_frame.png"));
}

TEST_F(TexturesMgrTest, AListDecodesAheadYetDeliversOneTextureAFrameInItsOrder)
{
    // The file exists but cannot be decoded, unlike "missing", which has no row and no file.
    test::writeFile(resourceRoot() + "/res/common/shouting.png", "not a picture");
    const engine::DecodedImageCache& decoded = engine::TextureCache::getInstance()->getDecodedImages();
    const uint64_t decodesBefore = decoded.getDecodeCount();
    const std::vector<std::string> list{"atlas", "missing", "shouting", "plain"};
    m_textures->load(list);

    // Every file of the list is decoded before a single frame has run.
    for (int wait = 0; wait < 500 && decoded.getDecodeCount() < decodesBefore + 3; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The three are atlas, shouting and plain: the attempt at the damaged file counts as well. The
    // wait above gives up after about five seconds.
    EXPECT_EQ(decoded.getDecodeCount(), decodesBefore + 3) << "the missing file has nothing to decode";
    // Decoded is not yet delivered; the texture appears only when a frame runs.
    EXPECT_EQ(texture("atlas"), nullptr);

    // Still one texture a frame, in the list's order: the missing and the
    // damaged file take their frames and log one line each.
    std::map<std::string, int> arrivedOnFrame;
    // Frame 1 brings atlas, frames 2 and 3 go to the missing and the damaged file, and frame 4
    // brings plain and the end of the list.
    for (int frame = 1; frame <= 6 && m_finished == 0; ++frame) {
        engine::Director::getInstance()->tick();
        m_textures->step(1.0f / 60);
        // Looks at both textures after each frame; emplace does not overwrite, so the number kept
        // is that of the first frame that had the texture.
        for (const char* name : {"atlas", "plain"})
            if (texture(name) != nullptr)
                arrivedOnFrame.emplace(name, frame);
        if (m_finished)
            arrivedOnFrame.emplace("the list's end", frame);
    }
    EXPECT_EQ(arrivedOnFrame, (std::map<std::string, int>{{"atlas", 1}, {"plain", 4}, {"the list's end", 4}}));
    EXPECT_EQ(engine::Log::count("image '.png' not found"), 1u);
    EXPECT_EQ(engine::Log::count("shouting.png': "), 1u);
    EXPECT_EQ(texture("atlas")->getPixelFormat(), PixelFormat::RGBA4444);

    // After the loading screen's purge the same list comes from the decoded
    // pictures; only the damaged file, never kept, is read again.
    const uint64_t decodesOfTheFirstList = decoded.getDecodeCount();
    // Drops the textures but not the decoded pictures, which are kept apart from them.
    engine::TextureCache::getInstance()->removeAllTextures();
    // Set back by hand, because runUntilFinished would return at once on the 1 left by the first
    // list.
    m_finished = 0;
    m_textures->load(list);
    runUntilFinished();
    EXPECT_EQ(m_finished, 1);
    EXPECT_NE(texture("atlas"), nullptr);
    EXPECT_NE(texture("plain"), nullptr);
    // Atlas and plain needed no decoding this time; the one more is the new attempt at
    // shouting.png.
    EXPECT_EQ(decoded.getDecodeCount(), decodesOfTheFirstList + 1);
}
