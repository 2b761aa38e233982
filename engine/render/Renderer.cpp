/*
 * Walks a node tree and draws it through one cairo context, turning y-up node space into y-down
 * image rows. visit() combines transform and opacity, visitWithTransform() orders a node among its
 * children, and drawNode() wraps each Node::draw() in a cairo save and restore. Nodes call back
 * into fillRect(), drawImage() or drawChildren() from their draw(), so these rely on the transform
 * that drawNode() has set. A separate static stack records which renderer is current.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/nodes/Node.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace engine {

namespace {

// The last entry is the current renderer, so when a nested drawing ends the outer one becomes
// current again.
std::vector<Renderer*>& currentStack() {
    static std::vector<Renderer*> stack;
    return stack;
}

// A matrix that cannot be inverted would put the cairo context into its error state, so it is
// refused beforehand. A scale of 0 on one axis gives a determinant of 0 and fails; 0.001 on both
// gives 1e-6 and passes.
bool isUsable(const AffineTransform& t) {
    float det = t.a * t.d - t.b * t.c;
    return std::isfinite(t.a) && std::isfinite(t.b) && std::isfinite(t.c) && std::isfinite(t.d) &&
           std::isfinite(t.tx) && std::isfinite(t.ty) && std::fabs(det) > 1e-12f;
}

// Each kind of cairo error is logged the first time it happens in a run;
// a node that fails every frame would otherwise flood the log.
void reportCairoError(const std::string& error, const Node* node) {
    static std::set<std::string> reported;
    if (reported.insert(error).second)
        log("Renderer: drawing the node '%s' left cairo in error (%s); a fresh context draws on", node->getName().c_str(),
            error.c_str());
}

void setSourceColor(cairo_t* cr, const Color3B& color, float opacity) {
    cairo_set_source_rgba(cr, color.r / 255.0, color.g / 255.0, color.b / 255.0, opacity);
}

} // namespace

Image Renderer::render(Node* root, int width, int height, const Color4B& clear) {
    if (width <= 0 || height <= 0) return Image();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    {
        // The inner block destroys the renderer, which flushes the surface, before the image is
        // read from it.
        Renderer renderer(surface);
        cairo_t* cr = renderer.cairo();
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgba(cr, clear.r / 255.0, clear.g / 255.0, clear.b / 255.0, clear.a / 255.0);
        cairo_paint(cr);
        // Nodes must blend: left on SOURCE, a translucent node would replace what lies below it.
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        if (root) renderer.visit(root, AffineTransform::IDENTITY, 1.0f);
    }
    Image image = Image::fromSurface(surface);
    cairo_surface_destroy(surface);
    return image;
}

Renderer::Renderer(cairo_surface_t* target) : m_context(target), m_height(cairo_image_surface_get_height(target)) {}

Renderer::~Renderer() { cairo_surface_flush(cairo_get_target(m_context.get())); }

bool Renderer::setTransform(const AffineTransform& toWorld) {
    if (!isUsable(toWorld)) return false;
    // Image x = world x, image y = height - world y.
    cairo_matrix_t matrix;
    // With height 100 and an identity transform, the world point (10, 30) lands at image (10, 70).
    cairo_matrix_init(&matrix, toWorld.a, -toWorld.b, toWorld.c, -toWorld.d, toWorld.tx, m_height - toWorld.ty);
    cairo_set_matrix(m_context.get(), &matrix);
    return true;
}

void Renderer::visit(Node* node, const AffineTransform& parentToWorld, float inheritedOpacity) {
    if (!node || !node->isVisible()) return;
    // An inherited opacity of 0.5 and an own opacity of 128 give 0.5 * 128 / 255, about 0.25.
    visitWithTransform(node, parentToWorld.concat(node->getNodeToParentTransform()),
                       inheritedOpacity * node->getOpacity() / 255.0f);
}

void Renderer::visitWithTransform(Node* node, const AffineTransform& toWorld, float opacity) {
    // Returning here drops the whole subtree, since the children's transforms build on this one.
    if (!isUsable(toWorld)) return;
    if (node->drawsOwnChildren()) {
        drawNode(node, toWorld, opacity);
        return;
    }
    // Under a parent displayed at 0.5, a fully opaque child shows at 0.5 when the parent cascades
    // and at 1 when it does not.
    float childOpacity = node->isCascadeOpacityEnabled() ? opacity : 1.0f;
    // A copy: a draw may not change the tree, but keep the walk safe if it does.
    RefVector<Node> children = node->getChildren();
    size_t i = 0;
    // Stops at the first child whose z-order is not negative, and the loop after drawNode() goes
    // on from the same index. The list must therefore already be sorted by z-order.
    for (; i < children.size() && children.at(i)->getLocalZOrder() < 0; ++i) visit(children.at(i), toWorld, childOpacity);
    drawNode(node, toWorld, opacity);
    for (; i < children.size(); ++i) visit(children.at(i), toWorld, childOpacity);
}

// The save and restore keep a node's transform, clip and colour from leaking into the next one.
void Renderer::drawNode(Node* node, const AffineTransform& toWorld, float opacity) {
    cairo_save(m_context.get());
    ++m_drawing;
    setTransform(toWorld);
    node->draw(*this, toWorld, opacity);
    --m_drawing;
    cairo_restore(m_context.get());
    // A nested node ends here while an outer draw() still uses the context. A clipping node counts
    // 1 and its child 2; the child leaves 1 behind and returns, and the outer node does the
    // recovery at 0.
    if (m_drawing > 0) return;
    const std::string error = m_context.recover();
    if (!error.empty()) reportCairoError(error, node);
}

void Renderer::drawChildren(Node* node, const AffineTransform& toWorld, float parentOpacity) {
    if (!node) return;
    float childOpacity = node->isCascadeOpacityEnabled() ? parentOpacity : 1.0f;
    RefVector<Node> children = node->getChildren();
    // Visits the children in list order without drawing the node itself, which is already inside
    // its own draw().
    for (Node* child : children) visit(child, toWorld, childOpacity);
}

void Renderer::fillRect(const Rect& rect, const Color3B& color, float opacity) {
    if (rect.size.width <= 0 || rect.size.height <= 0 || opacity <= 0) return;
    cairo_t* cr = m_context.get();
    setSourceColor(cr, color, opacity);
    cairo_rectangle(cr, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    cairo_fill(cr);
}

void Renderer::drawImage(cairo_surface_t* source, const Rect& sourceRect, const Size& size, bool flipX, bool flipY,
                         float opacity, bool smooth) {
    int x = static_cast<int>(std::lround(sourceRect.origin.x)), y = static_cast<int>(std::lround(sourceRect.origin.y));
    int w = static_cast<int>(std::lround(sourceRect.size.width)), h = static_cast<int>(std::lround(sourceRect.size.height));
    // Also keeps the scale below from dividing by a zero w or h.
    if (!source || w <= 0 || h <= 0 || size.width <= 0 || size.height <= 0 || opacity <= 0) return;

    cairo_t* cr = m_context.get();
    cairo_save(cr);
    // From node units (y up) to the source rectangle's pixels (y down).
    cairo_translate(cr, flipX ? size.width : 0, flipY ? 0 : size.height);
    // A 200 x 100 pixel source over a 100 x 50 size scales by 0.5 and -0.5: pixel (0, 0) lands at
    // node (0, 50), the top left. With flipX the origin moves to x = 100 and x runs leftwards.
    cairo_scale(cr, (flipX ? -1.0 : 1.0) * size.width / w, (flipY ? 1.0 : -1.0) * size.height / h);
    // A sub-surface: sampling at the border never reaches the neighbouring
    // frame of an atlas. Nothing lies outside it, so a paint covers just the
    // picture, with no clip mask to build.
    cairo_surface_t* region = cairo_surface_create_for_rectangle(source, x, y, w, h);
    cairo_set_source_surface(cr, region, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    cairo_paint_with_alpha(cr, std::min(opacity, 1.0f));
    cairo_restore(cr);
    // The source pattern took its own reference, so this gives up just the one from creation.
    cairo_surface_destroy(region);
}

void Renderer::drawPlaceholder(const Size& size, const std::string& label, float opacity) {
    if (size.width <= 0 || size.height <= 0 || opacity <= 0) return;
    const Color3B magenta(255, 0, 255);
    cairo_t* cr = m_context.get();
    cairo_save(cr);
    fillRect(Rect(0, 0, size.width, size.height), magenta, 0.3f * opacity);
    // fillRect() left its fainter colour as the source, so the outline sets its own.
    setSourceColor(cr, magenta, opacity);
    cairo_set_line_width(cr, 2);
    // Inset by 1, half the line width, so the stroke stays inside the box.
    cairo_rectangle(cr, 1, 1, size.width - 2, size.height - 2);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, size.width, size.height);
    cairo_move_to(cr, 0, size.height);
    cairo_line_to(cr, size.width, 0);
    cairo_stroke(cr);

    // The label upright (text draws with y down), shrunk to fit the width.
    cairo_translate(cr, 0, size.height);
    cairo_scale(cr, 1, -1);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    // A height of 50 gives a size of 10; 20 would give 4 and is raised to 6, 200 would give 40 and
    // is cut to 18.
    double fontSize = std::clamp(size.height / 5.0, 6.0, 18.0);
    cairo_set_font_size(cr, fontSize);
    cairo_text_extents_t extents;
    const std::string text = validUtf8(label);
    cairo_text_extents(cr, text.c_str(), &extents);
    if (extents.width > size.width - 4 && extents.width > 0) {
        // Text 200 wide in a box 104 wide has 100 to fit in, so the font size is halved and the
        // text measured again for centring.
        fontSize *= (size.width - 4) / extents.width;
        cairo_set_font_size(cr, fontSize);
        cairo_text_extents(cr, text.c_str(), &extents);
    }
    // The bearings are the offset from the text origin to its inked box; taking them off centres
    // the ink, not the origin.
    cairo_move_to(cr, (size.width - extents.width) / 2 - extents.x_bearing,
                  (size.height - extents.height) / 2 - extents.y_bearing);
    cairo_set_source_rgba(cr, 0, 0, 0, opacity);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

Renderer* Renderer::current() { return currentStack().empty() ? nullptr : currentStack().back(); }

void Renderer::pushCurrent(Renderer* renderer) { currentStack().push_back(renderer); }

void Renderer::popCurrent(Renderer* renderer) {
    std::vector<Renderer*>& stack = currentStack();
    // Removing by value lets drawings end out of order; a renderer that is not on the stack
    // changes nothing.
    stack.erase(std::remove(stack.begin(), stack.end(), renderer), stack.end());
}

} // namespace engine
