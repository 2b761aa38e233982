#pragma once

#include "engine/nodes/Node.h"
#include "engine/nodes/ParticleConfig.h"

#include <string>
#include <vector>

typedef struct _cairo cairo_t;

namespace engine {

// Emits particles from its position and draws them as soft round dots. The
// settings come from a particle file (ParticleConfig); the setters below
// override them afterwards. Randomness comes from engine::Random, so a seeded
// run gives the same particles.
//
// The system runs while it is in a running scene: it emits for `duration`
// seconds (or until stopSystem), its particles live out their lives, and
// when the last one is gone an auto-removing system takes itself out of its
// parent.
class ParticleSystem : public Node {
public:
    // `file` is found on the search paths; null with a log line when it
    // cannot be read or is not a JSON object.
    static ParticleSystem* create(const std::string& file);
    static ParticleSystem* createWithConfig(const ParticleConfig& config);
    bool initWithConfig(const ParticleConfig& config);

    ParticlePositionType getPositionType() const { return m_config.positionType; }
    void setPositionType(ParticlePositionType type) { m_config.positionType = type; }
    bool isAutoRemoveOnFinish() const { return m_config.autoRemoveOnFinish; }
    void setAutoRemoveOnFinish(bool autoRemove) { m_config.autoRemoveOnFinish = autoRemove; }
    float getDuration() const { return m_config.duration; }
    void setDuration(float seconds) { m_config.duration = seconds; }
    float getEmissionRate() const { return m_config.emissionRate; }
    void setEmissionRate(float perSecond) { m_config.emissionRate = perSecond; }
    float getLife() const { return m_config.life; }
    void setLife(float seconds) { m_config.life = seconds; }
    const Vec2& getGravity() const { return m_config.gravity; }
    void setGravity(const Vec2& gravity) { m_config.gravity = gravity; }
    int getTotalParticles() const { return m_config.totalParticles; }
    // Drops particles above the new limit; at most MAX_PARTICLES.
    void setTotalParticles(int total);
    const ParticleConfig& getConfig() const { return m_config; }

    // Emitting (true until the duration runs out or stopSystem).
    bool isActive() const { return m_active; }
    size_t getParticleCount() const { return m_particles.size(); }
    // Stops emitting; the particles alive finish their lives.
    void stopSystem();
    // Drops every particle and starts emitting again from time 0.
    void resetSystem();

    // Where each particle is now, in this node's space.
    std::vector<Vec2> getParticlePositions() const;

    void onEnter() override;
    void update(float dt) override;
    // Draws the particles on `cr`, whose transform maps this node's space to
    // the image.
    void paint(cairo_t* cr, float opacity) const;
    void draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) override;

protected:
    ParticleSystem() = default;

private:
    struct Particle {
        Vec2 origin;  // emission point, in the space of the position type
        Vec2 offset;  // travelled since, in node units
        Vec2 velocity;
        Color4F color;
        Color4F colorDelta;  // per second
        float size = 0;
        float sizeDelta = 0;  // per second
        float timeToLive = 0;
    };

    void emitParticle();
    Vec2 positionInNodeSpace(const Particle& particle, const AffineTransform& worldToNode,
                             const AffineTransform& parentToNode) const;

    ParticleConfig m_config;
    std::vector<Particle> m_particles;
    bool m_active = true;
    float m_elapsed = 0;
    float m_emitCounter = 0;
};

} // namespace engine
