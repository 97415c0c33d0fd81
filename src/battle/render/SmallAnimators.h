#pragma once
// Self-contained movers of effect and scene objects, each from its own fields:
//
//   RotateAnim        1 degree about its own z axis every frame (frame-rate dependent).
//   rotateThis        about its own axes by speed x frame time degrees each frame.
//   moveThis          each time it is enabled: back to the local position it had when it woke,
//                     then along its own axes by speed x frame time each frame for 2.5 s of
//                     game time, then it stays.
//   rampDownParticle  the legacy emitter on its object: emission off at Start; on once
//                     `delayTime` has counted down; once `delayTime` + `delayPlusTime` is 0 or
//                     less the rates become `rampDownTime` x the recorded rates while
//                     `rampDownTime` counts down to 0 (the factor is the remaining ramp time).
//
// Prefab properties: rotateThis "rotationSpeedX/Y/Z"; moveThis "translationSpeedX/Y/Z";
// rampDownParticle "delayTime", "delayPlusTime", "rampDownTime".
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace game {

class RotateAnim : public engine::Behaviour {
public:
    void Update() override;
};

class rotateThis : public engine::Behaviour {
public:
    float rotationSpeedX = 90.0f;
    float rotationSpeedY = 0.0f;
    float rotationSpeedZ = 0.0f;

    void Update() override;
    void Deserialize(const engine::Properties& properties) override;
};

class moveThis : public engine::Behaviour {
public:
    static constexpr float kMoveSeconds = 2.5f;

    float translationSpeedX = 0.0f;
    float translationSpeedY = 1.0f;
    float translationSpeedZ = 0.0f;
    engine::Vector3 v = engine::Vector3::zero;  // the local position at wake-up
    float newTime = 0.0f;                       // game time of the last enabling

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Deserialize(const engine::Properties& properties) override;
};

class rampDownParticle : public engine::Behaviour {
public:
    float delayTime = 0.0f;
    float delayPlusTime = 0.0f;
    float rampDownTime = 1.0f;
    float origMinEmission = 0.0f;
    float origMaxEmission = 0.0f;

    void Start() override;
    void Update() override;
    void Deserialize(const engine::Properties& properties) override;
};

}  // namespace game
