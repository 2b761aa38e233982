/*
 * Traces a node tree over an already rendered picture, using cairo. drawNodeBoxes turns the image
 * into a cairo surface, lets drawNode walk the tree parent first, then rebuilds the image from
 * that surface. Positions go from node space through each node's world transform to image rows, so
 * the tree must still stand as it did when the picture was rendered.
 */
#include "NodeBoxes.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/nodes/Node.h"
#include "engine/render/CairoContext.h"

#include <cairo.h>

#include <string>

using namespace engine;

namespace {

struct Palette {
    double r, g, b;
};

// One colour per depth, so nested boxes tell apart.
const Palette kColours[] = {{0.95, 0.2, 0.2}, {0.2, 0.75, 0.2}, {0.25, 0.45, 1.0}, {0.95, 0.7, 0.1}, {0.8, 0.3, 0.9}};

void drawNode(CairoContext& context, int imageHeight, Node* node, int depth) {
    // Leaves the whole subtree out: a visible child of a hidden node gets no box.
    if (!node->isVisible()) return;
    cairo_t* cr = context.get();
    const AffineTransform toWorld = node->getNodeToWorldTransform();
    const Size size = node->getContentSize();
    // World y grows upwards; image rows go down.
    auto toImage = [&](float x, float y) {
        Vec2 world = toWorld.apply(Vec2(x, y));
        // In a picture 640 high, world y 600 lands on row 40.
        return Vec2(world.x, static_cast<float>(imageHeight) - world.y);
    };
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 10);
    // Colours repeat after five levels: depth 5 takes the colour of depth 0.
    const Palette& colour = kColours[depth % (sizeof(kColours) / sizeof(kColours[0]))];
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, 0.9);
    cairo_set_line_width(cr, 1.0);
    Vec2 label;
    // One side is enough, so a 100x0 node is drawn as a line, not as a cross.
    if (size.width > 0 || size.height > 0) {
        const Vec2 corners[] = {toImage(0, 0), toImage(size.width, 0), toImage(size.width, size.height),
                                toImage(0, size.height)};
        cairo_move_to(cr, corners[0].x, corners[0].y);
        for (int i = 1; i < 4; ++i) cairo_line_to(cr, corners[i].x, corners[i].y);
        cairo_close_path(cr);
        cairo_stroke(cr);
        label = corners[3];
    } else {
        Vec2 at = toImage(0, 0);
        cairo_move_to(cr, at.x - 4, at.y);
        cairo_line_to(cr, at.x + 4, at.y);
        cairo_move_to(cr, at.x, at.y - 4);
        cairo_line_to(cr, at.x, at.y + 4);
        cairo_stroke(cr);
        label = at;
    }
    if (!node->getName().empty()) {
        cairo_move_to(cr, label.x + 2, label.y + 11);
        cairo_show_text(cr, validUtf8(node->getName()).c_str());
    }
    // Checked after each node because a cairo context in error ignores further drawing, which
    // would cost the children their boxes.
    const std::string error = context.recover();
    if (!error.empty()) log("scene-preview: the box of '%s' left cairo in error (%s)", node->getName().c_str(), error.c_str());
    for (Node* child : node->getChildren()) drawNode(context, imageHeight, child, depth + 1);
}

} // namespace

void drawNodeBoxes(Image& image, Node* root) {
    if (image.empty() || !root) return;
    cairo_surface_t* surface = image.createSurface();
    {
        CairoContext context(surface);
        drawNode(context, image.height(), root, 0);
    }
    cairo_surface_flush(surface);
    image = Image::fromSurface(surface);
    // Released only now, since fromSurface above still reads it.
    cairo_surface_destroy(surface);
}
