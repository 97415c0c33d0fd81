#pragma once
// GameObject: a named node of the scene with a Transform and components; plus the engine's
// object-wide functions (Instantiate, Find..., FindObjectOfType) and LayerMask.
//
// Sections: creation | state (active, layer, tag) | components | search | building (prefabs)
//
// Lifecycle (order and rules in Lifecycle.cpp): a game object is active in the hierarchy when
// it and all its parents are active and its root is not dormant. Components added to an object
// that is active in the hierarchy get Awake and OnEnable at once; on an inactive one they wait
// until it becomes active.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace engine {

class GameObject final : public Object {
public:
    ~GameObject() override;

    // ---- creation ----
    // A new active root object in the active scene, with only a Transform.
    static GameObject* Create(std::string name = "New Game Object");

    // ---- state ----
    void set_name(std::string name) override;  // components carry the same name
    Transform* transform() const { return transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating runs Awake (first time) and OnEnable over the subtree that becomes active;
    // deactivating runs OnDisable and stops the coroutines of its behaviours.
    void SetActive(bool value);
    int layer() const { return layer_; }
    void set_layer(int layer);  // 0..31; others refused (logged)
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // The handle of the scene this object's root belongs to (Runtime.h); 0 while dormant.
    int scene() const;

    // ---- components ----
    // Adds a new T (Awake/OnEnable at once when active in the hierarchy). A second Transform is
    // refused (nullptr, logged).
    template <class T>
    T* AddComponent();
    // Adds a component by its registered type name; an unknown name is logged and gives nullptr.
    Component* AddComponent(std::string_view typeName);
    template <class T>
    T* GetComponent() const;
    // The first component whose registered type name is typeName, or nullptr.
    Component* GetComponent(std::string_view typeName) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth first in child order. Objects inactive in
    // the hierarchy are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its parents.
    template <class T>
    T* GetComponentInParent() const;
    // Every live component, Transform first, in the order added.
    std::vector<Component*> GetAllComponents() const;
    // Calls at once every component of this object that registered `method`; false when none
    // did. Exceptions from handlers are logged.
    bool SendMessage(std::string_view method, const std::string& text = {}) const;

    // ---- search (active objects of the loaded scenes, in hierarchy order; objects on which
    //      Destroy was called are no longer found) ----
    // "name": the first active object with that name anywhere; "a/b/c": an active object named a
    // (anywhere) with that path of children; "/a/b": the path from a root.
    static GameObject* Find(std::string_view path);
    static GameObject* FindWithTag(std::string_view tag);
    static GameObject* FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // ---- building (the prefab and scene builders) ----
    // A new root that stays dormant: it and everything attached below it get no lifecycle
    // calls, belong to no scene and are not found by searches until Awaken. Typical use:
    //   root = CreateDormant(..); child = CreateDormant(..); child->transform()->SetParent(
    //   root->transform(), false); AddComponent(..); Deserialize(..) on each; root->Awaken();
    // A dormant tree is also a valid prefab template for Instantiate (which awakens the clone).
    static GameObject* CreateDormant(std::string name);
    bool IsDormant() const;  // this object's root is dormant
    // Brings a dormant root to life: it joins the active scene (or goes under `parent`, keeping
    // its local pose) and the active part of the tree gets Awake and OnEnable, parents first.
    // Refused (logged) for objects that are not dormant roots.
    void Awaken(Transform* parent = nullptr);
    // Awakens several dormant roots as one scene does: every root joins the active scene first,
    // then each gets its lifecycle calls in order, so an Awake can find any object of the set.
    static void AwakenAll(const std::vector<GameObject*>& roots);

private:
    friend class detail::Lifecycle;
    friend class Runtime;
    friend class Transform;
    GameObject(std::string name, bool dormant);
    Component* Attach(std::unique_ptr<Component> component);  // the common end of AddComponent
    template <class T>
    void Collect(std::vector<T*>& out, bool includeInactive, bool first) const;

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool dormant_ = false;  // meaningful on roots
    int scene_ = 0;         // meaningful on roots
    size_t slot_ = 0;       // index in the runtime's object table
};

// ---- object-wide functions ----

// Clones an object with its whole tree: the clone is named "<name>(Clone)", has copies of every
// component (see Component.h) and keeps the original's local pose. A root clone goes to the
// active scene; with `parent` it is placed under it (instantiateInWorldSpace keeps the original's
// world pose, otherwise its local pose). Awake/OnEnable run before this returns when the clone
// is active. Null gives nullptr.
GameObject* Instantiate(const GameObject* original);
GameObject* Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace = false);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
namespace detail {
// Clones the component's object (see Instantiate) and returns the clone's copy of it.
Component* InstantiateComponent(const Component* original, Transform* parent);
}  // namespace detail

// Clones the component's object and returns the clone's matching component.
template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
T* Instantiate(const T* original, Transform* parent = nullptr) {
    return static_cast<T*>(detail::InstantiateComponent(original, parent));
}

namespace detail {
// Every live, non-dormant game object in hierarchy order (scene by scene, roots in order, depth
// first, the keep-on-load scene last).
std::vector<GameObject*> AllSceneObjects();
// The same walk without a copy: the first object for which visit returns true, or nullptr.
GameObject* ForEachSceneObject(const std::function<bool(GameObject*)>& visit);
}  // namespace detail

// The first component of type T on an active object (inactive ones too when includeInactive).
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    detail::ForEachSceneObject([&](GameObject* go) {
        if (!includeInactive && !go->activeInHierarchy()) return false;
        found = go->GetComponent<T>();
        return found != nullptr;
    });
    return found;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (GameObject* go : detail::AllSceneObjects()) {
        if (!includeInactive && !go->activeInHierarchy()) continue;
        for (T* c : go->GetComponents<T>()) out.push_back(c);
    }
    return out;
}

// Layer names, 0..31. Built in: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water",
// 5 "UI"; the game names the others with SetLayerName.
class LayerMask {
public:
    static int NameToLayer(std::string_view name);  // -1 when no layer has that name
    static std::string LayerToName(int layer);      // "" when unnamed or out of range
    static void SetLayerName(int layer, std::string name);
    // A mask with the bit of each named layer (unknown names add nothing).
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine

// ---- template definitions ----
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/TypeCast.h"

namespace engine {

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    if constexpr (std::is_same_v<T, Transform>) {
        return static_cast<T*>(Attach(nullptr));  // refused with a log line
    } else {
        ComponentRegistry::EntryFor<T>();  // so that clones of it can be made
        return static_cast<T*>(Attach(std::make_unique<T>()));
    }
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->IsDestroyed()) continue;
        if (T* t = FastCast<T>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->IsDestroyed()) continue;
        if (T* t = FastCast<T>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
void GameObject::Collect(std::vector<T*>& out, bool includeInactive, bool first) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (c->IsDestroyed()) continue;
        if (T* t = FastCast<T>(c.get())) {
            out.push_back(t);
            if (first) return;
        }
    }
    for (Transform* child : transform_->children_) {
        child->gameObject()->Collect(out, includeInactive, first);
        if (first && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    Collect(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    Collect(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        if (T* c = t->gameObject()->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}

}  // namespace engine
