#pragma once
// EffectDuplicator: an effect component that repeats its object: every `duplicateTime` seconds
// of game time a copy of the object appears beside it (same parent and local pose), up to
// `duplicateCount` copies (0: no limit), each destroyed `duplicateLifeTime` seconds later (0:
// they stay). Copies do not duplicate again.
//
// Because the copies are not the pool's to take back, spawn pools never recycle an effect that
// holds a duplicator anywhere in it; its users test for it with GetComponentInChildren.
//
// Prefab properties: "duplicateTime", "duplicateCount", "duplicateLifeTime".
#include "platform/engine/Behaviour.h"

namespace kits {

class EffectDuplicator : public engine::Behaviour {
public:
    float duplicateTime = 0.1f;
    int duplicateCount = 1;
    float duplicateLifeTime = 0.0f;

    int madeCount() const { return made_; }  // copies made so far
    bool isCopy() const { return copy_; }

    void Deserialize(const engine::Properties& properties) override;
    void OnEnable() override;
    void Update() override;

    // ---- cloning ----
    EffectDuplicator& operator=(const EffectDuplicator& other) {
        engine::Behaviour::operator=(other);
        duplicateTime = other.duplicateTime;
        duplicateCount = other.duplicateCount;
        duplicateLifeTime = other.duplicateLifeTime;
        copy_ = other.copy_;
        return *this;
    }

private:
    float wait_ = 0.0f;
    int made_ = 0;
    bool copy_ = false;
};

}  // namespace kits
