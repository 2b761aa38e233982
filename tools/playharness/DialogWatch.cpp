/*
 * Compares the nodes that look like dialogs now with those known from the last look, and keeps the
 * difference as the list of open dialogs. poll() drives it: it picks up new message boxes, returns
 * early when nothing changed, and otherwise takes fresh candidates, forgets nodes no longer among
 * them and adds the unknown ones. The other methods work on the list as the last poll left it, so
 * an answer is only as fresh as that call. Nodes are held as plain pointers that the watch does
 * not own.
 */
#include "tools/playharness/DialogWatch.h"

#include "tools/playharness/NodeQuery.h"

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Device.h"

#include <algorithm>
#include <cstdio>
#include <deque>

namespace {

// Nodes that hold a touch or key listener of their own or have one below
// them. Listeners of nodes outside the running scene add only nodes outside
// it too, which the watch never asks about.
std::unordered_set<const engine::Node*> nodesWithListeners()
{
    // The set is filled upwards from each listener's node, so one lookup later tells whether
    // anything in a subtree listens, without searching that subtree.
    std::unordered_set<const engine::Node*> holders;
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (const engine::EventListener* listener : dispatcher->getListeners()) {
        if (listener->getType() != engine::EventListener::Type::TOUCH_ONE_BY_ONE &&
            listener->getType() != engine::EventListener::Type::KEYBOARD)
            continue;
        // The climb ends at the first node already in the set, because an earlier climb has put
        // all its ancestors there too. A listener without a node adds nothing.
        for (const engine::Node* n = listener->getAssociatedNode(); n && holders.insert(n).second; n = n->getParent()) {
        }
    }
    return holders;
}

// The node's own name, else the first name below it, nearest first.
std::string nameOf(const engine::Node* node)
{
    // A queue makes the search go level by level, so a named child wins over a named grandchild
    // even when the grandchild sits under an earlier child.
    std::deque<const engine::Node*> queue{node};
    while (!queue.empty()) {
        const engine::Node* n = queue.front();
        queue.pop_front();
        if (!n->getName().empty())
            return n->getName();
        for (const engine::Node* child : n->getChildren())
            queue.push_back(child);
    }
    return "";
}

std::string describeDialog(const DialogWatch::Dialog& dialog)
{
    char when[32];
    std::snprintf(when, sizeof when, "%.2f", dialog.openedAt);
    return "'" + dialog.name + "' (" + NodeQuery::className(dialog.node) + ", open since " + when + " s)";
}

} // namespace

DialogWatch::DialogWatch() : m_messageBoxesSeen(engine::Device::getMessageBoxes().size()) {}

std::vector<const engine::Node*> DialogWatch::findCandidates(const engine::Scene* scene) const
{
    std::vector<const engine::Node*> found;
    if (scene == nullptr)
        return found;
    // Built once per search, since it walks every listener; the check of each node is then a plain
    // lookup.
    const std::unordered_set<const engine::Node*> holders = nodesWithListeners();
    const auto consider = [&](const engine::Node* node) {
        if (node->getLocalZOrder() >= DIALOG_Z_ORDER && NodeQuery::isOnShow(node) && holders.count(node) &&
            !nameOf(node).empty())
            found.push_back(node);
    };
    // Only two levels below the scene are looked at. A node at z-order 100 that lies deeper is not
    // a candidate itself, though its listeners and name can still make one of the node above it.
    for (const engine::Node* child : scene->getChildren()) {
        consider(child);
        for (const engine::Node* grandchild : child->getChildren())
            consider(grandchild);
    }
    return found;
}

void DialogWatch::poll()
{
    const auto& boxes = engine::Device::getMessageBoxes();
    // Only the first new box is kept, and a recorded fault is not overwritten. With 2 seen and 4
    // in the list, boxes[2] becomes the fault and the count moves on to 4.
    if (boxes.size() > m_messageBoxesSeen && m_messageBoxFault.empty()) {
        const engine::Device::MessageBox& box = boxes[m_messageBoxesSeen];
        m_messageBoxFault = "a message box opened: '" + box.title + "': " + box.text;
    }
    m_messageBoxesSeen = boxes.size();

    engine::Director* director = engine::Director::getInstance();
    const engine::Scene* scene = director->getRunningScene();
    // The dialogs are looked for again only once the tree or the listeners
    // changed.
    const uint64_t treeChanges = engine::Node::getTreeChangeCount();
    const uint64_t listenerChanges = director->getEventDispatcher()->getListenerChangeCount();
    if (m_looked && scene == m_scene && treeChanges == m_treeChanges && listenerChanges == m_listenerChanges)
        return;
    m_looked = true;
    m_treeChanges = treeChanges;
    m_listenerChanges = listenerChanges;
    const std::vector<const engine::Node*> candidates = findCandidates(scene);
    // A new scene starts from nothing: its present candidates become furniture, and the old
    // scene's dialogs go without a comparison, since their pointers mean nothing here.
    if (scene != m_scene) {
        m_scene = scene;
        m_furniture = std::unordered_set<const engine::Node*>(candidates.begin(), candidates.end());
        m_dialogs.clear();
        return;
    }
    // Nodes that left the screen are forgotten before their memory can be
    // reused, since the watch runs after every frame and every input.
    for (auto it = m_furniture.begin(); it != m_furniture.end();)
        it = std::find(candidates.begin(), candidates.end(), *it) == candidates.end() ? m_furniture.erase(it)
                                                                                          : std::next(it);
    m_dialogs.erase(std::remove_if(m_dialogs.begin(), m_dialogs.end(),
                                   [&](const Dialog& d) {
                                       return std::find(candidates.begin(), candidates.end(), d.node) ==
                                              candidates.end();
                                   }),
                    m_dialogs.end());
    // Furniture that was hidden at an earlier look has been forgotten above, so it counts as a
    // dialog when it shows again. New entries go to the end, which keeps the list in the order of
    // discovery.
    for (const engine::Node* node : candidates) {
        const bool known = m_furniture.count(node) ||
                           std::any_of(m_dialogs.begin(), m_dialogs.end(), [&](const Dialog& d) { return d.node == node; });
        if (!known)
            m_dialogs.push_back({node, nameOf(node), director->getElapsedSeconds(), false});
    }
}

void DialogWatch::expectDialogHolding(const engine::Node* node)
{
    // Nested dialogs that both contain the node are both marked. The mark stays with the entry, so
    // a dialog that closes and is found again starts out unexpected.
    for (Dialog& dialog : m_dialogs)
        if (NodeQuery::isInside(node, dialog.node))
            dialog.expected = true;
}

const DialogWatch::Dialog* DialogWatch::findDialogHolding(const engine::Node* node) const
{
    // The pointer handed out points into m_dialogs, so it holds only until the next poll(), which
    // may erase or move entries.
    for (const Dialog& dialog : m_dialogs)
        if (NodeQuery::isInside(node, dialog.node))
            return &dialog;
    return nullptr;
}

std::string DialogWatch::findUnexpectedDialog() const
{
    for (const Dialog& dialog : m_dialogs)
        if (!dialog.expected)
            return "an unexpected dialog opened: " + describeDialog(dialog);
    return "";
}

std::string DialogWatch::describeOpen() const
{
    if (m_dialogs.empty())
        return "no dialog is open";
    std::string text = "dialogs open:";
    for (const Dialog& dialog : m_dialogs)
        text += " " + describeDialog(dialog) + (dialog.expected ? "" : " unexpected");
    return text;
}
