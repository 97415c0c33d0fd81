#pragma once
// ShowHeroTest: a preview rig for content authors; at its start it sends its object along
// `path` with the tween kit's path move (4 s, ease-in-out cubic, not turned to the path).
// Nothing in the game's flows uses it.
//
// Prefab properties: "path" [@points].
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace engine {
class Transform;
}

namespace game {

class ShowHeroTest : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> path;

    ShowHeroTest();
    void Start() override;
    void complete() {}
    void Deserialize(const engine::Properties& properties) override;

private:
    void OnComplete(const std::string&) { complete(); }
};

}  // namespace game
