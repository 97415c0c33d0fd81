#pragma once
// BattleModelManager: the battle's model pool. CreateModel hands out a pooled inactive model of
// the same kind and name or makes one from the prefab "Model/<kind folder>/<path>/<name>"; the
// model is placed under the parent at the world position, facing the direction, and activated.
// removeModel deactivates the model and keeps it for the next request of that name.
//
// Names and paths come from table and server text: a name or path that is absolute or holds ".."
// is refused (logged) and gives no model, so they reach files only through the resource lookup.
// The pool holds references: models destroyed with their scene simply drop out.
// Main thread only.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace game {

class BattleModelManager {
public:
    enum class ModelType { Heros, Soldiers, Units, Triggers, Arms, Wings };

    static BattleModelManager& Instance();

    // A model, or null (logged by the caller's context) when the name is refused or the prefab
    // is missing.
    engine::GameObject* CreateModel(ModelType type, const std::string& path, const std::string& name, float time,
                                    engine::Transform* parent, engine::Vector3 position, engine::Vector3 forward);
    // Back to the pool (deactivated). The delay is kept for callers; only 0 is used.
    void removeModel(engine::GameObject* model, ModelType type, float delay = 0);

    // Whether the model was made by this pool (it goes back here rather than being destroyed).
    bool IsPooled(const engine::GameObject* model) const {
        return model && names_.count(model->GetInstanceID()) != 0;
    }
    // Pooled (inactive) models of that kind and name.
    size_t PooledCount(ModelType type, const std::string& name) const;
    // Empties the pool (the battle scene is left).
    void Clear() { pool_.clear(); names_.clear(); }

    static bool IsSafeName(const std::string& text);
    static std::string Folder(ModelType type);

private:
    std::map<std::pair<ModelType, std::string>, std::vector<engine::Ref<engine::GameObject>>> pool_;
    std::map<int, std::string> names_;  // instance id → pool name
};

}  // namespace game
