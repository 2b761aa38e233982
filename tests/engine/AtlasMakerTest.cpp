/*
 * Runs the atlas tool as a separate program on small frame lists, then loads the sheets it writes
 * through the sprite frame cache. The tests write a list into the asset folder, check the tool's
 * exit code and error text, and read frame rectangles and page pixels back. Between them they
 * cover sizes and colours, row packing, page growth up to 4096, odd names and faulty lists. The
 * exit code is 0 on success, 1 when a line or a list fails and 2 for wrong usage.
 */
#include "RenderFixture.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"

#include <cstdio>

using namespace engine;

namespace {

// Runs the atlas tool built beside the tests.
class AtlasMakerTest : public RenderTest {
protected:
    // This hides the base class's two-argument version, so the call to it has to name the class.
    int runTool(const std::string& arguments) const { return RenderTest::runTool("atlas-maker/atlas-maker", arguments); }
};

TEST_F(AtlasMakerTest, EveryListedFrameExistsWithItsSizeAndOwnColour) {
    // The list mixes the accepted forms: a name without a size, which takes the 50x40 from
    // --frame-size, a comment, a blank line, a Windows line ending and blanks around an entry.
    writeText("lists/ui_common.frames", "btn_ok.png\n"
                                        "# comment\n"
                                        "\n"
                                        "btn_cancel.png 120x48\r\n"
                                        "stage_01_01_01_prop_07_stroke.png 200x150\n"
                                        "  tiny.png 4x4  \n");
    ASSERT_EQ(runTool("--frame-size 50x40 --max-width 256 " + assetPath("lists/ui_common.frames") + " " +
                      assetPath("out")),
              0)
        << toolErrors();
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("out/ui_common.plist"));

    struct Case {
        const char* name;
        Size size;
    } cases[] = {{"btn_ok.png", {50, 40}},
                 {"btn_cancel.png", {120, 48}},
                 {"stage_01_01_01_prop_07_stroke.png", {200, 150}},
                 {"tiny.png", {4, 4}}};
    std::vector<Rect> rects;
    std::vector<Color4B> colours;
    for (const Case& c : cases) {
        SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(c.name);
        ASSERT_NE(frame, nullptr) << c.name;
        EXPECT_EQ(frame->getOriginalSize(), c.size) << c.name;
        EXPECT_LE(frame->getRect().getMaxX(), 256) << c.name;
        rects.push_back(frame->getRect());
        Image atlas = frame->getTexture()->getImage();
        // Samples two pixels in from the corner, which still lies inside the smallest frame of
        // 4x4.
        colours.push_back(atlas.pixel(static_cast<int>(frame->getRect().getMinX()) + 2,
                                      static_cast<int>(frame->getRect().getMinY()) + 2));
    }
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameCount(), 4u);
    // Compares each pair once: four frames make six pairs.
    for (size_t i = 0; i < rects.size(); ++i) {
        for (size_t j = i + 1; j < rects.size(); ++j) {
            Rect a = rects[i], b = rects[j];
            // Two frames are apart if one ends before the other begins on either axis; touching
            // edges count as apart.
            bool apart = a.getMaxX() <= b.getMinX() || b.getMaxX() <= a.getMinX() || a.getMaxY() <= b.getMinY() ||
                         b.getMaxY() <= a.getMinY();
            EXPECT_TRUE(apart) << cases[i].name << " overlaps " << cases[j].name;
            const Color4B& p = colours[i];
            const Color4B& q = colours[j];
            // The gaps in red, green and blue are added up and must exceed 60 of a possible 765,
            // so the frames can be told apart by eye.
            EXPECT_GT(std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b), 60)
                << cases[i].name << " and " << cases[j].name << " look alike";
        }
    }
}

TEST_F(AtlasMakerTest, RowsAreFilledAcrossAndThePageIsAsWideAsItsWidestRow) {
    // At 100 wide the second frame takes a row of its own; the third still
    // fits beside the first.
    writeText("rows.frames", "first.png 60x50\nsecond.png 60x40\nthird.png 30x30\n");
    // Frames are kept 2 pixels apart. After the first, the row goes on at 62: the second would end
    // at 122, past 100, and opens a row at 50 + 2 = 52, while the third ends at 92 and fits. The
    // page is therefore 92 wide and 52 + 40 = 92 high.
    ASSERT_EQ(runTool("--max-width 100 " + assetPath("rows.frames") + " " + assetPath("out")), 0) << toolErrors();
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("out/rows.plist"));
    const auto at = [](const char* name) {
        SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        // No frame sits at (-1, -1), so a missing one fails the comparison instead of crashing the
        // test.
        return frame ? frame->getRect().origin : Vec2(-1, -1);
    };
    EXPECT_EQ(at("first.png"), Vec2(0, 0));
    EXPECT_EQ(at("third.png"), Vec2(62, 0));
    EXPECT_EQ(at("second.png"), Vec2(0, 52));
    Texture2D* page = SpriteFrameCache::getInstance()->getSpriteFrameByName("first.png")->getTexture();
    EXPECT_EQ(page->getPixelsWide(), 92);
    EXPECT_EQ(page->getPixelsHigh(), 92);
}

