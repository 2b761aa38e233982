#pragma once

#include "engine/actions/Action.h"

#include <cstdint>

namespace engine {

// Fades the target's opacity from its value at the start to `opacity`.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);

    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    FadeTo() = default;
    bool initWithDuration(float duration, uint8_t opacity);

    uint8_t m_endOpacity = 255;
    uint8_t m_startOpacity = 255;
};

// Fades to full opacity from wherever the target's opacity stands.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;

private:
    FadeIn() = default;
};

// Fades to full transparency from wherever the target's opacity stands.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;

private:
    FadeOut() = default;
};

} // namespace engine
