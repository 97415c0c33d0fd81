/*
 * Keeps scene obstacles in a map from name to objects, filled once from the loaded scene and then
 * used by the open and close functions. The map holds references without owning the objects, so
 * each use checks that the object still exists.
 */
#include "features/stages/ObstacleGroups.h"

#include "core/SceneBehaviours.h"
#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game {

bool CollectObstacleGroups(ObstacleGroups& groups) {
    // Cleared before the search, so a scene without the root does not keep the groups of an
    // earlier one.
    groups.clear();
    engine::GameObject* root = engine::GameObject::Find("Map/Obstacle");
    if (!root) return false;
    engine::Transform* t = root->transform();
    // Only direct children count; deeper objects belong to their obstacle.
    for (int i = 0; i < t->childCount(); ++i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        groups[child->name()].push_back(child);
    }
    return true;
}

void OpenObstacleGroups(const ObstacleGroups& groups, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        auto it = groups.find(name);
        if (it == groups.end()) continue;
        for (const auto& go : it->second) {
            if (!go) continue;
            if (auto* anim = go->GetComponent<engine::Animation>()) {
                anim->Play("diefly");
                // The delay leaves the animation time to be seen; switching the object off here
                // would hide it at once.
                go->AddComponent<AutoDisable>()->m_time(0.9f);
            } else {
                go->SetActive(false);
            }
        }
    }
}

void CloseObstacleGroups(const ObstacleGroups& groups, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        auto it = groups.find(name);
        if (it == groups.end()) continue;
        for (const auto& go : it->second) {
            if (!go) continue;
            if (auto* anim = go->GetComponent<engine::Animation>()) anim->Play("idle");
            // Needed for both kinds, since opening ends with the object inactive either way.
            go->SetActive(true);
        }
    }
}

}  // namespace game