TEST_F(AtlasMakerTest, APageTallerThan4096GetsWiderAndOneThatCannotFitFails) {
    // 50 hint pictures, two a row at the default width, would make a page
    // 6548 tall: the rows get wider instead.
    std::string tips;
    for (int i = 0; i < 50; ++i) tips += "tip_" + std::to_string(i) + ".png 400x260\n";
    writeText("tips.frames", tips);
    ASSERT_EQ(runTool(assetPath("tips.frames") + " " + assetPath("out")), 0) << toolErrors();
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("out/tips.plist"));
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameCount(), 50u);
    Texture2D* page = SpriteFrameCache::getInstance()->getSpriteFrameByName("tip_0.png")->getTexture();
    // Five a row and ten rows, less the gap after the last: 2008 x 2618. Four a row would already
    // fit with 13 rows and 3404 pixels, so the width chosen is not the smallest possible.
    EXPECT_EQ(page->getPixelsWide(), 5 * 402 - 2);
    EXPECT_EQ(page->getPixelsHigh(), 10 * 262 - 2);

    // The first frame fills a whole page, and the second needs a row below it: 4096 + 2 + 8 =
    // 4106, which no widening can cure.
    writeText("full.frames", "page.png 4096x4096\nmore.png 8x8\n");
    EXPECT_EQ(runTool(assetPath("full.frames") + " " + assetPath("out")), 1);
    EXPECT_NE(toolErrors().find("full: the frames need 4096 x 4106 pixels, more than one page of 4096 x 4096"),
              std::string::npos)
        << toolErrors();
}

TEST_F(AtlasMakerTest, NamesThatAreNotUtf8OrBreakAcrossLinesLeaveEveryFrameDrawn) {
    // A byte that is no UTF-8, and a long Chinese name that breaks into lines.
    writeText("odd.frames", "caf\xe9.png\n"
                            "\xe9\x92\xa5\xe5\x8c\x99\xe5\x92\x8c\xe9\x97\xa8\xe7\x9a\x84\xe5\x9b\xbe.png 40x40\n"
                            "after.png\n");
    ASSERT_EQ(runTool(assetPath("odd.frames") + " " + assetPath("out")), 0) << toolErrors();
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("out/odd.plist"));
    SpriteFrame* after = SpriteFrameCache::getInstance()->getSpriteFrameByName("after.png");
    ASSERT_NE(after, nullptr);
    Image atlas = after->getTexture()->getImage();
    // The last frame is the one to look at: had drawing broken off at an odd name, its pixels
    // would still be transparent.
    EXPECT_EQ(atlas.pixel(static_cast<int>(after->getRect().getMinX()) + 2,
                          static_cast<int>(after->getRect().getMinY()) + 2)
                  .a,
              255)
        << "the frame after the odd names is drawn";
}

TEST_F(AtlasMakerTest, BadLinesAreReportedAndSkipped) {
    writeText("bad.frames", "good.png\nwrong.png 12y3\ngood.png\nhuge.png 5000x10\n");
    // One faulty line is enough for exit code 1, yet the sheet is written with what remains, here
    // good.png once.
    EXPECT_EQ(runTool(assetPath("bad.frames") + " " + assetPath("out")), 1);
    std::string errors = toolErrors();
    EXPECT_NE(errors.find("line 2: '12y3' is not a size"), std::string::npos) << errors;
    EXPECT_NE(errors.find("line 3: 'good.png' is listed already"), std::string::npos) << errors;
    EXPECT_NE(errors.find("line 4: '5000x10'"), std::string::npos) << errors;
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("out/bad.plist"));
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameCount(), 1u);

    writeText("empty.frames", "# nothing\n");
    // A list without frames and a list that does not exist both fail with 1; calling the tool
    // without arguments is a usage error and gives 2.
    EXPECT_EQ(runTool(assetPath("empty.frames") + " " + assetPath("out")), 1);
    EXPECT_NE(toolErrors().find("no frames"), std::string::npos);
    EXPECT_EQ(runTool(assetPath("missing.frames") + " " + assetPath("out")), 1);
    EXPECT_EQ(runTool(""), 2) << "usage";
}

} // namespace
