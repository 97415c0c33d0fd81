#pragma once
// Small behaviours that prefabs and screens attach to objects.
#include "platform/engine/Behaviour.h"

namespace engine {
class Properties;
}

namespace game {

// Keeps its object across scene changes (marks it in Awake).
class DontDestroyOnLoad : public engine::Behaviour {
public:
    void Awake() override;
};

// A marker: the UI manager leaves the panel depths of an object carrying it unchanged when it
// renumbers depths.
class DontResetUIDepth : public engine::Behaviour {};

// Component types that scene objects may carry; they have no state and do nothing.
class ControlsInfoCollector : public engine::Behaviour {};
class DebugDraw : public engine::Behaviour {};
class UICollectorBridge : public engine::Behaviour {};
class UICollectorConstructor : public engine::Behaviour {};

// Deactivates its object once `m_time` seconds of game time have passed (once: set m_time again
// to arm it again).
class AutoDisable : public engine::Behaviour {
public:
    void m_time(float value) { time = value; }
    void Update() override;
    void Deserialize(const engine::Properties& properties) override;  // "time"

private:
    float time = 0.0f;
};

// Destroys its object once more than `distoryTime` seconds (2.0 by default) of game time passed.
class AutoDistory : public engine::Behaviour {
public:
    void Start() override {}
    void Update() override;
    void Deserialize(const engine::Properties& properties) override;  // "distoryTime"

    float distoryTime = 2.0f;
};

}  // namespace game
