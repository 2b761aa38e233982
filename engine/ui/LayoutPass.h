#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

namespace engine::ui {

// Sizes and places a loaded node tree: every descendant whose PercentLayout
// is active takes its percent size and then its percent position from its
// parent's content size, parents before children, so nested percents follow
// the sizes just given. The root itself is left as it is, except for the
// size the sized variants give it.
class LayoutPass {
public:
    static void apply(Node* root);
    // Gives the root `size` first.
    static void applyWithSize(Node* root, const Size& size);
    // Gives the root the director's visible size first.
    static void applyToVisibleSize(Node* root);
};

} // namespace engine::ui
