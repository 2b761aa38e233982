#pragma once

#include "engine/nodes/Node.h"

namespace engine {

// The root of what the director shows; as large as the window.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene() = default;
};

} // namespace engine
