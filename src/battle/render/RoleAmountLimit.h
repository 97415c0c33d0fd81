#pragma once
// RoleAmountLimit: on a role object of the city; shows the role's "Model" only while the role's
// place in the city's role map (entry order, own role included) is below the graphics role
// limit (5, 35 or 50). Re-evaluated on every role-amount event; the own role is never hidden.
#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace game {

class RoleAmountLimit : public engine::Behaviour {
public:
    int64_t roleId = 0;

    void Start() override;
    void OnDestroy() override;
    void MainCityRoleAmountChangedHandler();

private:
    void Unsubscribe();
    bool subscribed_ = false;
};

}  // namespace game
