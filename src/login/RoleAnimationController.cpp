/*
 * Plays clips on all animations of a model in step, with mPlayIdle choosing between idle and a
 * random action at each switch.
 */
#include "login/RoleAnimationController.h"

#include "platform/engine/Animation.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RoleAnimationController);

RoleAnimationController& RoleAnimationController::operator=(const RoleAnimationController& other) {
    Behaviour::operator=(other);
    mPlayIdle = other.mPlayIdle;  // the clone finds its own animations at its start
    return *this;
}

void RoleAnimationController::Start() {
    mAnims.clear();
    for (engine::Animation* a : gameObject()->GetComponentsInChildren<engine::Animation>()) {
        // Once is needed because Update waits for isPlaying to turn false; a looping clip would
        // never hand over.
        a->wrapMode = engine::WrapMode::Once;
        if (engine::AnimationState* s = a->GetState("idle")) s->set_wrapMode(engine::WrapMode::Once);
        a->Play("idle");
        mAnims.emplace_back(a);
    }
}

void RoleAnimationController::PlayAll(const std::string& clip) {
    for (const auto& a : mAnims) {
        if (!a) continue;
        // Decided for each animation separately, so a part without the clip idles while the others
        // act.
        const std::string& name = a->GetState(clip) ? clip : std::string("idle");
        if (engine::AnimationState* s = a->GetState(name)) s->set_wrapMode(engine::WrapMode::Once);
        a->Play(name);
    }
}

void RoleAnimationController::Update() {
    for (const auto& a : mAnims) {
        if (!a || a->isPlaying()) continue;
        if (mPlayIdle) {
            PlayAll("idle");
            mPlayIdle = false;
        } else {
            // The draw has to stay within 0 to 3, the indexes of the four clip names.
            const int r = engine::Random::Range(0, 4);
            PlayAll(mAnimClipName[static_cast<size_t>(r)]);
            mPlayIdle = true;
        }
    }
}

}  // namespace game
