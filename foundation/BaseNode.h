#pragma once

#include "foundation/BaseUI.h"

#include "engine/nodes/Node.h"

// The engine's node with the shared UI helpers (the hero derives from it).
class BaseNode : public BaseUI, public engine::Node {
public:
    static BaseNode* create();

protected:
    BaseNode() = default;
};
