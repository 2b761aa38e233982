#include "engine/actions/OrbitCamera.h"

#include "engine/base/Geometry.h"
#include "engine/nodes/Node.h"

#include <cmath>

namespace engine {

namespace {
// Below this squeeze the node is edge-on and its own scale cannot be read
// back from what it shows.
constexpr float kEdgeOn = 1e-3f;
} // namespace

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                 float angleX, float deltaAngleX) {
    auto* action = new OrbitCamera();
    action->m_radius = radius;
    action->m_deltaRadius = deltaRadius;
    action->m_angleZ = angleZ;
    action->m_deltaAngleZ = deltaAngleZ;
    action->m_angleX = angleX;
    action->m_deltaAngleX = deltaAngleX;
    return autoreleaseIfInitialised(action, action->initWithDuration(duration));
}

OrbitCamera* OrbitCamera::clone() const {
    return create(m_duration, m_radius, m_deltaRadius, m_angleZ, m_deltaAngleZ, m_angleX, m_deltaAngleX);
}

OrbitCamera::Squeeze OrbitCamera::squeezeAt(float angleZ, float angleX) {
    // Squeezing by cos(z) along the unit lean (cos x, sin x) is the matrix
    // I + (cos z - 1) * lean * lean^T; its diagonal is what a node's x and
    // y scales can show.
    double shrink = std::cos(static_cast<double>(degreesToRadians(angleZ))) - 1;
    double lean = static_cast<double>(degreesToRadians(angleX));
    double leanX = std::cos(lean);
    double leanY = std::sin(lean);
    return Squeeze{static_cast<float>(1 + shrink * leanX * leanX), static_cast<float>(1 + shrink * leanY * leanY)};
}

void OrbitCamera::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    Squeeze start = squeezeAt(m_angleZ, m_angleX);
    // Edge-on, the shown scale says nothing; take the other axis instead.
    m_ownScaleX = std::fabs(start.x) >= kEdgeOn ? target->getScaleX() / start.x : target->getScaleY();
    m_ownScaleY = std::fabs(start.y) >= kEdgeOn ? target->getScaleY() / start.y : target->getScaleX();
}

void OrbitCamera::update(float progress) {
    if (!m_target) return;
    Squeeze now = squeezeAt(m_angleZ + m_deltaAngleZ * progress, m_angleX + m_deltaAngleX * progress);
    m_target->setScale(m_ownScaleX * now.x, m_ownScaleY * now.y);
}

} // namespace engine
