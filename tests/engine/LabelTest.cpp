/*
 * Checks labels in three layers: which font family pango picks, how large a label measures itself,
 * and which pixels it draws. The measuring tests compare labels with each other rather than with
 * fixed widths, so they hold whatever the exact glyph sizes are. The drawing tests render a label
 * alone on black through renderAlone and reduce the image to a box of lit pixels with inkBox,
 * which they compare with the label's content size.
 */
#include "EngineTestFixture.h"

#include "engine/nodes/FontLibrary.h"
#include "engine/nodes/Label.h"
#include "engine/render/Renderer.h"

#include <pango/pangocairo.h>

#include <string>

using namespace engine;

namespace {

class LabelTest : public EngineTest {};

// With no dimensions given, the content width is the natural width of the text, which makes this
// the measuring stick for the wrapping tests too.
float widthOf(const std::string& text, float size, const std::string& font = "") {
    return Label::createWithSystemFont(text, font, size)->getContentSize().width;
}

// The family pango picked for the first glyph of `text`.
std::string familyUsedFor(const std::string& text, const std::string& fontName) {
    PangoLayout* layout = FontLibrary::getInstance()->createLayout();
    PangoFontDescription* wanted = pango_font_description_new();
    // The requested name first goes through familyForFontName, so the answer covers the library's
    // name mapping as well as pango's own fallback per glyph.
    pango_font_description_set_family(wanted, FontLibrary::familyForFontName(fontName).c_str());
    // Pango takes absolute sizes in its own units, PANGO_SCALE to one device unit, so this asks
    // for 20.
    pango_font_description_set_absolute_size(wanted, 20 * PANGO_SCALE);
    pango_layout_set_font_description(layout, wanted);
    // The layout keeps its own copy of the description, so this one can go at once.
    pango_font_description_free(wanted);
    pango_layout_set_text(layout, text.c_str(), -1);
    // The line and its runs belong to the layout and must not be freed here. Text without glyphs
    // has no runs, and the function then returns an empty string.
    GSList* runs = pango_layout_get_line_readonly(layout, 0)->runs;
    std::string family;
    if (runs) {
        auto* run = static_cast<PangoLayoutRun*>(runs->data);
        PangoFontDescription* used = pango_font_describe(run->item->analysis.font);
        // The family string belongs to the description, so it is copied into family before the
        // description is freed.
        family = pango_font_description_get_family(used);
        pango_font_description_free(used);
    }
    // Last, because the run read above lives inside the layout.
    g_object_unref(layout);
    return family;
}

TEST_F(LabelTest, FontsComeFromTheProjectConfiguration) {
    Label::create();
    EXPECT_TRUE(FontLibrary::getInstance()->isUsingProjectConfig());
    // An unknown name, or a family outside the project's set, falls back to the default family.
    // Chinese text ends in a different family because the fallback also depends on the glyphs,
    // even when Arial was asked for.
    struct Case {
        const char* text;
        const char* fontName;
        const char* family;
    } cases[] = {
        {"Hello", "", "DejaVu Sans"},
        {"Hello", "Arial", "DejaVu Sans"},
        {"Hello", "No Such Font", "DejaVu Sans"},
        {"Hello", "DejaVu Serif", "DejaVu Serif"},
        // Installed on many machines, but not one of the project's fonts.
        {"Hello", "DejaVu Serif Condensed", "DejaVu Sans"},
        {"你好", "", "WenQuanYi Micro Hei"},
        {"你好", "Arial", "WenQuanYi Micro Hei"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(familyUsedFor(c.text, c.fontName), c.family) << c.text << " in '" << c.fontName << "'";
}

TEST_F(LabelTest, WidthGrowsWithTextAndSize) {
    float base = widthOf("Door", 20);
    EXPECT_GT(base, 20);
    EXPECT_GT(widthOf("Doors", 20), base);
    // An exact ratio would be 1.5; the lower bound leaves room for rounding of glyph widths.
    EXPECT_GT(widthOf("Door", 30), base * 1.3f);
    EXPECT_NEAR(widthOf("Door", 40), base * 2, 2);
    EXPECT_EQ(widthOf("Door", 20, "Arial"), base);
    EXPECT_GT(widthOf("你好世界", 20), widthOf("你好", 20) * 1.8f);
    EXPECT_EQ(widthOf("", 20), 0);

    Label* label = Label::createWithSystemFont("Door", "", 20);
    // Setters have to bring the content size up to date without a frame in between. The longer
    // text exceeds twice the base width at size 20, and halving the size brings it back under.
    label->setString("Door and key");
    EXPECT_GT(label->getContentSize().width, base * 2);
    label->setSystemFontSize(10);
    EXPECT_LT(label->getContentSize().width, base * 2);
}

TEST_F(LabelTest, LineBreaksAndWrapping) {
    // Box widths are built from measured text, plus 1 so that rounding can't push a fitting word
    // to the next line. With room for two words, five words need 3 lines.
    float word = widthOf("aaaa", 20);
    float twoWords = widthOf("aaaa aaaa", 20);
    float hanzi4 = widthOf("门门门门", 20);
    // Width 0 means no wrapping, so only newlines break the text. Hanzi have no spaces and still
    // break between characters, and empty text counts as one line.
    struct Case {
        const char* text;
        float width;
        int lines;
    } cases[] = {
        {"aaaa", 0, 1},
        {"aaaa\naaaa", 0, 2},
        {"aaaa\n\naaaa", 0, 3},
        {"aaaa aaaa aaaa aaaa", 0, 1},
        {"aaaa aaaa aaaa aaaa", twoWords + 1, 2},
        {"aaaa aaaa aaaa aaaa aaaa", twoWords + 1, 3},
        {"aaaa aaaa aaaa aaaa", word + 1, 4},
        {"aaaaaaaa", word + 1, 2},  // a word wider than the box breaks inside
        {"门门门门门门门门门门", hanzi4 + 1, 3},
        {"", 100, 1},
    };
    for (const Case& c : cases) {
        Label* label = Label::createWithSystemFont(c.text, "", 20, Size(c.width, 0));
        EXPECT_EQ(label->getStringNumLines(), c.lines) << c.text << " at " << c.width;
        if (c.width > 0) {
            // With a width set, the label is as wide as its box even if the wrapped lines are
            // shorter.
            EXPECT_EQ(label->getContentSize().width, c.width) << c.text;
        }
    }

    float oneLine = Label::createWithSystemFont("aaaa", "", 20)->getContentSize().height;
    float threeLines = Label::createWithSystemFont("a\nb\nc", "", 20)->getContentSize().height;
    EXPECT_NEAR(threeLines, oneLine * 3, 1);
}

TEST_F(LabelTest, DimensionsFixTheContentSize) {
    Label* label = Label::createWithSystemFont("Centred", "Arial", 40, Size(300, 200), TextHAlignment::CENTER,
                                               TextVAlignment::CENTER);
    EXPECT_EQ(label->getContentSize(), Size(300, 200));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // A 0 hands that axis back to the text, and each axis is independent: (0, 120) fixes only the
    // height.
    label->setDimensions(0, 0);
    EXPECT_EQ(label->getContentSize().width, widthOf("Centred", 40, "Arial"));
    label->setDimensions(0, 120);
    EXPECT_EQ(label->getContentSize().height, 120);
    EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::CENTER);
    EXPECT_EQ(label->getVerticalAlignment(), TextVAlignment::CENTER);
}

// The box of the pixels that differ from the black background, in world
// coordinates (y up); an empty rect when nothing was drawn.
Rect inkBox(const Image& image) {
    // Starting from an inverted box lets the first lit pixel set all four edges.
    int minX = image.width(), minY = image.height(), maxX = -1, maxY = -1;
    for (int row = 0; row < image.height(); ++row)
        for (int x = 0; x < image.width(); ++x) {
            Color4B p = image.pixel(x, row);
            // Skips the background and the faintest smoothed edge pixels.
            if (p.r + p.g + p.b < 60) continue;
            // Image rows run downwards from the top, so row 0 becomes the highest y.
            int y = image.height() - 1 - row;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    // Without this an empty image would produce a box of negative size from the starting values.
    if (maxX < 0) return Rect::ZERO;
    // The maxima are inclusive, hence the + 1: a single lit pixel at x = 5 gives width 1.
    return Rect(static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(maxX - minX + 1),
                static_cast<float>(maxY - minY + 1));
}

Image renderAlone(Label* label, int width, int height) {
    Node* root = Node::create();
    // Puts the label's lower left corner on the image's origin, so ink coordinates can be compared
    // directly with its content size. The label's anchor stays changed afterwards.
    label->setAnchorPoint(Vec2::ZERO);
    root->addChild(label);
    return Renderer::render(root, width, height, Color4B::BLACK);
}

TEST_F(LabelTest, ChineseAndLatinTextDrawInTheirColour) {
    struct Case {
        const char* text;
        Color4B color;
    } cases[] = {{"你好世界", Color4B(255, 255, 255, 255)}, {"Door", Color4B(255, 200, 0, 255)}};
    for (const Case& c : cases) {
        Label* label = Label::createWithSystemFont(c.text, "", 40);
        label->setTextColor(c.color);
        Size size = label->getContentSize();
        Image image = renderAlone(label, 300, 100);
        Rect ink = inkBox(image);
        EXPECT_GT(ink.size.width, size.width * 0.8f) << c.text;
        EXPECT_GT(ink.size.height, 20) << c.text;
        EXPECT_LE(ink.getMaxX(), size.width + 1) << c.text;
        EXPECT_LE(ink.getMaxY(), size.height + 1) << c.text;
        // The strongest pixel is the text colour itself.
        int best = 0;
        Color4B strongest;
        for (int row = 0; row < image.height(); ++row)
            for (int x = 0; x < image.width(); ++x) {
                Color4B p = image.pixel(x, row);
                // Smoothed edge pixels are a blend towards black and sum to less than full text
                // pixels, so the maximum is unblended colour. For the second case that is 255 +
                // 200 + 0 = 455.
                if (p.r + p.g + p.b > best) {
                    best = p.r + p.g + p.b;
                    strongest = p;
                }
            }
        EXPECT_EQ(strongest, c.color) << c.text;
    }
}

TEST_F(LabelTest, AlignmentPlacesTheTextInItsBox) {
    // The expected middles mirror each other: 20 from the left against 300 - 20 = 280, and 185
    // against 200 - 185 = 15. They lie at least 85 apart per axis, so a tolerance of 12 can't
    // mistake one alignment for another.
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        float inkMidX;  // expected middle of the ink, +- 12
        float inkMidY;
    } cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, 20, 185},
        {TextHAlignment::CENTER, TextVAlignment::CENTER, 150, 100},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 280, 15},
    };
    for (const Case& c : cases) {
        Label* label = Label::createWithSystemFont("HH", "", 30, Size(300, 200), c.h, c.v);
        Rect ink = inkBox(renderAlone(label, 300, 200));
        EXPECT_NEAR(ink.getMidX(), c.inkMidX, 12) << static_cast<int>(c.h);
        EXPECT_NEAR(ink.getMidY(), c.inkMidY, 12) << static_cast<int>(c.v);
    }

    // Text past a set height is cut off at the box.
    Label* tall = Label::createWithSystemFont("A\nB\nC\nD", "", 30, Size(100, 40));
    // The image is much taller than the 40 high box, so ink above it would be seen; 1 unit is
    // allowed for smoothing.
    EXPECT_LE(inkBox(renderAlone(tall, 100, 200)).getMaxY(), 41);
}

} // namespace
