#pragma once
// Building game objects from prefab and scene descriptions (PrefabDescription.h).
//
// A tree is built dormant (no lifecycle calls, in no scene): every node becomes a game object
// with its local pose, layer, tag and active flag; every component is added by its registered
// type name; then each component's Deserialize reads its properties, with "@path" references
// resolved against the tree's root. Only then is the tree awoken (Awake/OnEnable, as
// Instantiate does), or kept dormant as a prefab template for Instantiate.
//
// Problems never stop a build: an unknown component type or a layer name nobody defined is
// logged (with the file, node path and component index) and skipped; an exception thrown by a
// Deserialize is logged and the build goes on.
#include <string_view>

#include "platform/engine/PrefabDescription.h"

namespace engine {

class GameObject;
class Transform;

class Prefab {
public:
    // Builds a dormant tree from a node; file names the source in messages.
    static GameObject* BuildDormant(const NodeDescription& node, std::string_view file);
    // Builds and awakens: the root joins the active scene, or goes under parent (local pose kept).
    static GameObject* Build(const PrefabDescription& prefab, Transform* parent = nullptr);
    // Loads <path>.prefab.json (Resources::Load) and instantiates it: the clone is named
    // "<name>(Clone)" and awoken. Null (logged) when the prefab is missing or malformed.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
};

}  // namespace engine
