#include "engine/render/Renderer.h"

#include "engine/nodes/Node.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

std::vector<Renderer*>& currentStack() {
    static std::vector<Renderer*> stack;
    return stack;
}

bool isUsable(const AffineTransform& t) {
    float det = t.a * t.d - t.b * t.c;
    return std::isfinite(t.a) && std::isfinite(t.b) && std::isfinite(t.c) && std::isfinite(t.d) &&
           std::isfinite(t.tx) && std::isfinite(t.ty) && std::fabs(det) > 1e-12f;
}

void setSourceColor(cairo_t* cr, const Color3B& color, float opacity) {
    cairo_set_source_rgba(cr, color.r / 255.0, color.g / 255.0, color.b / 255.0, opacity);
}

} // namespace

Image Renderer::render(Node* root, int width, int height, const Color4B& clear) {
    if (width <= 0 || height <= 0) return Image();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    {
        Renderer renderer(surface);
        cairo_set_operator(renderer.m_cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgba(renderer.m_cr, clear.r / 255.0, clear.g / 255.0, clear.b / 255.0, clear.a / 255.0);
        cairo_paint(renderer.m_cr);
        cairo_set_operator(renderer.m_cr, CAIRO_OPERATOR_OVER);
        if (root) renderer.visit(root, AffineTransform::IDENTITY, 1.0f);
    }
    Image image = Image::fromSurface(surface);
    cairo_surface_destroy(surface);
    return image;
}

Renderer::Renderer(cairo_surface_t* target)
    : m_cr(cairo_create(target)), m_height(cairo_image_surface_get_height(target)) {}

Renderer::~Renderer() {
    cairo_surface_flush(cairo_get_target(m_cr));
    cairo_destroy(m_cr);
}

bool Renderer::setTransform(const AffineTransform& toWorld) {
    if (!isUsable(toWorld)) return false;
    // Image x = world x, image y = height - world y.
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, toWorld.a, -toWorld.b, toWorld.c, -toWorld.d, toWorld.tx, m_height - toWorld.ty);
    cairo_set_matrix(m_cr, &matrix);
    return true;
}

void Renderer::visit(Node* node, const AffineTransform& parentToWorld, float inheritedOpacity) {
    if (!node || !node->isVisible()) return;
    visitWithTransform(node, parentToWorld.concat(node->getNodeToParentTransform()),
                       inheritedOpacity * node->getOpacity() / 255.0f);
}

void Renderer::visitWithTransform(Node* node, const AffineTransform& toWorld, float opacity) {
    if (!isUsable(toWorld)) return;
    if (node->drawsOwnChildren()) {
        cairo_save(m_cr);
        setTransform(toWorld);
        node->draw(*this, toWorld, opacity);
        cairo_restore(m_cr);
        return;
    }
    float childOpacity = node->isCascadeOpacityEnabled() ? opacity : 1.0f;
    // A copy: a draw may not change the tree, but keep the walk safe if it does.
    RefVector<Node> children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children.at(i)->getLocalZOrder() < 0; ++i) visit(children.at(i), toWorld, childOpacity);
    cairo_save(m_cr);
    setTransform(toWorld);
    node->draw(*this, toWorld, opacity);
    cairo_restore(m_cr);
    for (; i < children.size(); ++i) visit(children.at(i), toWorld, childOpacity);
}

void Renderer::drawChildren(Node* node, const AffineTransform& toWorld, float parentOpacity) {
    if (!node) return;
    float childOpacity = node->isCascadeOpacityEnabled() ? parentOpacity : 1.0f;
    RefVector<Node> children = node->getChildren();
    for (Node* child : children) visit(child, toWorld, childOpacity);
}

void Renderer::fillRect(const Rect& rect, const Color3B& color, float opacity) {
    if (rect.size.width <= 0 || rect.size.height <= 0 || opacity <= 0) return;
    setSourceColor(m_cr, color, opacity);
    cairo_rectangle(m_cr, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    cairo_fill(m_cr);
}

void Renderer::drawImage(cairo_surface_t* source, const Rect& sourceRect, const Size& size, bool flipX, bool flipY,
                         float opacity, bool smooth) {
    int x = static_cast<int>(std::lround(sourceRect.origin.x)), y = static_cast<int>(std::lround(sourceRect.origin.y));
    int w = static_cast<int>(std::lround(sourceRect.size.width)), h = static_cast<int>(std::lround(sourceRect.size.height));
    if (!source || w <= 0 || h <= 0 || size.width <= 0 || size.height <= 0 || opacity <= 0) return;

    cairo_save(m_cr);
    // From node units (y up) to the source rectangle's pixels (y down).
    cairo_translate(m_cr, flipX ? size.width : 0, flipY ? 0 : size.height);
    cairo_scale(m_cr, (flipX ? -1.0 : 1.0) * size.width / w, (flipY ? 1.0 : -1.0) * size.height / h);
    // A sub-surface: sampling at the border never reaches the neighbouring
    // frame of an atlas. Nothing lies outside it, so a paint covers just the
    // picture, with no clip mask to build.
    cairo_surface_t* region = cairo_surface_create_for_rectangle(source, x, y, w, h);
    cairo_set_source_surface(m_cr, region, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(m_cr), smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    cairo_paint_with_alpha(m_cr, std::min(opacity, 1.0f));
    cairo_restore(m_cr);
    cairo_surface_destroy(region);
}

void Renderer::drawPlaceholder(const Size& size, const std::string& label, float opacity) {
    if (size.width <= 0 || size.height <= 0 || opacity <= 0) return;
    const Color3B magenta(255, 0, 255);
    cairo_save(m_cr);
    fillRect(Rect(0, 0, size.width, size.height), magenta, 0.3f * opacity);
    setSourceColor(m_cr, magenta, opacity);
    cairo_set_line_width(m_cr, 2);
    cairo_rectangle(m_cr, 1, 1, size.width - 2, size.height - 2);
    cairo_move_to(m_cr, 0, 0);
    cairo_line_to(m_cr, size.width, size.height);
    cairo_move_to(m_cr, 0, size.height);
    cairo_line_to(m_cr, size.width, 0);
    cairo_stroke(m_cr);

    // The label upright (text draws with y down), shrunk to fit the width.
    cairo_translate(m_cr, 0, size.height);
    cairo_scale(m_cr, 1, -1);
    cairo_select_font_face(m_cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    double fontSize = std::clamp(size.height / 5.0, 6.0, 18.0);
    cairo_set_font_size(m_cr, fontSize);
    cairo_text_extents_t extents;
    cairo_text_extents(m_cr, label.c_str(), &extents);
    if (extents.width > size.width - 4 && extents.width > 0) {
        fontSize *= (size.width - 4) / extents.width;
        cairo_set_font_size(m_cr, fontSize);
        cairo_text_extents(m_cr, label.c_str(), &extents);
    }
    cairo_move_to(m_cr, (size.width - extents.width) / 2 - extents.x_bearing,
                  (size.height - extents.height) / 2 - extents.y_bearing);
    cairo_set_source_rgba(m_cr, 0, 0, 0, opacity);
    cairo_show_text(m_cr, label.c_str());
    cairo_restore(m_cr);
}

Renderer* Renderer::current() { return currentStack().empty() ? nullptr : currentStack().back(); }

void Renderer::pushCurrent(Renderer* renderer) { currentStack().push_back(renderer); }

void Renderer::popCurrent(Renderer* renderer) {
    std::vector<Renderer*>& stack = currentStack();
    stack.erase(std::remove(stack.begin(), stack.end(), renderer), stack.end());
}

} // namespace engine
