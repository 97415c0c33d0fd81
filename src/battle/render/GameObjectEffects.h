#pragma once
// GameObjectEffects: a named set of effect objects on a model, switched by condition texts from
// scene and sequence data. Entry i pairs m_effectCondition[i] with m_effectPrefab[i]; a
// condition switches every entry whose key contains it. The objects go with the component.
//
// Messages (SendMessage by name, the text as below):
//   "EnableByCondition"   "condition" or "condition,wrapMode,time" (wrapMode as a number:
//                         1 Once, 2 Loop; time in seconds); without them the effect's own mode
//                         and time stay
//   "DisableByCondition"  "condition"
// Prefab properties: "m_effectCondition" (texts), "m_effectPrefab" (objects).
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/AnimationClip.h"
#include "platform/engine/Behaviour.h"

namespace game {

class GameObjectEffects : public engine::Behaviour {
public:
    GameObjectEffects();

    std::vector<std::string> m_effectCondition;
    std::vector<engine::Ref<engine::GameObject>> m_effectPrefab;
    // Built from the two lists, in their order; a repeated condition is logged and skipped.
    std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> m_effectMap;

    void Init();
    void EnableByCondition(const std::string& condition, engine::WrapMode wrapMode, float time);
    void DisableByCondition(const std::string& condition);

    void Awake() override;
    void OnDestroy() override;
    void Deserialize(const engine::Properties& properties) override;

private:
    void BuildMap();
    void OnEnableMessage(const std::string& text);
    void OnDisableMessage(const std::string& text);
    bool built_ = false;
};

}  // namespace game
