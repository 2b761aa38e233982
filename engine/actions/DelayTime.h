#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Does nothing for its duration: a pause between the steps of a sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);

    DelayTime* clone() const override;

private:
    DelayTime() = default;
};

} // namespace engine
