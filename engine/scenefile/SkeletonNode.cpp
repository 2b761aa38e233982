/*
 * Creates skeleton nodes and finds or re-skins their bones. Each query walks the tree anew through
 * BoneNode::findAllBones and no list is kept, so bones added or removed later need no bookkeeping
 * here.
 */
#include "engine/scenefile/SkeletonNode.h"

#include "engine/scenefile/BoneNode.h"

namespace engine {

SkeletonNode* SkeletonNode::create() {
    auto* skeleton = new SkeletonNode();
    if (skeleton->init()) {
        skeleton->autorelease();
        return skeleton;
    }
    delete skeleton;
    return nullptr;
}

std::vector<BoneNode*> SkeletonNode::getAllSubBones() const { return BoneNode::findAllBones(this); }

BoneNode* SkeletonNode::getBoneNode(const std::string& name) const {
    for (BoneNode* bone : getAllSubBones())
        if (bone->getName() == name) return bone;
    return nullptr;
}

// Zero means that no bone changed.
int SkeletonNode::displaySkin(const std::string& name) {
    int changed = 0;
    for (BoneNode* bone : getAllSubBones())
        if (bone->displaySkin(name)) ++changed;
    return changed;
}

} // namespace engine
