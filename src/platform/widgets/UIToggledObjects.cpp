#include "platform/widgets/UIToggledObjects.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/widgets/UIToggle.h"

namespace widgets {

ENGINE_REGISTER_COMPONENT(UIToggledObjects);

void UIToggledObjects::Deserialize(const engine::Properties& p) {
    for (engine::GameObject* go : p.GetGameObjectArray("activate")) activate.emplace_back(go);
    for (engine::GameObject* go : p.GetGameObjectArray("deactivate")) deactivate.emplace_back(go);
}

void UIToggledObjects::OnCloned(const engine::CloneContext& context) {
    for (auto& go : activate) go = context.Map(go);
    for (auto& go : deactivate) go = context.Map(go);
}

void UIToggledObjects::Awake() {
    toggle_ = gameObject()->GetComponent<UIToggle>();
    if (UIToggle* t = toggle_.get()) EventDelegate::Add(t->onChange, {this, &UIToggledObjects::Toggle});
}

void UIToggledObjects::Start() { Toggle(); }

void UIToggledObjects::OnDestroy() {
    if (UIToggle* t = toggle_.get()) EventDelegate::Remove(t->onChange, {this, &UIToggledObjects::Toggle});
}

void UIToggledObjects::Toggle() {
    UIToggle* t = toggle_.get();
    if (!t) return;
    const bool on = t->value();
    for (const auto& go : activate)
        if (go) go->SetActive(on);
    for (const auto& go : deactivate)
        if (go) go->SetActive(!on);
}

}  // namespace widgets
