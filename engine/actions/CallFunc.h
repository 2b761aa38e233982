#pragma once

#include "engine/actions/Action.h"

#include <functional>

namespace engine {

// Calls a function when it runs: at once when run on a node (on the next
// frame), or at its point in time inside a sequence. Stopping the action
// before then (removing its node with cleanup) means it is never called.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    CallFunc* clone() const override;
    void update(float progress) override;

private:
    CallFunc() = default;

    std::function<void()> m_function;
};

// The same, handing the function the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);
    CallFuncN* clone() const override;
    void update(float progress) override;

private:
    CallFuncN() = default;

    std::function<void(Node*)> m_function;
};

} // namespace engine
