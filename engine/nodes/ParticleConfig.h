#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <string>

namespace engine {

// Where a particle system's particles live once emitted.
enum class ParticlePositionType {
    FREE,      // in the world: moving the emitter or its parents leaves them behind
    RELATIVE,  // in the emitter's parent: they follow the parent, not the emitter
    GROUPED,   // in the emitter: they move with it
};

// The settings of a particle file. The file (".plist" by name) is JSON; every
// key is optional and falls back to the default below. Format reference:
// docs/particle-files.md.
struct ParticleConfig {
    // Most particles a system keeps alive, whatever a file or a caller asks:
    // each one costs memory and a draw every frame.
    static constexpr int MAX_PARTICLES = 10000;

    float duration = -1;         // seconds of emission; -1 emits until stopped
    int totalParticles = 50;     // most particles alive at once
    float emissionRate = -1;     // particles per second; -1: totalParticles / life
    float life = 1;              // seconds
    float lifeVariance = 0;
    float angle = 90;            // degrees counter-clockwise from +x
    float angleVariance = 0;
    float speed = 0;             // units per second
    float speedVariance = 0;
    Vec2 gravity;                // units per second squared
    Vec2 positionVariance;       // emission point spread around the emitter
    float startSize = 8;         // dot diameter
    float startSizeVariance = 0;
    float endSize = -1;          // -1: keeps the start size
    float endSizeVariance = 0;
    Color4F startColor{1, 1, 1, 1};
    Color4F startColorVariance{0, 0, 0, 0};
    Color4F endColor{1, 1, 1, 0};
    Color4F endColorVariance{0, 0, 0, 0};
    ParticlePositionType positionType = ParticlePositionType::FREE;
    bool autoRemoveOnFinish = false;

    // Reads `json` into `config`, starting from the defaults. A syntax error
    // fails (false, with the message in `error`); a key with a value of the
    // wrong kind or out of its range logs a line naming `source` and keeps
    // its default.
    static bool parse(const std::string& json, const std::string& source, ParticleConfig& config, std::string& error);
};

} // namespace engine
