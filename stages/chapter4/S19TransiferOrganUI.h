#pragma once

#include "foundation/BaseLayer.h"

class Stage19;

// Stage 19's dialog of the transfer organ's control panel. Not built yet: its init declines, so
// the stage opens nothing.
class S19TransiferOrganUI : public BaseLayer {
public:
    S19TransiferOrganUI() = default;

    using BaseLayer::init;
    virtual bool init(Stage19* stage);};
