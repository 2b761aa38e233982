#pragma once

#include "engine/nodes/Node.h"

namespace engine {

// A full-window container; its position is its bottom-left corner.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    Layer() = default;
};

} // namespace engine
