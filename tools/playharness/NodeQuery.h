#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

// What the harness asks of the node tree: nodes by name, what is on show,
// and how to name a node in a message.
class NodeQuery {
public:
    // The node and every ancestor are visible and it is part of the running
    // scene.
    static bool isOnShow(const engine::Node* node);
    // Nodes named `name` at any depth below `root` (root included) that are
    // on show, the one drawn last first: the top-most leads.
    static std::vector<engine::Node*> findOnShow(engine::Node* root, const std::string& name);
    // As findOnShow, but a node that is hidden itself while its parent is on
    // show counts too: a hidden sprite often marks where a touch counts (a
    // guide page's hole).
    static std::vector<engine::Node*> findTouchAreas(engine::Node* root, const std::string& name);
    // Whether `node` is `ancestor` or lies below it.
    static bool isInside(const engine::Node* node, const engine::Node* ancestor);
    // The class of a node without its namespace, e.g. "Layout" or "Stage".
    static std::string className(const engine::Node* node);
    // The names on the way from the scene to the node, unnamed ones left
    // out, and the node's class: "LayerExit/ShieldPanel (Layout)".
    static std::string describe(const engine::Node* node);
    // The centre of the node's box in world space (the running scene's,
    // which are design units).
    static engine::Vec2 worldCentre(const engine::Node* node);
};
