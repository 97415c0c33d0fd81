/*
 * Loads a UI panel prefab by name, clones it and places the clone under the given parent, or logs
 * and returns null when there is no prefab.
 */
#include "ui/UIPrefabs.h"

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "startup/COMMDEF.h"
#include "startup/ResourcesManager.h"

namespace game {

engine::GameObject* PlaceUIPrefab(const char* owner, const char* name, engine::Transform* parent) {
    engine::GameObject* prefab = ResourcesManager::get_Instance()
                                     .LoadPrefabForLocal(name, COMMDEF::RESPATH_UI_PANEL, true)
                                     .gameObject();
    if (!prefab) {
        engine::Debug::LogError(std::string(owner) + ": the prefab UI/Panel/" + name + " is missing");
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(prefab);
    engine::Transform* t = go->transform();
    // Parent first, since the position and scale set next are local to it. Rotation is not reset
    // here. Activation comes last, when the copy is in place.
    t->SetParent(parent, false);
    t->set_localPosition(engine::Vector3::zero);
    t->set_localScale(engine::Vector3::one);
    go->SetActive(true);
    return go;
}

}  // namespace game
