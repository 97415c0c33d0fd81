#pragma once
// NetworkTransformInterpolation: plays back a remote army's hero from the states the fight
// server relays, shown `interpolationBackTime` behind the network clock so that two known states
// lie around the shown moment. States are kept newest first in arrival order (a late state is
// still the newest) in a fixed ring of 20. The hero is never placed: each frame sets its
// rotation and its move target, and the unit walks there by its own movement. While the hero
// moves by itself (knocked back or down, sprinting) it records its own states instead, so that
// playback resumes where that motion ended. Main thread only.
#include <array>
#include <cstdint>

#include "protocol/fight/NetworkTransform.h"
#include "platform/engine/Behaviour.h"

namespace game {

class Warrior;

class NetworkTransformInterpolation : public engine::Behaviour {
public:
    enum class InterpolationMode { INTERPOLATION = 0, EXTRAPOLATION = 1 };
    static constexpr int kBufferSize = 20;

    void setWarrior(Warrior* value) { warrior = value; }
    void StartReceiving() { running = true; }
    // Stops and forgets every state.
    void StopReceiving() {
        running = false;
        statesCount = 0;
    }
    // Ignored unless running; otherwise the newest state.
    void ReceivedTransform(const NetworkTransform& state);
    // The back time from the network clock's mean round trip.
    void UpdateValues();
    // The back time for a mean round trip in milliseconds.
    static double BackTimeFor(double averagePing);

    void Update() override;

    InterpolationMode mode = InterpolationMode::INTERPOLATION;
    double interpolationBackTime = 200;
    float extrapolationForwardTime = 1000;
    bool running = false;
    std::array<NetworkTransform, kBufferSize> bufferedStates{};
    int32_t statesCount = 0;
    Warrior* warrior = nullptr;

private:
    // A state's heading as a rotation (NetworkTransform::Rotation), kept for the last two
    // headings asked: a state is played for several frames before the next one arrives.
    engine::Quaternion HeadingRotation(const NetworkTransform& state);
    struct Heading {
        uint32_t bits = 0;  // of the heading angle
        bool kept = false;
        engine::Quaternion rotation;
    };
    std::array<Heading, 2> headings_{};
    uint8_t nextHeading_ = 0;  // the one replaced next
};

}  // namespace game
