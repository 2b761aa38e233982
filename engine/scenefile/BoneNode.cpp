/*
 * Keeps a list of skins beside the ordinary child list and switches between them through their
 * visible flags. The search functions walk the child tree and pick out bones by dynamic_cast, so
 * they do not depend on the skin list.
 */
#include "engine/scenefile/BoneNode.h"

namespace engine {

namespace {
void collectBones(const Node* node, std::vector<BoneNode*>& out) {
    for (Node* child : node->getChildren()) {
        // A bone is added before its own subtree, and the search also goes through nodes that are
        // not bones: a bone under a sprite is still found.
        if (auto* bone = dynamic_cast<BoneNode*>(child)) out.push_back(bone);
        collectBones(child, out);
    }
}
} // namespace

BoneNode* BoneNode::create() {
    auto* bone = new BoneNode();
    if (bone->init()) {
        bone->autorelease();
        return bone;
    }
    delete bone;
    return nullptr;
}

void BoneNode::addSkin(Node* skin, bool display) {
    if (!skin) return;
    m_skins.pushBack(skin);
    // A skin that already has a parent stays there and is only listed.
    if (!skin->getParent()) addChild(skin);
    if (display)
        displaySkin(skin, true);
    else
        skin->setVisible(false);
}

Node* BoneNode::getSkin(const std::string& name) const {
    for (Node* skin : m_skins)
        if (skin->getName() == name) return skin;
    return nullptr;
}

bool BoneNode::displaySkin(const std::string& name, bool hideOthers) {
    Node* skin = getSkin(name);
    if (!skin) return false;
    // Continues by pointer, so a second skin with the same name counts as one of the others and is
    // hidden.
    displaySkin(skin, hideOthers);
    return true;
}

// A node outside the skin list is not shown, yet with hideOthers every listed skin is hidden.
void BoneNode::displaySkin(Node* skin, bool hideOthers) {
    for (Node* each : m_skins) {
        if (each == skin)
            each->setVisible(true);
        else if (hideOthers)
            each->setVisible(false);
    }
}

std::vector<Node*> BoneNode::getVisibleSkins() const {
    std::vector<Node*> shown;
    for (Node* skin : m_skins)
        if (skin->isVisible()) shown.push_back(skin);
    return shown;
}

std::vector<BoneNode*> BoneNode::getChildBones() const {
    std::vector<BoneNode*> bones;
    for (Node* child : getChildren())
        if (auto* bone = dynamic_cast<BoneNode*>(child)) bones.push_back(bone);
    return bones;
}

std::vector<BoneNode*> BoneNode::getAllSubBones() const { return findAllBones(this); }

std::vector<BoneNode*> BoneNode::findAllBones(const Node* root) {
    std::vector<BoneNode*> bones;
    // The root itself is not included, and a null root gives an empty list.
    if (root) collectBones(root, bones);
    return bones;
}

} // namespace engine
