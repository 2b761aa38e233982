#include "tools/atlas-maker/AtlasMaker.h"

#include "engine/base/Utf8.h"
#include "engine/render/CairoContext.h"
#include "engine/render/Image.h"

#include <cairo.h>
#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <numeric>
#include <sstream>

namespace {

// Pixels left empty between neighbours, but not at the page's edges: widths 10 and 20 in one row
// sit at x 0 and 12 on a page 32 wide.
const int kPadding = 2;

struct Rgb {
    double r, g, b;
};

// Frame i's colour: hues a golden angle apart, so every entry differs
// clearly from the ones listed near it.
Rgb colourFor(size_t index) {
    // The hue is scaled to 0..6, so its whole part picks one of the six sectors below.
    double hue = std::fmod(static_cast<double>(index) * 137.508, 360.0) / 60.0;
    const double saturation = 0.65, lightness = 0.6;
    // With these constants chroma is 0.52 and m is 0.34, so each channel stays between 0.34 and
    // 0.86. Index 1 has hue 2.29, which falls in sector 2 and gives about (0.34, 0.86, 0.49).
    double chroma = (1 - std::fabs(2 * lightness - 1)) * saturation;
    double x = chroma * (1 - std::fabs(std::fmod(hue, 2.0) - 1));
    double m = lightness - chroma / 2;
    Rgb sectors[6] = {{chroma, x, 0}, {x, chroma, 0}, {0, chroma, x}, {0, x, chroma}, {x, 0, chroma}, {chroma, 0, x}};
    Rgb c = sectors[std::min(5, static_cast<int>(hue))];
    return {c.r + m, c.g + m, c.b + m};
}

// Where each character of `text` (valid UTF-8) begins, and its end.
std::vector<size_t> characterStarts(const std::string& text) {
    std::vector<size_t> starts;
    // UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character. "aé" is
    // three bytes long and gives 0, 1, 3.
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    starts.push_back(text.size());
    return starts;
}

// The name in 1 to 4 lines, whichever gives the largest type that fits.
// Lines break between characters, so each is valid UTF-8 for cairo.
void drawLabel(cairo_t* cr, const std::string& name, double x, double y, double width, double height) {
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    // Lines are measured at size 10, and the size that fits is worked out by proportion.
    cairo_set_font_size(cr, 10);
    const std::vector<size_t> starts = characterStarts(name);
    const size_t characters = starts.size() - 1;
    double bestSize = 0;
    std::vector<std::string> bestLines;
    // An empty name never enters the loop, so bestSize stays 0 and nothing is drawn.
    for (size_t count = 1; count <= std::min<size_t>(4, characters); ++count) {
        std::vector<std::string> lines;
        // Rounded up, so there may be fewer lines than `count`: 5 characters in 4 lines give 2 per
        // line and only 3 lines. The height below is therefore divided by lines.size().
        size_t per = (characters + count - 1) / count;
        for (size_t first = 0; first < characters; first += per) {
            size_t last = std::min(first + per, characters);
            lines.push_back(name.substr(starts[first], starts[last] - starts[first]));
        }
        double widest = 0;
        for (const std::string& line : lines) {
            cairo_text_extents_t extents;
            cairo_text_extents(cr, line.c_str(), &extents);
            widest = std::max(widest, extents.x_advance);
        }
        // The smaller of what width and height allow, with 2 pixels free on each side and 1.2
        // times the size per line. In a 104 x 52 frame, one line measuring 50 could be 20 by width
        // and 40 by height, so 20 is taken. The floor of 1.0 avoids dividing by a zero advance.
        double size = std::min(10 * (width - 4) / std::max(widest, 1.0), (height - 4) / (lines.size() * 1.2));
        if (size > bestSize) {
            bestSize = size;
            bestLines = lines;
        }
    }
    // Frames no more than 4 pixels wide or high have no room for text and stay unlabelled.
    if (bestSize <= 0) return;
    bestSize = std::min(bestSize, 24.0);
    cairo_set_font_size(cr, bestSize);
    cairo_set_source_rgb(cr, 0, 0, 0);
    double lineHeight = bestSize * 1.2;
    double top = y + (height - lineHeight * bestLines.size()) / 2;
    for (size_t i = 0; i < bestLines.size(); ++i) {
        cairo_text_extents_t extents;
        // Measured again because the earlier widths were for size 10. cairo places text by its
        // baseline, put here at 0.8 of the line height.
        cairo_text_extents(cr, bestLines[i].c_str(), &extents);
        cairo_move_to(cr, x + (width - extents.x_advance) / 2, top + lineHeight * (i + 0.8));
        cairo_show_text(cr, bestLines[i].c_str());
    }
}

} // namespace

