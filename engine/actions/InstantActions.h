#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Makes the target visible.
class Show : public ActionInstant {
public:
    static Show* create();
    Show* clone() const override;
    void update(float progress) override;

private:
    Show() = default;
};

// Hides the target.
class Hide : public ActionInstant {
public:
    static Hide* create();
    Hide* clone() const override;
    void update(float progress) override;

private:
    Hide() = default;
};

// Removes the target from its parent; with `cleanup` its actions (this one
// and the rest of a sequence it ends) and scheduled callbacks stop too.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    RemoveSelf* clone() const override;
    void update(float progress) override;

private:
    RemoveSelf() = default;

    bool m_cleanup = true;
};

} // namespace engine
