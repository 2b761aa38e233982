/*
 * Draws all random values from one mutex-guarded generator, so every caller advances the same
 * sequence.
 */
#include "engine/base/Random.h"

#include <cstdlib>
#include <mutex>
#include <random>

namespace engine {

namespace {
struct RandomState {
    std::mutex mutex;
    // The fixed seed makes unseeded runs repeat the same sequence.
    std::mt19937 generator{20261226u};
};

RandomState& state() {
    static RandomState* s = new RandomState();
    return *s;
}
} // namespace

void Random::seed(uint32_t value) {
    RandomState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.generator.seed(value);
}

uint32_t Random::arc4random() {
    RandomState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return static_cast<uint32_t>(s.generator());
}

// Adding 1 as unsigned avoids signed overflow when RAND_MAX is the largest int, and keeps RAND_MAX
// itself reachable.
int Random::rand() { return static_cast<int>(arc4random() % (static_cast<uint32_t>(RAND_MAX) + 1u)); }

uint32_t Random::uniform(uint32_t upperBound) {
    // Without this, upperBound - 1 would wrap to the largest value.
    if (upperBound == 0) return 0;
    RandomState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::uniform_int_distribution<uint32_t> pick(0, upperBound - 1);
    return pick(s.generator);
}

} // namespace engine
