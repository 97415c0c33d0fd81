#include "battle/flow/BattleModelManager.h"

#include "core/Logger.h"
#include "platform/engine/Transform.h"
#include "startup/ResourcesManager.h"

namespace game {

BattleModelManager& BattleModelManager::Instance() {
    static BattleModelManager instance;
    return instance;
}

bool BattleModelManager::IsSafeName(const std::string& text) {
    if (!text.empty() && (text.front() == '/' || text.front() == '\\')) return false;
    if (text.size() > 1 && text[1] == ':') return false;
    return text.find("..") == std::string::npos;
}

std::string BattleModelManager::Folder(ModelType type) {
    switch (type) {
        case ModelType::Heros: return "Model/Heros";
        case ModelType::Soldiers: return "Model/Soldiers";
        case ModelType::Units: return "Model/Units";
        case ModelType::Triggers: return "Model/Triggers";
        case ModelType::Arms: return "Model/Arms";
        case ModelType::Wings: return "Model/Wings";
    }
    return "Model";
}

engine::GameObject* BattleModelManager::CreateModel(ModelType type, const std::string& path, const std::string& name,
                                                    float time, engine::Transform* parent, engine::Vector3 position,
                                                    engine::Vector3 forward) {
    (void)time;
    if (name.empty() || !IsSafeName(name) || !IsSafeName(path)) {
        Logger::LogError("BattleModelManager refuses the model name \"" + path + "/" + name + "\"");
        return nullptr;
    }
    engine::GameObject* model = nullptr;
    auto& pooled = pool_[{type, name}];
    while (!pooled.empty() && !model) {
        model = pooled.back().get();
        pooled.pop_back();
    }
    if (!model) {
        std::string folder = Folder(type);
        if (!path.empty()) folder += "/" + path;
        model = ResourcesManager::get_Instance().InstantiateLocalPrefab(name, folder, true);
        if (!model) return nullptr;
        model->set_name(name);
        names_[model->GetInstanceID()] = name;
    }
    model->transform()->SetParent(parent, false);
    model->transform()->set_position(position);
    if (forward.sqrMagnitude() > 0) model->transform()->set_rotation(engine::Quaternion::LookRotation(forward));
    model->SetActive(true);
    return model;
}

void BattleModelManager::removeModel(engine::GameObject* model, ModelType type, float delay) {
    (void)delay;
    if (!model) return;
    model->SetActive(false);
    auto name = names_.find(model->GetInstanceID());
    pool_[{type, name != names_.end() ? name->second : model->name()}].emplace_back(model);
}

size_t BattleModelManager::PooledCount(ModelType type, const std::string& name) const {
    auto it = pool_.find({type, name});
    if (it == pool_.end()) return 0;
    size_t n = 0;
    for (const auto& ref : it->second)
        if (ref) ++n;
    return n;
}

}  // namespace game
