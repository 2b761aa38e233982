#pragma once

#include "engine/nodes/Node.h"

#include <string>
#include <vector>

namespace engine {

// A bone of a skeleton. It shows one of its skins (usually sprites) and holds
// its sub-bones. Skins and sub-bones are ordinary children, so a depth-first
// search by name reaches both.
class BoneNode : public Node {
public:
    static BoneNode* create();

    // Adds `skin` as a child and to the skin list; `display` shows it and
    // hides the other skins, else it is hidden.
    void addSkin(Node* skin, bool display);
    const RefVector<Node>& getSkins() const { return m_skins; }
    // The first skin with that name, or null.
    Node* getSkin(const std::string& name) const;
    // Shows the first skin named `name` and, with hideOthers, hides the rest.
    // False (nothing changes) when the bone has no skin of that name.
    bool displaySkin(const std::string& name, bool hideOthers = true);
    void displaySkin(Node* skin, bool hideOthers = true);
    // The skins shown at the moment, in skin order.
    std::vector<Node*> getVisibleSkins() const;

    // Bones directly below this one.
    std::vector<BoneNode*> getChildBones() const;
    // Every bone below this one at any depth, depth first in child order.
    std::vector<BoneNode*> getAllSubBones() const;
    // Every bone below `root` at any depth, depth first in child order.
    static std::vector<BoneNode*> findAllBones(const Node* root);

protected:
    BoneNode() = default;

private:
    RefVector<Node> m_skins;
};

} // namespace engine
