#pragma once
// EffectPlayer: plays every animation, particle system and legacy emitter of an effect object's
// hierarchy. Play(Once) shows the effect for `m_playTime` seconds of game time (it starts on the
// first frame after the play and ends on a later frame once the time is over, so a play time of
// 0 shows it for one frame); Play(Loop) shows it until Stop. Other modes only activate the
// object and leave the effect to itself. Each play starts the effect from the beginning.
#include <vector>

#include "platform/engine/Animation.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/ParticleSystem.h"

namespace game {

class EffectPlayer : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Animation>> m_animationList;
    std::vector<engine::Ref<engine::ParticleSystem>> m_particleSystemList;
    std::vector<engine::Ref<engine::ParticleEmitter>> m_LegacyPaticleSystemList;
    bool m_isPlay = false;
    bool m_isStop = false;
    float m_startPlayTime = 0.0f;
    engine::WrapMode m_wrapMode = engine::WrapMode::Default;
    float m_playTime = 0.0f;

    void Play();
    void Play(engine::WrapMode mode);
    void Stop() { m_isStop = true; }
    // Collects the effect components of go and every object below it (inactive ones included)
    // and keeps the legacy animators from destroying the effect.
    void GetAllEffectComponet(engine::GameObject* go);
    void EnableEffect(bool on);

    void Start() override;
    void Update() override;
    void Deserialize(const engine::Properties& properties) override;

private:
    void Begin();
    void End();
    bool collected_ = false;
};

}  // namespace game
