/*
 * Simulates an emitter and paints its particles with cairo. The settings are copied and bounded
 * once in initWithConfig; onEnter then schedules update, which emits, checks the duration, moves
 * the particles and drops the dead ones, in that order. A particle keeps its emission point and
 * the distance travelled since apart, and positionInNodeSpace joins them when positions are asked
 * for or painted. Stopping ends emission only, so update goes on until the last particle is gone.
 */
#include "engine/nodes/ParticleSystem.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"

#include <cairo.h>

#include <algorithm>

namespace engine {

namespace {
// Uniform in [-1, 1].
float randomMinus1To1() { return static_cast<float>(Random::arc4random() / 4294967295.0 * 2.0 - 1.0); }

// The variance is a half-width: value 10 with variance 3 gives 7 to 13.
float vary(float value, float variance) { return value + variance * randomMinus1To1(); }

float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

Color4F varyColor(const Color4F& value, const Color4F& variance) {
    return Color4F(clamp01(vary(value.r, variance.r)), clamp01(vary(value.g, variance.g)),
                   clamp01(vary(value.b, variance.b)), clamp01(vary(value.a, variance.a)));
}
} // namespace

ParticleSystem* ParticleSystem::create(const std::string& file) {
    std::string json = FileUtils::getInstance()->getStringFromFile(file);
    // A file that exists but holds no text ends here too, since the result is judged by its
    // content alone.
    if (json.empty()) {
        log("ParticleSystem: cannot read particle file '%s'", file.c_str());
        return nullptr;
    }
    ParticleConfig config;
    std::string error;
    if (!ParticleConfig::parse(json, file, config, error)) {
        log("ParticleSystem: particle file '%s' is damaged: %s", file.c_str(), error.c_str());
        return nullptr;
    }
    return createWithConfig(config);
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config) {
    auto* system = new ParticleSystem();
    if (system->initWithConfig(config)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config) {
    if (!Node::init()) return false;
    m_config = config;
    m_config.life = std::max(0.0f, m_config.life);
    m_config.totalParticles = std::clamp(m_config.totalParticles, 0, ParticleConfig::MAX_PARTICLES);
    // A negative rate asks for one that keeps the system about full: 100 particles living 2
    // seconds give 50 per second. It needs the clamped life and total from above. A life of 0
    // gives rate 0, which update takes as no emission.
    if (m_config.emissionRate < 0)
        m_config.emissionRate = m_config.life > 0 ? m_config.totalParticles / m_config.life : 0;
    m_particles.reserve(static_cast<size_t>(m_config.totalParticles));
    return true;
}

void ParticleSystem::setTotalParticles(int total) {
    m_config.totalParticles = std::clamp(total, 0, ParticleConfig::MAX_PARTICLES);
    // Particles are appended and removal keeps their order, so cutting the tail drops the newest.
    // The emission rate is not worked out again for the new limit.
    if (m_particles.size() > static_cast<size_t>(m_config.totalParticles))
        m_particles.resize(static_cast<size_t>(m_config.totalParticles));
}

void ParticleSystem::stopSystem() {
    m_active = false;
    // Drops the saved-up fraction of an emission. m_elapsed stays, and only resetSystem turns
    // m_active back on.
    m_emitCounter = 0;
}

void ParticleSystem::resetSystem() {
    m_particles.clear();
    m_active = true;
    m_elapsed = 0;
    m_emitCounter = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Fixes a particle's start and its rates of change from the settings of this moment, so later
// changes to life, for instance, touch new particles only; gravity is read in update and acts on
// live ones. The random draws come from one sequence, so adding or reordering them changes what a
// seeded run shows.
void ParticleSystem::emitParticle() {
    Particle p;
    p.timeToLive = std::max(0.0f, vary(m_config.life, m_config.lifeVariance));
    Vec2 start(m_config.positionVariance.x * randomMinus1To1(), m_config.positionVariance.y * randomMinus1To1());
    // The space chosen here must match the inverse transform that positionInNodeSpace applies for
    // the same type.
    switch (m_config.positionType) {
    case ParticlePositionType::FREE: p.origin = getNodeToWorldTransform().apply(start); break;
    case ParticlePositionType::RELATIVE: p.origin = getNodeToParentTransform().apply(start); break;
    case ParticlePositionType::GROUPED: p.origin = start; break;
    }
    float angle = degreesToRadians(vary(m_config.angle, m_config.angleVariance));
    float speed = vary(m_config.speed, m_config.speedVariance);
    p.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;

    p.color = varyColor(m_config.startColor, m_config.startColorVariance);
    Color4F end = varyColor(m_config.endColor, m_config.endColorVariance);
    p.size = std::max(0.0f, vary(m_config.startSize, m_config.startSizeVariance));
    // A negative end size means the particle keeps its start size, so sizeDelta becomes 0.
    float endSize = m_config.endSize < 0 ? p.size : std::max(0.0f, vary(m_config.endSize, m_config.endSizeVariance));
    // Turns the end values into rates per second: size 20 to 10 over 2 seconds is -5. A life of 0
    // would divide by zero; such a particle gets no change and is removed later in the same
    // update.
    if (p.timeToLive > 0) {
        float perSecond = 1 / p.timeToLive;
        p.colorDelta = Color4F((end.r - p.color.r) * perSecond, (end.g - p.color.g) * perSecond,
                               (end.b - p.color.b) * perSecond, (end.a - p.color.a) * perSecond);
        p.sizeDelta = (endSize - p.size) * perSecond;
    } else {
        p.colorDelta = Color4F(0, 0, 0, 0);
    }
    m_particles.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (m_active && m_config.emissionRate > 0) {
        float interval = 1 / m_config.emissionRate;
        m_emitCounter += dt;
        // Whole intervals are paid out and the rest is kept, so the rate does not depend on the
        // frame rate. At 10 per second a dt of 0.25 emits two particles and carries 0.05 over.
        while (m_particles.size() < static_cast<size_t>(m_config.totalParticles) && m_emitCounter > interval) {
            emitParticle();
            m_emitCounter -= interval;
        }
        // A full system does not save up emissions for later.
        if (m_particles.size() >= static_cast<size_t>(m_config.totalParticles)) m_emitCounter = 0;
    }
    if (m_active) {
        m_elapsed += dt;
        // A negative duration emits without end. The check follows the emission, so the update
        // that passes the limit still emits.
        if (m_config.duration >= 0 && m_elapsed > m_config.duration) stopSystem();
    }

    // Particles emitted above take the full dt as well. Velocity changes before offset: from rest,
    // gravity -100 and dt 0.1 give velocity -10 and offset -1. Colours may drift out of range here
    // and are clamped when painted.
    for (Particle& p : m_particles) {
        p.timeToLive -= dt;
        p.velocity += m_config.gravity * dt;
        p.offset += p.velocity * dt;
        p.color = Color4F(p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt,
                          p.color.b + p.colorDelta.b * dt, p.color.a + p.colorDelta.a * dt);
        p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
    }
    m_particles.erase(std::remove_if(m_particles.begin(), m_particles.end(),
                                     [](const Particle& p) { return p.timeToLive <= 0; }),
                      m_particles.end());

    // Stays last, because leaving the parent may give up the last reference to this node.
    if (!m_active && m_particles.empty() && m_config.autoRemoveOnFinish && getParent()) removeFromParent();
}

Vec2 ParticleSystem::positionInNodeSpace(const Particle& particle, const AffineTransform& worldToNode,
                                         const AffineTransform& parentToNode) const {
    switch (m_config.positionType) {
    // The origin is fixed in the world, so particles stay behind when the node moves. The offset
    // is added after the transform because it is already in node units.
    case ParticlePositionType::FREE: return worldToNode.apply(particle.origin) + particle.offset;
    // The origin is fixed in the parent's space: particles move with the parent but not with the
    // node itself. Grouped particles, below, move with the node.
    case ParticlePositionType::RELATIVE: return parentToNode.apply(particle.origin) + particle.offset;
    case ParticlePositionType::GROUPED: break;
    }
    return particle.origin + particle.offset;
}

std::vector<Vec2> ParticleSystem::getParticlePositions() const {
    AffineTransform worldToNode = getWorldToNodeTransform();
    AffineTransform parentToNode = getParentToNodeTransform();
    std::vector<Vec2> positions;
    positions.reserve(m_particles.size());
    for (const Particle& p : m_particles) positions.push_back(positionInNodeSpace(p, worldToNode, parentToNode));
    return positions;
}

void ParticleSystem::paint(cairo_t* cr, float opacity) const {
    AffineTransform worldToNode = getWorldToNodeTransform();
    AffineTransform parentToNode = getParentToNodeTransform();
    Color3B tint = getDisplayedColor();
    for (const Particle& p : m_particles) {
        float radius = p.size / 2;
        if (radius <= 0) continue;
        Vec2 at = positionInNodeSpace(p, worldToNode, parentToNode);
        double r = clamp01(p.color.r) * tint.r / 255.0;
        double g = clamp01(p.color.g) * tint.g / 255.0;
        double b = clamp01(p.color.b) * tint.b / 255.0;
        double a = clamp01(p.color.a) * opacity;
        // Full colour at the centre fading to nothing at the rim.
        cairo_pattern_t* dot = cairo_pattern_create_radial(at.x, at.y, 0, at.x, at.y, radius);
        cairo_pattern_add_color_stop_rgba(dot, 0, r, g, b, a);
        cairo_pattern_add_color_stop_rgba(dot, 0.4, r, g, b, a * 0.8);
        cairo_pattern_add_color_stop_rgba(dot, 1, r, g, b, 0);
        // The context takes its own reference to the pattern, so ours can be given up after the
        // fill. The fill also clears the path, so the next dot starts a new one.
        cairo_set_source(cr, dot);
        cairo_arc(cr, at.x, at.y, radius, 0, 6.283185307179586);
        cairo_fill(cr);
        cairo_pattern_destroy(dot);
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& /*toWorld*/, float opacity) {
    paint(renderer.cairo(), opacity);
}

} // namespace engine
