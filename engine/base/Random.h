#pragma once

#include <cstdint>

namespace engine {

// The one source of randomness for `arc4random` and `rand`; seed it for
// reproducible runs.
class Random {
public:
    static void seed(uint32_t value);
    // Uniform 32-bit value, as arc4random.
    static uint32_t arc4random();
    // Value in [0, RAND_MAX], as rand.
    static int rand();
    // Uniform in [0, upperBound), as arc4random_uniform; 0 when the bound is 0.
    static uint32_t uniform(uint32_t upperBound);
};

} // namespace engine
