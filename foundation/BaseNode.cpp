/*
 * Creates an autoreleased node, or returns null when init fails.
 */
#include "foundation/BaseNode.h"

BaseNode* BaseNode::create()
{
    auto* node = new BaseNode();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}