std::vector<AtlasMaker::Placed> AtlasMaker::packRows(const std::vector<FrameRequest>& frames, int rowWidth,
                                                     int& width, int& height) {
    std::vector<size_t> waiting(frames.size());
    std::iota(waiting.begin(), waiting.end(), 0);
    // Sorts indices, not frames. Being stable, it keeps equal heights in request order, so the
    // same list always gives the same page.
    std::stable_sort(waiting.begin(), waiting.end(),
                     [&frames](size_t a, size_t b) { return frames[a].height > frames[b].height; });
    std::vector<Placed> placed(frames.size());
    width = 0;
    height = 0;
    int y = 0;
    while (!waiting.empty()) {
        // The row's first frame is the tallest left, placed even when it is
        // wider than the row; then every frame that still fits, in order.
        int x = 0;
        const int rowHeight = frames[waiting.front()].height;
        std::vector<size_t> left;
        for (size_t index : waiting) {
            const FrameRequest& frame = frames[index];
            // With a row width of 100, widths 60, 50 and 30 put 60 at x 0, leave 50 for the next
            // row and put 30 at x 62. Testing x > 0 lets each row take at least one frame, without
            // which the outer loop would never end.
            if (x > 0 && x + frame.width > rowWidth) {
                left.push_back(index);
                continue;
            }
            placed[index] = {x, y};
            x += frame.width + kPadding;
        }
        // Takes off the padding added after the row's last frame.
        width = std::max(width, x - kPadding);
        height = y + rowHeight;
        y = height + kPadding;
        waiting = std::move(left);
    }
    return placed;
}

std::vector<AtlasMaker::Placed> AtlasMaker::pack(const std::vector<FrameRequest>& frames, int& width,
                                                 int& height) const {
    // A page is never narrower than its widest frame.
    int rowWidth = std::min(m_maxWidth, MAX_PAGE_SIDE);
    for (const FrameRequest& frame : frames) rowWidth = std::max(rowWidth, frame.width);
    std::vector<Placed> placed = packRows(frames, rowWidth, width, height);
    // Widens the rows until the page is low enough or the limit is reached. The result can still
    // be too large, so the caller must check both sides.
    while (height > MAX_PAGE_SIDE && rowWidth < MAX_PAGE_SIDE) {
        rowWidth = std::min(rowWidth * 2, MAX_PAGE_SIDE);
        placed = packRows(frames, rowWidth, width, height);
    }
    return placed;
}

bool AtlasMaker::write(const std::vector<FrameRequest>& frames, const std::string& folder,
                       const std::string& atlasName) {
    m_errors.clear();
    if (frames.empty()) {
        m_errors.push_back(atlasName + ": no frames to draw");
        return false;
    }
    int width = 0, height = 0;
    std::vector<Placed> placed = pack(frames, width, height);
    if (width > MAX_PAGE_SIDE || height > MAX_PAGE_SIDE) {
        m_errors.push_back(atlasName + ": the frames need " + std::to_string(width) + " x " +
                           std::to_string(height) + " pixels, more than one page of " +
                           std::to_string(MAX_PAGE_SIDE) + " x " + std::to_string(MAX_PAGE_SIDE));
        return false;
    }

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    auto context = std::make_unique<engine::CairoContext>(surface);
    // One frame per line keeps the file easy to read and to compare.
    std::ostringstream atlas;
    atlas << "{\n  \"type\": \"atlas\",\n  \"version\": 1,\n  \"texture\": "
          << Json::valueToQuotedString((atlasName + ".png").c_str()) << ",\n  \"size\": [" << width << ", " << height
          << "],\n  \"frames\": [\n";
    for (size_t i = 0; i < frames.size(); ++i) {
        const FrameRequest& frame = frames[i];
        const Placed& at = placed[i];
        Rgb colour = colourFor(i);
        cairo_t* cr = context->get();
        cairo_rectangle(cr, at.x, at.y, frame.width, frame.height);
        cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
        cairo_fill(cr);
        // A line one pixel wide is centred on its path, so the half-pixel inset makes it cover
        // whole pixels inside the frame: for width 10 at x 0 it runs from 0.5 to 9.5 and fills
        // columns 0 and 9.
        cairo_rectangle(cr, at.x + 0.5, at.y + 0.5, frame.width - 1, frame.height - 1);
        cairo_set_source_rgb(cr, colour.r * 0.5, colour.g * 0.5, colour.b * 0.5);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // drawLabel() needs valid UTF-8, so the label uses a cleaned name, while the list gets the
        // name as requested.
        drawLabel(cr, engine::validUtf8(frame.name), at.x, at.y, frame.width, frame.height);
        // A frame that left cairo in error fails the run, and the frames
        // after it are still drawn.
        const std::string error = context->recover();
        if (!error.empty()) m_errors.push_back(atlasName + ": drawing '" + frame.name + "': " + error);

        atlas << "    {\"name\": " << Json::valueToQuotedString(frame.name.c_str()) << ", \"rect\": [" << at.x << ", "
              << at.y << ", " << frame.width << ", " << frame.height << "]}" << (i + 1 < frames.size() ? ",\n" : "\n");
    }
    atlas << "  ]\n}\n";
    // The context is released before the surface it draws on is read and destroyed.
    context.reset();

    // The engine's PNG writer: files made for fast reading, as the game
    // decodes the atlases at every change of screen.
    std::string texturePath = folder + "/" + atlasName + ".png";
    cairo_surface_flush(surface);
    const std::string png = engine::Image::fromSurface(surface).encodePNG();
    cairo_surface_destroy(surface);
    std::ofstream texture(texturePath, std::ios::binary);
    texture << png;
    // An empty result means encoding failed, which the stream alone would not show. Returning here
    // also means no .plist is written for a texture that could not be saved.
    if (png.empty() || !texture) {
        m_errors.push_back(texturePath + ": cannot write");
        return false;
    }

    std::string atlasPath = folder + "/" + atlasName + ".plist";
    std::ofstream out(atlasPath, std::ios::binary);
    out << atlas.str();
    if (!out) {
        m_errors.push_back(atlasPath + ": cannot write");
        return false;
    }
    // Drawing errors do not stop the files from being written, but they still make the result
    // false.
    return m_errors.empty();
}
