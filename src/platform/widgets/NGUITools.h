#pragma once
// Helpers in the manner of the toolkit's tools: adding children, switching objects on and
// off, finding components among parents, widget colliders, depths and the UI sound volume.
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

namespace widgets {

class UICamera;

class NGUITools {
public:
    // ---- children ----
    // A new empty child "GameObject" of parent (its layer), at local zero with scale one.
    static engine::GameObject* AddChild(engine::GameObject* parent);
    // A clone of prefab under parent, at local zero, no rotation, scale one, parent's layer.
    static engine::GameObject* AddChild(engine::GameObject* parent, const engine::GameObject* prefab);
    // A new child carrying a T (named after the type).
    template <class T>
    static T* AddChild(engine::GameObject* parent, const char* name = "GameObject") {
        engine::GameObject* go = AddChild(parent);
        if (go == nullptr) return nullptr;
        go->set_name(name);
        return go->AddComponent<T>();
    }

    // ---- active state ----
    // The UI camera of a layer: the first enabled event camera (list order) whose event mask
    // holds it; null when none does.
    static UICamera* FindCameraForLayer(int layer);
    static void SetActive(engine::GameObject* go, bool state);
    static void SetActiveSelf(engine::GameObject* go, bool state) { SetActive(go, state); }
    static void SetActiveChildren(engine::GameObject* go, bool state);
    static bool GetActive(const engine::GameObject* go) { return go != nullptr && go->activeInHierarchy(); }
    static bool GetActive(const engine::Behaviour* b);

    // ---- lookup ----
    template <class T>
    static T* FindInParents(const engine::GameObject* go) {
        return go != nullptr ? go->GetComponentInParent<T>() : nullptr;
    }
    template <class T>
    static T* FindInParents(const engine::Transform* t) {
        return t != nullptr ? FindInParents<T>(t->gameObject()) : nullptr;
    }
    // "Root/Child/Grandchild" of an object.
    static std::string GetHierarchy(const engine::GameObject* go);

    // ---- widgets ----
    // Tells the widgets below go that their parents changed (they are redrawn).
    static void MarkParentAsChanged(engine::GameObject* go);
    // Adds (or resizes) a box collider covering the widgets of go.
    static void AddWidgetCollider(engine::GameObject* go);
    static void UpdateWidgetCollider(engine::GameObject* go);
    // One more than the highest widget depth below go (0 when none).
    static int CalculateNextDepth(const engine::GameObject* go);
    // Raises every widget and panel below go by `amount` depth.
    static void AdjustDepth(engine::GameObject* go, int amount);

    // ---- sound ----
    // The UI sound volume (0..1), kept in the preferences under "Sound".
    static float soundVolume();
    static void set_soundVolume(float volume);
    // Plays a UI clip at volume x soundVolume; headless the last request is recorded.
    static void PlaySound(const std::string& clip, float volume = 1.0f, float pitch = 1.0f);
    static const std::string& lastPlayedSound();
    static float lastPlayedVolume();

    static void Destroy(engine::Object* obj) { engine::Destroy(obj); }
    static void DestroyImmediate(engine::Object* obj) { engine::DestroyImmediate(obj); }
};

}  // namespace widgets
