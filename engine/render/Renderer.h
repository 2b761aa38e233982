#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/CairoContext.h"
#include "engine/render/Image.h"

#include <cairo.h>
#include <string>

namespace engine {

class Node;

// Draws node trees with cairo into an image, in software.
//
// One node unit is one pixel; world y grows upwards and image rows go down,
// so the transforms set here flip y. A visit skips invisible nodes and nodes
// whose transform collapses (a scale of 0) with their subtrees; otherwise it
// draws the children with a negative local z-order, then the node itself
// (Node::draw), then the other children. A node whose drawsOwnChildren() is
// true draws them itself from draw(), through drawChildren (clipping).
//
// A node's displayed opacity is its own opacity times its parent's displayed
// opacity when the parent cascades opacity; the colour is
// Node::getDisplayedColor().
//
// A node whose drawing puts cairo's context into its error state does not
// blank the rest of the picture: the error is logged (once per kind in a
// run) and a fresh context draws on. Inside a node that draws its own
// children the context is only replaced once that node is done, as it holds
// the context (its clip or group) meanwhile.
class Renderer {
public:
    // `root` and its visible descendants drawn over `clear`.
    static Image render(Node* root, int width, int height, const Color4B& clear);

    // Draws onto `target`, an ARGB32 image surface the caller keeps.
    explicit Renderer(cairo_surface_t* target);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // For nodes that draw themselves (labels, particles).
    cairo_t* cairo() { return m_context.get(); }
    // Makes cairo draw in the node space that `toWorld` maps to the world;
    // false (and the transform left alone) when it is not invertible.
    bool setTransform(const AffineTransform& toWorld);

    // Draws `node` with its descendants as a child of a parent whose
    // node-to-world transform is `parentToWorld`; the node's opacity is
    // multiplied by `inheritedOpacity` (0..1).
    void visit(Node* node, const AffineTransform& parentToWorld, float inheritedOpacity);
    // Draws the children of `node`, whose node-to-world transform and
    // displayed opacity are `toWorld` and `parentOpacity`, in draw order.
    void drawChildren(Node* node, const AffineTransform& toWorld, float parentOpacity);

    // --- drawing in the node space set by setTransform
    void fillRect(const Rect& rect, const Color3B& color, float opacity);
    // Stretches `sourceRect` of `source` (pixels, origin top-left) over the
    // node rectangle (0, 0, size), optionally mirrored; smooth or nearest
    // sampling.
    void drawImage(cairo_surface_t* source, const Rect& sourceRect, const Size& size, bool flipX, bool flipY,
                   float opacity, bool smooth);
    // What a sprite without its picture shows: a crossed box with `label`
    // (bytes that are not UTF-8 show as U+FFFD).
    void drawPlaceholder(const Size& size, const std::string& label, float opacity);

    // The renderer that Node::visit() draws with: the one of the render
    // texture between its begin and end; null otherwise.
    static Renderer* current();
    static void pushCurrent(Renderer* renderer);
    // Takes `renderer` off the stack, wherever it is.
    static void popCurrent(Renderer* renderer);

private:
    void visitWithTransform(Node* node, const AffineTransform& toWorld, float opacity);
    // Draws the node itself in its own space.
    void drawNode(Node* node, const AffineTransform& toWorld, float opacity);

    CairoContext m_context;
    int m_height = 0;
    // Nodes whose drawing is under way: more than one while a node that
    // draws its own children draws them.
    int m_drawing = 0;
};

} // namespace engine
