#pragma once

#include <string>

namespace engine {
class Node;
}

// Node lookups of the stage model, done the way every stage expects them.
class NodeSearch {
public:
    // The first node named `name` below `root` (not `root` itself), searched
    // depth first in child order: each child, then its whole subtree. Null
    // when there is none, when `root` is null or when `name` is empty (an
    // empty name would match whichever unnamed node comes first).
    static engine::Node* findChild(engine::Node* root, const std::string& name);

    // Gives the children of `parent` the z-orders 10, 20, 30 ... in their
    // present child order, so code can slot a node between two of them.
    static void reorderChildren(engine::Node* parent);
};
