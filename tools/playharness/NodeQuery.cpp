/*
 * Answers questions about the node tree by walking it afresh each time, with no state kept between
 * calls. Searches go down from a root in draw order and are then reversed, while visibility,
 * containment and paths are worked out by climbing the parents. The results are plain pointers
 * into the live tree.
 */
#include "tools/playharness/NodeQuery.h"

#include "engine/base/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {

// Children with a negative z-order, the node, then the other children: the
// order the renderer draws in, which is also the reverse of touch order.
// With `hiddenToo`, a hidden node of that name is taken (its subtree is not).
void collectInDrawOrder(engine::Node* node, const std::string& name, bool hiddenToo,
                        std::vector<engine::Node*>& found)
{
    // A hidden node ends the descent, so whatever lies below it is not found even if its own flag
    // says visible.
    if (!node->isVisible()) {
        if (hiddenToo && node->getName() == name)
            found.push_back(node);
        return;
    }
    const auto& children = node->getChildren();
    // The index is shared by both loops: the first stops at the first child that is not negative,
    // the second goes on from there. This relies on the children being sorted by z-order: with -1,
    // 0 and 5, the node comes between -1 and 0.
    size_t i = 0;
    for (; i < children.size() && children.at(i)->getLocalZOrder() < 0; ++i)
        collectInDrawOrder(children.at(i), name, hiddenToo, found);
    if (node->getName() == name)
        found.push_back(node);
    for (; i < children.size(); ++i)
        collectInDrawOrder(children.at(i), name, hiddenToo, found);
}

std::vector<engine::Node*> collectTopMostFirst(engine::Node* root, const std::string& name, bool hiddenToo)
{
    std::vector<engine::Node*> found;
    // The descent checks only flags from the root downwards, so hidden ancestors and a root
    // outside the running scene are ruled out here.
    if (root == nullptr || !NodeQuery::isOnShow(root))
        return found;
    collectInDrawOrder(root, name, hiddenToo, found);
    return std::vector<engine::Node*>(found.rbegin(), found.rend());
}

} // namespace

bool NodeQuery::isOnShow(const engine::Node* node)
{
    const engine::Node* top = nullptr;
    for (const engine::Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible())
            return false;
        top = n;
    }
    // The null check matters when no scene is running: a null node would otherwise match the null
    // scene and count as on show.
    return top != nullptr && top == engine::Director::getInstance()->getRunningScene();
}

std::vector<engine::Node*> NodeQuery::findOnShow(engine::Node* root, const std::string& name)
{
    return collectTopMostFirst(root, name, false);
}

std::vector<engine::Node*> NodeQuery::findTouchAreas(engine::Node* root, const std::string& name)
{
    return collectTopMostFirst(root, name, true);
}

bool NodeQuery::isInside(const engine::Node* node, const engine::Node* ancestor)
{
    for (const engine::Node* n = node; n; n = n->getParent())
        if (n == ancestor)
            return true;
    return false;
}

std::string NodeQuery::className(const engine::Node* node)
{
    if (node == nullptr)
        return "none";
    const char* mangled = typeid(*node).name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free as the deleter. If it fails, the
    // mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    const size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

std::string NodeQuery::describe(const engine::Node* node)
{
    if (node == nullptr)
        return "nothing";
    std::string path;
    for (const engine::Node* n = node; n; n = n->getParent()) {
        if (n->getName().empty())
            continue;
        path = path.empty() ? n->getName() : n->getName() + "/" + path;
    }
    if (path.empty())
        path = "an unnamed node";
    return path + " (" + className(node) + ")";
}

engine::Vec2 NodeQuery::worldCentre(const engine::Node* node)
{
    // The box is in the parent's coordinates, so the parent converts the centre. An origin of (10,
    // 20) and a size of 100 by 40 give (60, 40) before the conversion.
    const engine::Rect box = node->getBoundingBox();
    const engine::Vec2 centre(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
    return node->getParent() ? node->getParent()->convertToWorldSpace(centre) : centre;
}
