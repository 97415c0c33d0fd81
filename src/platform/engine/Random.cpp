/*
 * Keeps one process-wide generator behind a mutex and derives every random value from its 32-bit
 * steps. The helpers in the anonymous namespace expect the caller to hold the lock. The mutex is
 * not recursive, so the float range, the points and the rotation take no lock themselves and reach
 * the stream through value(), which locks once per number.
 */
#include "platform/engine/Random.h"

#include <chrono>
#include <mutex>

namespace engine {
namespace {

struct Generator {
    std::mutex lock;
    bool seeded = false;
    int seed = 0;
    Random::State s;
};

Generator& G() {
    static Generator g;
    return g;
}

void Seed(Generator& g, int seed) {
    // Spread one 32-bit seed over the four words (the multiplier of the classic MT initialiser).
    g.seed = seed;
    g.s.s0 = static_cast<uint32_t>(seed);
    // The added 1 keeps the state from being all zero: seed 0 gives s0 = 0 but s1 = 1.
    g.s.s1 = g.s.s0 * 1812433253u + 1u;
    g.s.s2 = g.s.s1 * 1812433253u + 1u;
    g.s.s3 = g.s.s2 * 1812433253u + 1u;
    g.seeded = true;
}

void EnsureSeeded(Generator& g) {
    if (!g.seeded) {
        auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
        // Folds the high half of the tick count into the low half. Going through Seed() records
        // the result, so seed() can report it and the run can be repeated.
        Seed(g, static_cast<int>(static_cast<uint32_t>(ticks ^ (ticks >> 32))));
    }
}

uint32_t Next(Generator& g) {
    EnsureSeeded(g);
    Random::State& s = g.s;
    uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

// Uses the low 23 bits, which a float holds exactly: 0 gives 0.0 and 0x7FFFFF (8388607) gives
// exactly 1.0.
float NextValue(Generator& g) { return static_cast<float>(Next(g) & 0x7FFFFFu) / 8388607.0f; }

}  // namespace

void Random::InitState(int seed) {
    Generator& g = G();
    std::lock_guard<std::mutex> guard(g.lock);
    Seed(g, seed);
}

int Random::seed() {
    Generator& g = G();
    std::lock_guard<std::mutex> guard(g.lock);
    EnsureSeeded(g);
    return g.seed;
}

Random::State Random::state() {
    Generator& g = G();
    std::lock_guard<std::mutex> guard(g.lock);
    EnsureSeeded(g);
    return g.s;
}

void Random::set_state(const State& state) {
    Generator& g = G();
    std::lock_guard<std::mutex> guard(g.lock);
    g.s = state;
    if ((g.s.s0 | g.s.s1 | g.s.s2 | g.s.s3) == 0) g.s.s3 = 1;  // the all-zero state never leaves zero
    g.seeded = true;
}

float Random::value() {
    Generator& g = G();
    std::lock_guard<std::mutex> guard(g.lock);
    return NextValue(g);
}

float Random::Range(float min, float max) {
    float t = value();
    // Written as a blend so that t = 0 and t = 1 give min and max exactly.
    return min * (1.0f - t) + max * t;
}

int Random::Range(int min, int max) {
    // Returns before drawing, so the sequence does not advance and the modulo below never sees a
    // span of 0.
    if (min == max) return min;
    Generator& g = G();
    std::lock_guard<std::mutex> guard(g.lock);
    uint32_t r = Next(g);
    if (min < max) {
        // The difference is taken in 64 bits because it can exceed an int. Range(3, 7) has span 4
        // and gives 3 to 6; the mirrored branch below turns Range(7, 3) into 7 down to 4.
        uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
        return static_cast<int>(static_cast<int64_t>(min) + r % span);
    }
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(min) - max);
    return static_cast<int>(static_cast<int64_t>(min) - r % span);
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        // Draws from the enclosing square until a point falls in the circle, which keeps the
        // points evenly spread. The count of numbers used therefore varies from call to call.
        Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 p = insideUnitSphere();
        // Points within 0.01 of the centre are drawn again, since they are too short to normalise
        // reliably.
        if (p.sqrMagnitude() > 1e-4f) return p.normalized();
    }
}

Quaternion Random::rotation() {
    // Shoemake's uniform rotation from three uniform numbers.
    float u1 = value(), u2 = value() * 2.0f * Mathf::PI, u3 = value() * 2.0f * Mathf::PI;
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return Quaternion::Normalize({a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)});
}

}  // namespace engine
