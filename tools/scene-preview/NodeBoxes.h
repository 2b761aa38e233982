#pragma once

#include "engine/render/Image.h"

namespace engine {
class Node;
}

// Draws over a rendered picture the outline of every visible node of a tree
// (its content rectangle after scale and rotation), with the node's name at
// its top-left corner; a node without size gets a cross at its position.
void drawNodeBoxes(engine::Image& image, engine::Node* root);
