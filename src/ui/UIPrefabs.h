#pragma once
// Placing a bundled widget prefab ("UI/Panel/" + name) under a parent, as the shared item, head
// and card widgets are placed: at local zero with unit scale, active. The template is kept by the
// resource manager (lists place it once per cell) until its prefab cache is cleared.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The placed copy, or null when the prefab is missing (logged with `owner`'s name).
engine::GameObject* PlaceUIPrefab(const char* owner, const char* name, engine::Transform* parent);

}  // namespace game
