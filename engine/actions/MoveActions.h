#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

// Moves the target by `delta` over the duration. Moves stack: whatever else
// shifts the node while the move runs (another move, per-frame code) is kept,
// and the move adds its own share on top.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);

    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    MoveBy() = default;
    bool initWithDuration(float duration, const Vec2& delta);

    Vec2 m_delta;
    Vec2 m_startPosition;
    Vec2 m_previousPosition;
};

// Moves the target to `position`; the distance is taken when it starts.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);

    MoveTo* clone() const override;
    // A move to a place has no opposite.
    MoveTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    MoveTo() = default;

    Vec2 m_endPosition;
};

} // namespace engine
