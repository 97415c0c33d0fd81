#pragma once
// AttackMutualPvpPanel: the entry screen of the real-time mutual attack (prefab
// "AttackMutualPvpPanel"): the real-time attacks left ("Condition305" less the role's count),
// the rules built from the mode's numbers, single matching (0xC041 {1}), team matching (0xC033,
// the player opens a team as its leader), the mode's store (type 10) and close. Both matchings
// need the energy of "Condition304"; without it the energy offer is shown and nothing is sent.
// Main thread only.
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace widgets {
class UILabel;
}

namespace game {

class AttackMutualPvpPanel : public engine::Behaviour {
public:
    static constexpr int32_t kMatchSound = 200069;
    static constexpr int32_t kStoreType = 10;
    static constexpr int32_t kEnergyOffer = 4;

    void OnCloseHandler(engine::GameObject* go);
    void OnSingleMatchHandler(engine::GameObject* go);
    void OnMultiMatchHandler(engine::GameObject* go);
    void OnShopHandler(engine::GameObject* go);
    // The role's energy covers "Condition304"; otherwise the energy offer opens and false.
    bool chargeEnergeEnough();

    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> m_closeBtn, m_singleMatchBtn, m_multiMatchBtn, m_shopBtn;
    engine::Ref<widgets::UILabel> m_countLabel;
};

}  // namespace game
