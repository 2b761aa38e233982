#pragma once

#include "engine/actions/Action.h"
#include "engine/base/RefVector.h"

#include <vector>

namespace engine {

// Runs its steps at the same time; it lasts as long as the longest. A shorter
// step ends (and stops) at its own end. The steps are copies, as in Sequence.
class Spawn : public ActionInterval {
public:
    template <typename... Steps>
    static Spawn* create(Steps... steps) {
        return create(std::vector<FiniteTimeAction*>{steps...});
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& steps);

    Spawn* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;

private:
    Spawn() = default;
    bool initWithSteps(const std::vector<FiniteTimeAction*>& steps);

    RefVector<FiniteTimeAction> m_steps;
    std::vector<bool> m_running;
};

} // namespace engine
