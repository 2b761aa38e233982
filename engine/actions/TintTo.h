#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Color.h"

namespace engine {

// Shifts the target's colour from its colour at the start to `color`.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    static TintTo* create(float duration, const Color3B& color);

    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    TintTo() = default;
    bool initWithDuration(float duration, const Color3B& color);

    Color3B m_endColor;
    Color3B m_startColor;
};

} // namespace engine
