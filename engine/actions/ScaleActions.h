#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Scales the target from its scale at the start to (scaleX, scaleY).
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    ScaleTo() = default;
    bool initWithDuration(float duration, float scaleX, float scaleY);

    float m_endScaleX = 1;
    float m_endScaleY = 1;
    float m_startScaleX = 1;
    float m_startScaleY = 1;
};

// Multiplies the target's scale by (factorX, factorY).
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);

    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;

private:
    ScaleBy() = default;

    float m_factorX = 1;
    float m_factorY = 1;
};

} // namespace engine
