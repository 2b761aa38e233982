#pragma once

#include "foundation/BaseUI.h"

#include "engine/nodes/Layer.h"

// The engine's layer with the shared UI helpers: the base of the stages,
// their scene layers and every dialog, page and screen layer.
class BaseLayer : public BaseUI, public engine::Layer {
public:
    static BaseLayer* create();

    // Sets `flag` to `value`; with `restore`, sets it to true again `delay`
    // seconds later through an action on this layer, so a pending restore
    // ends with the layer. `flag` must live as long as the layer (a member).
    void setNodeEnable(bool& flag, bool value, bool restore, float delay);

protected:
    BaseLayer() = default;
};
