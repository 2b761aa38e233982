/*
 * Clips children by alpha. Each draw renders the stencil to an off-screen image, turns that into a
 * mask of fully on or fully off pixels, draws the children into a group and paints the group
 * through the mask. The stencil is not a child, so enter, exit and cleanup are passed on to it by
 * hand.
 */
#include "engine/nodes/ClippingNode.h"

#include "engine/render/Renderer.h"

#include <cairo.h>

#include <cstdint>

namespace engine {

ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = new ClippingNode();
    if (node->init()) {
        node->setStencil(stencil);
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool ClippingNode::init() { return Node::init(); }

ClippingNode::~ClippingNode() {
    if (m_stencil) m_stencil->release();
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == m_stencil) return;
    // The old stencil hears its exit before it is replaced. A stencil set while this node is not
    // running is entered later, by onEnter.
    if (m_stencil && isRunning()) m_stencil->onExit();
    assignRetained(m_stencil, stencil);
    if (m_stencil && isRunning()) m_stencil->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (m_stencil) m_stencil->onEnter();
}

void ClippingNode::onExit() {
    if (m_stencil) m_stencil->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (m_stencil) m_stencil->cleanup();
    Node::cleanup();
}

namespace {
// An A8 mask, the size of the target, that is opaque where the stencil's
// alpha passes the threshold (or, inverted, where it does not).
cairo_surface_t* createMask(Node* stencil, const AffineTransform& toWorld, int width, int height, float threshold,
                            bool inverted) {
    cairo_surface_t* drawn = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Without a stencil the image stays transparent, so nothing counts as inside: the children
    // vanish, or show in full when inverted.
    if (stencil) {
        Renderer stencilRenderer(drawn);
        stencilRenderer.visit(stencil, toWorld, 1.0f);
    }
    // Cairo must finish pending drawing before the pixels are read directly, and must be told
    // afterwards that the mask's bytes changed.
    cairo_surface_flush(drawn);
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    cairo_surface_flush(mask);
    const unsigned char* source = cairo_image_surface_get_data(drawn);
    unsigned char* target = cairo_image_surface_get_data(mask);
    int sourceStride = cairo_image_surface_get_stride(drawn);
    int targetStride = cairo_image_surface_get_stride(mask);
    // At 1 and above every touched pixel counts.
    int limit = threshold >= 1 ? 0 : static_cast<int>(threshold * 255);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(source + y * sourceStride);
        unsigned char* out = target + y * targetStride;
        for (int x = 0; x < width; ++x) {
            // ARGB32 keeps alpha in the top byte of a native-endian word. A threshold of 0.5 gives
            // limit 127, so alpha 128 counts and 127 does not.
            bool inside = static_cast<int>(row[x] >> 24) > limit;
            out[x] = inside != inverted ? 255 : 0;
        }
    }
    cairo_surface_mark_dirty(mask);
    cairo_surface_destroy(drawn);
    return mask;
}
} // namespace

void ClippingNode::draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) {
    cairo_t* cr = renderer.cairo();
    cairo_surface_t* target = cairo_get_target(cr);
    int width = cairo_image_surface_get_width(target);
    int height = cairo_image_surface_get_height(target);
    // Cairo reports size 0 for a surface that is not an image, so the children are not drawn
    // there.
    if (width <= 0 || height <= 0) return;

    cairo_surface_t* mask = createMask(m_stencil, toWorld, width, height, m_alphaThreshold, m_inverted);
    cairo_push_group(cr);
    renderer.drawChildren(this, toWorld, opacity);
    cairo_pop_group_to_source(cr);
    cairo_save(cr);
    // The mask matches the target pixel for pixel, so it is applied without the node's transform.
    // The group source stays locked to the transform under which it was set.
    cairo_identity_matrix(cr);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

} // namespace engine
