/*
 * Searches a node tree by name and spaces out the z-orders of one parent's direct children.
 */
#include "stage/NodeSearch.h"

#include "engine/nodes/Node.h"

#include <vector>

engine::Node* NodeSearch::findChild(engine::Node* root, const std::string& name)
{
    if (!root || name.empty())
        return nullptr;
    for (engine::Node* child : root->getChildren()) {
        if (child->getName() == name)
            return child;
        // A match deep below one child wins over a direct child that comes later in the list.
        if (engine::Node* found = findChild(child, name))
            return found;
    }
    return nullptr;
}

void NodeSearch::reorderChildren(engine::Node* parent)
{
    if (!parent)
        return;
    // A copy: every reorder sorts the parent's list again.
    const std::vector<engine::Node*> children = parent->getChildren().items();
    int z = 10;
    for (engine::Node* child : children) {
        parent->reorderChild(child, z);
        z += 10;
    }
}
