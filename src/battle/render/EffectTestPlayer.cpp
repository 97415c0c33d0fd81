/*
 * Restarts the animations and particle systems of an object's hierarchy whenever the primary mouse
 * button is released, so an effect can be watched repeatedly.
 */
#include "battle/render/EffectTestPlayer.h"

#include "platform/engine/Animation.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/kits/EffectDuplicator.h"
#include "platform/kits/NcEffectAniBehaviour.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EffectTestPlayer);

void EffectTestPlayer::Update() {
    if (engine::Input::GetMouseButtonUp(0)) Replay();
}

void EffectTestPlayer::Replay() {
    engine::GameObject* go = gameObject();
    // Tested before anything is reset, so an effect with a duplicator is left exactly as it was.
    // The true argument takes inactive objects into the search.
    if (go->GetComponentInChildren<kits::EffectDuplicator>(true)) {
        engine::Debug::Log("NcDuplicator cannot be replayed.");
        return;
    }
    for (kits::NcEffectAniBehaviour* animation : go->GetComponentsInChildren<kits::NcEffectAniBehaviour>(true))
        animation->ResetAnimation();
    for (engine::ParticleSystem* particles : go->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        particles->Stop();
        // Particles still alive from the last run would otherwise mix with the new ones.
        particles->Clear();
        particles->set_time(0.0f);
        particles->Play();
    }
    for (engine::Animation* animation : go->GetComponentsInChildren<engine::Animation>(true)) {
        for (engine::AnimationState* state : animation->states()) {
            state->set_time(0.0f);
            animation->Play(state->name());
        }
    }
}

}  // namespace game
