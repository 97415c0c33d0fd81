#pragma once
// AttackMutualPanel: the mutual-attack matching panel (prefab "AttackMutualPanel"). So far it
// keeps the matched opponent it shows; with no opposing heroes it shows the dialog
// "AttackMutual_3", whose button closes the panel. Its art comes with the screen.
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace game {

class AttackAnotherMatchResp;

class AttackMutualPanel : public engine::Behaviour {
public:
    // The live panel, or nullptr.
    static AttackMutualPanel* Instance();

    void OnRespRedHeroesInfo(std::shared_ptr<AttackAnotherMatchResp> resp);

    void Awake() override;
    void OnDestroy() override;

    std::shared_ptr<AttackAnotherMatchResp> shown;
    int32_t refreshCount = 0;
};

}  // namespace game
