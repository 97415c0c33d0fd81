/*
 * Runs a weapon trail and an animation clip together for one strike. A message named
 * PlayBladeAgent reaches the view, which forwards it to PlayBlade; from there two chained
 * coroutines time the trail while the controller plays the clip. PlayBlade relies on Start having
 * run, since Start finds the controller and the model's animation.
 */
#include "battle/render/BladeController.h"

#include "platform/engine/Animation.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Transform.h"
#include "platform/kits/WeaponTrail.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BladeController);
ENGINE_REGISTER_COMPONENT(BladeControllerView);
ENGINE_REGISTER_COMPONENT(WeaponTrailAttach);

void BladeController::Start() {
    // The lookup is on the topmost object of the hierarchy itself, so the controller has to sit
    // there for the trail to be registered and the clip to play.
    animationController = transform()->root()->gameObject()->GetComponent<kits::AnimationController>();
    if (animationController && parameter.weaponTrail) animationController->AddTrail(parameter.weaponTrail.get());
    if (parameter.weaponTrail) {
        parameter.weaponTrail->ClearTrail();
        parameter.weaponTrail->SetTime(kTrailTime, 0.0f, 1.0f);
    }
    if (animationController) modelAnim = animationController->gameObject()->GetComponent<engine::Animation>();
}

void BladeController::PlayBlade() {
    ClossWeaponTrail();
    StartCoroutine(_PlayWeaponTrail());
    engine::AnimationState* state = modelAnim ? modelAnim->GetState(parameter.animClipName) : nullptr;
    if (!state) {
        engine::Debug::Log("enter");
        return;
    }
    if (animationController) animationController->PlayAnimation(state);
}

void BladeController::ClossWeaponTrail() {
    if (parameter.weaponTrail) parameter.weaponTrail->ClearTrail();
}

// With startDelayTime 0.2 and stopDelayTime 0.5 the trail starts 0.2 s after the strike and is
// cleared at about 0.7 s, because the second wait begins when the trail starts.
engine::Coroutine BladeController::_PlayWeaponTrail() {
    co_await engine::WaitForSeconds(parameter.startDelayTime);
    if (parameter.weaponTrail) parameter.weaponTrail->StartTrail(parameter.timeToTweenTo, parameter.fadeInTime);
    StartCoroutine(_ClossWeaponTrail());
}

engine::Coroutine BladeController::_ClossWeaponTrail() {
    co_await engine::WaitForSeconds(parameter.stopDelayTime);
    ClossWeaponTrail();
}

void BladeController::Deserialize(const engine::Properties& p) {
    // An absent property keeps the reference already set, just as the other fields fall back to
    // their current values.
    if (p.Has("weaponTrail")) parameter.weaponTrail = p.GetComponent<kits::WeaponTrail>("weaponTrail");
    parameter.timeToTweenTo = p.GetFloat("timeToTweenTo", parameter.timeToTweenTo);
    parameter.fadeInTime = p.GetFloat("fadeInTime", parameter.fadeInTime);
    parameter.startDelayTime = p.GetFloat("startDelayTime", parameter.startDelayTime);
    parameter.stopDelayTime = p.GetFloat("stopDelayTime", parameter.stopDelayTime);
    parameter.animClipName = p.GetString("animClipName", parameter.animClipName);
}

// ---- BladeControllerView ----

BladeControllerView::BladeControllerView() {
    RegisterMessage("PlayBladeAgent", &BladeControllerView::OnPlayBladeMessage);
}

void BladeControllerView::Awake() { bladController = GetComponent<BladeController>(); }

void BladeControllerView::PlayBladeAgent() {
    if (bladController) bladController->PlayBlade();
}

}  // namespace game
