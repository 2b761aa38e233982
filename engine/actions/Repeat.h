#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Runs a copy of an action `times` times in a row, restarting it from the
// target's state at the end of each round (a repeated move-by goes on from
// where the last round ended). Left-over time carries into the next round.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);

    Repeat* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;

private:
    Repeat() = default;
    ~Repeat() override;
    bool initWithAction(FiniteTimeAction* action, unsigned times);
    // Ends the running round; false when a callback stopped the repeat.
    bool finishRound();

    FiniteTimeAction* m_inner = nullptr;
    unsigned m_times = 0;
    unsigned m_completed = 0;
    bool m_innerRunning = false;
};

// Runs a copy of an interval action over and over until it is stopped. A
// round that ends part way through a frame hands the rest of the frame to
// the next round; an action without duration runs once a frame.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);

    RepeatForever* clone() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    ActionInterval* getInnerAction() const { return m_inner; }

private:
    RepeatForever() = default;
    ~RepeatForever() override;
    bool initWithAction(ActionInterval* action);

    ActionInterval* m_inner = nullptr;
};

} // namespace engine
