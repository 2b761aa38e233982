#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Blinks the target `times` times over the duration: each blink is hidden for
// its first half and shown for its second. When the action ends or is stopped
// the target gets back the visibility it had at the start.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times);

    Blink* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;

private:
    Blink() = default;
    bool initWithDuration(float duration, int times);

    int m_times = 1;
    bool m_originalVisible = true;
};

} // namespace engine
