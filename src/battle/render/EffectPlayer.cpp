/*
 * Runs an effect as a small state machine: Play records the start time and clears the flags, and
 * the following Update calls Begin or End according to the wrap mode. Start gathers the components
 * once into three lists, which EnableEffect then walks to start or stop them. m_isPlay marks that
 * Begin has run, and m_isStop carries a stop request to the Loop branch.
 */
#include "battle/render/EffectPlayer.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EffectPlayer);

void EffectPlayer::Start() {
    // Begin calls this too, so whichever call comes second must not rebuild the lists.
    if (collected_) return;
    m_animationList.clear();
    m_particleSystemList.clear();
    m_LegacyPaticleSystemList.clear();
    GetAllEffectComponet(gameObject());
    collected_ = true;
}

void EffectPlayer::GetAllEffectComponet(engine::GameObject* go) {
    if (!go) return;
    if (auto* animation = go->GetComponent<engine::Animation>()) m_animationList.emplace_back(animation);
    if (auto* particles = go->GetComponent<engine::ParticleSystem>()) m_particleSystemList.emplace_back(particles);
    if (auto* emitter = go->GetComponent<engine::ParticleEmitter>()) m_LegacyPaticleSystemList.emplace_back(emitter);
    if (auto* animator = go->GetComponent<engine::ParticleAnimator>()) animator->autodestruct = false;
    engine::Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) GetAllEffectComponet(t->GetChild(i)->gameObject());
}

void EffectPlayer::Play() {
    m_startPlayTime = engine::Time::time();
    gameObject()->SetActive(true);
    // Makes the next Update run Begin again in Once and Loop mode, even when an earlier play is
    // still going.
    m_isPlay = false;
    m_isStop = false;
}

void EffectPlayer::Play(engine::WrapMode mode) {
    m_wrapMode = mode;
    Play();
}

void EffectPlayer::Update() {
    switch (m_wrapMode) {
        case engine::WrapMode::Once:
            if (!m_isPlay) {
                Begin();
            } else if (engine::Time::time() > m_startPlayTime + m_playTime) {
                // Example: a play at time 10 with m_playTime 2 ends on the first Update whose time
                // exceeds 12; at exactly 12 the effect still shows.
                End();
            }
            break;
        case engine::WrapMode::Loop:
            // A Stop that comes before Begin still lets the effect start, and the next Update ends
            // it.
            if (!m_isPlay) {
                Begin();
            } else if (m_isStop) {
                m_isStop = false;
                m_isPlay = false;
                End();
            }
            break;
        default:
            break;
    }
}

void EffectPlayer::Begin() {
    Start();  // a play in the frame the player was added comes before its Start
    gameObject()->SetActive(true);
    m_isPlay = true;
    EnableEffect(true);
}

void EffectPlayer::End() {
    EnableEffect(false);
    gameObject()->SetActive(false);
}

void EffectPlayer::EnableEffect(bool on) {
    for (const auto& animation : m_animationList) {
        // Components may have been destroyed since they were collected.
        if (!animation) continue;
        if (on) {
            animation->Stop();  // rewinds, so a replay starts from the beginning
            animation->Play();
        } else {
            animation->Stop();
        }
    }
    for (const auto& particles : m_particleSystemList) {
        if (!particles) continue;
        if (on) {
            particles->Stop();
            particles->Clear();
            particles->Play();
        } else {
            particles->Stop();
        }
    }
    for (const auto& emitter : m_LegacyPaticleSystemList) {
        if (!emitter) continue;
        if (on) emitter->Emit();
        // Emit gives a single burst; clearing the flag in both cases keeps the emitter from going
        // on by itself.
        emitter->emit = false;
    }
}

void EffectPlayer::Deserialize(const engine::Properties& p) {
    const int mode = p.GetInt("m_wrapMode", static_cast<int>(m_wrapMode));
    m_wrapMode = static_cast<engine::WrapMode>(mode);
    m_playTime = p.GetFloat("m_playTime", m_playTime);
}

}  // namespace game
