#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Runs a copy of an interval action with its progress reshaped by an easing
// curve. Curves that overshoot (the back eases) hand the inner action
// progress below 0 or above 1, which moves and scales carry past their ends.
class ActionEase : public ActionInterval {
public:
    ActionInterval* getInnerAction() const { return m_inner; }
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;

protected:
    ActionEase() = default;
    ~ActionEase() override;
    bool initWithAction(ActionInterval* action);
    // The curve: 0 maps to 0 and 1 to 1.
    virtual float ease(float progress) const = 0;

    ActionInterval* m_inner = nullptr;
};

// Starts slowly: progress^rate.
class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* clone() const override;

protected:
    float ease(float progress) const override;

private:
    EaseIn() = default;
    bool initWithAction(ActionInterval* action, float rate);

    float m_rate = 1;
};

// Ends slowly: progress^(1/rate).
class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;

protected:
    float ease(float progress) const override;

private:
    EaseOut() = default;
    bool initWithAction(ActionInterval* action, float rate);

    float m_rate = 1;
};

// Backs off a little before it sets out.
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
    EaseBackIn* clone() const override;

protected:
    float ease(float progress) const override;

private:
    EaseBackIn() = default;
};

// Overshoots its end a little and settles back.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    EaseBackOut* clone() const override;

protected:
    float ease(float progress) const override;

private:
    EaseBackOut() = default;
};

// Starts slowly: progress^3.
class EaseCubicActionIn : public ActionEase {
public:
    static EaseCubicActionIn* create(ActionInterval* action);
    EaseCubicActionIn* clone() const override;

protected:
    float ease(float progress) const override;

private:
    EaseCubicActionIn() = default;
};

// Ends slowly: 1 - (1 - progress)^3.
class EaseCubicActionOut : public ActionEase {
public:
    static EaseCubicActionOut* create(ActionInterval* action);
    EaseCubicActionOut* clone() const override;

protected:
    float ease(float progress) const override;

private:
    EaseCubicActionOut() = default;
};

} // namespace engine
