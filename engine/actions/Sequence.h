#pragma once

#include "engine/actions/Action.h"

#include <cstddef>
#include <vector>

namespace engine {

// Runs its steps one after the other; it lasts as long as they do together.
// Time left over when a step ends goes to the next step in the same frame,
// so two 0.5 s moves end on the 60th frame, and an instant step runs in the
// frame that reaches its point in time. The steps are copies: the actions
// given stay free for other use, and one action may be given twice.
class Sequence : public ActionInterval {
public:
    template <typename... Steps>
    static Sequence* create(Steps... steps) {
        return create(std::vector<FiniteTimeAction*>{steps...});
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& steps);

    Sequence* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;

private:
    Sequence() = default;
    ~Sequence() override;
    bool initWithSteps(const std::vector<FiniteTimeAction*>& steps);

    struct Step {
        FiniteTimeAction* action;  // retained
        double start;              // seconds from the start of the sequence
    };

    std::vector<Step> m_steps;
    size_t m_current = 0;
    bool m_currentStarted = false;
};

} // namespace engine
