#include "protocol/task/TaskMsgReceiver.h"

#include "core/REZIRurizoDivev.h"
#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UICamera.h"
#include "startup/ResourcesManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TaskMsgReceiver);

namespace {

constexpr float kEffectSeconds = 3.0f;
constexpr int kOverEveryPanel = 9000;
TaskMsgReceiver* gInstance = nullptr;

engine::Transform* UiCamera() {
    widgets::UICamera* camera = widgets::UICamera::mainCamera();
    return camera ? camera->transform() : nullptr;
}

}  // namespace

TaskMsgReceiver* TaskMsgReceiver::Instance() {
    return gInstance && !gInstance->IsDestroyed() ? gInstance : nullptr;
}

void TaskMsgReceiver::Awake() {
    gInstance = this;
}

void TaskMsgReceiver::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

void TaskMsgReceiver::PlayEffect() {
    ifNeedPlayEffect = false;
    engine::Transform* parent = UiCamera();
    engine::GameObject* prefab = ResourcesManager::get_Instance().GetUIEffect("effect_renwuwancheng1");
    if (!parent || !prefab) {
        Logger::LogError("TaskMsgReceiver: no UI camera or no effect effect_renwuwancheng1");
        return;
    }
    engine::GameObject* effect = engine::Instantiate(prefab, parent);
    effect->transform()->set_localPosition(engine::Vector3::zero);
    effect->transform()->set_localScale(engine::Vector3::one);
    effect->set_name("Effect");
    for (engine::Transform* child : effect->transform()->children())
        child->gameObject()->AddComponent<REZIRurizoDivev>()->renderQueue = kOverEveryPanel;
    effect->SetActive(true);
    Invoke(&TaskMsgReceiver::CloseEffect, kEffectSeconds);
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(AudioType_MissionComplete);
}

void TaskMsgReceiver::CloseEffect() {
    engine::Transform* parent = UiCamera();
    engine::Transform* effect = parent ? parent->Find("Effect") : nullptr;
    if (effect) engine::Destroy(effect->gameObject());
}

}  // namespace game
