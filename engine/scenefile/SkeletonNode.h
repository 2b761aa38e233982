#pragma once

#include "engine/nodes/Node.h"

#include <string>
#include <vector>

namespace engine {

class BoneNode;

// The root of a bone tree loaded from a scene file.
class SkeletonNode : public Node {
public:
    static SkeletonNode* create();

    // Every bone at any depth, depth first in child order.
    std::vector<BoneNode*> getAllSubBones() const;
    // The first bone of that name at any depth, or null.
    BoneNode* getBoneNode(const std::string& name) const;
    // Shows the skin of that name on every bone that has one; returns how
    // many bones changed. Bones without such a skin keep what they show.
    int displaySkin(const std::string& name);

protected:
    SkeletonNode() = default;
};

} // namespace engine
