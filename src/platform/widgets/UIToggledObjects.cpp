/*
 * Switches two lists of objects on or off in step with a toggle on the same object. Awake finds
 * the toggle and hooks its onChange, and each later run of that list reads the value again and
 * applies it to both lists.
 */
#include "platform/widgets/UIToggledObjects.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Transform.h"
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
    // Looked up just here: with no toggle found, every later Toggle call returns early and the
    // objects keep their state.
    toggle_ = gameObject()->GetComponent<UIToggle>();
    if (UIToggle* t = toggle_.get()) EventDelegate::Add(t->onChange, {this, &UIToggledObjects::Toggle});
    Toggle(true);  // its own looks follow the toggle from the moment it is seen
}

void UIToggledObjects::Start() { Toggle(); }

void UIToggledObjects::OnDestroy() {
    if (UIToggle* t = toggle_.get()) EventDelegate::Remove(t->onChange, {this, &UIToggledObjects::Toggle});
}

void UIToggledObjects::Toggle() { Toggle(false); }

void UIToggledObjects::Toggle(bool ownOnly) {
    UIToggle* t = toggle_.get();
    if (!t) return;
    // Before the toggle has started, value() answers startsActive, so the pass from Awake already
    // shows the starting state.
    const bool on = t->value();
    auto shown = [&](engine::GameObject* go) {
        return go != nullptr && (!ownOnly || go->transform()->IsChildOf(transform()));
    };
    for (const auto& go : activate)
        if (shown(go.get())) go->SetActive(on);
    for (const auto& go : deactivate)
        if (shown(go.get())) go->SetActive(!on);
}

}  // namespace widgets
