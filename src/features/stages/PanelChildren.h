#pragma once
// Looking up a panel's screen objects by their path under a root: a missing root or path gives
// null, and setting the state or text of a missing object does nothing, so a prefab without an
// optional object still opens.
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UILabel.h"

namespace game::panel {

inline engine::GameObject* Child(engine::Transform* root, std::string_view path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

template <typename T>
T* ChildComponent(engine::Transform* root, std::string_view path) {
    engine::GameObject* go = Child(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}

inline void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

inline void SetActive(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

inline void SetActive(engine::Transform* root, std::string_view path, bool on) {
    if (engine::GameObject* go = Child(root, path)) go->SetActive(on);
}

inline void SetLabel(engine::Transform* root, std::string_view path, const std::string& text) {
    if (auto* label = ChildComponent<widgets::UILabel>(root, path)) label->set_text(text);
}

}  // namespace game::panel
