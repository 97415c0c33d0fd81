#pragma once
// The engine's shared random number generator: one process-wide stream (xorshift128), seedable so
// that tests and replays can repeat a sequence. Main thread use; calls are serialised anyway.
#include <cstdint>

#include "platform/engine/Math.h"

namespace engine {

class Random {
public:
    // The generator's full state, to save and restore a sequence.
    struct State {
        uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    };

    // Restarts the sequence from a seed; the same seed always gives the same sequence.
    static void InitState(int seed);
    // The last seed given (InitState or set_seed); a seed from the clock when none was given.
    static int seed();
    static void set_seed(int seed) { InitState(seed); }
    static State state();
    static void set_state(const State& state);

    // A float in [0, 1], both ends included.
    static float value();
    // A float in [min, max], both ends included (the arguments may come in either order).
    static float Range(float min, float max);
    // An int in [min, max): max excluded; min when min == max; in (max, min] when min > max.
    static int Range(int min, int max);
    // A point inside or on the unit circle / sphere; a point on the unit sphere.
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    // A uniformly distributed rotation.
    static Quaternion rotation();
};

}  // namespace engine
