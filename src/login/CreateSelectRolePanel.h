#pragma once
// CreateSelectRolePanel: the screen over the role scene (panel "CreateSelectRolePanel"). The role
// scene opens it once the camera has arrived and hands it the account's roles before its start.
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace game {

class UserRoleRe;

class CreateSelectRolePanel : public engine::Behaviour {
public:
    // The open panel, or nullptr.
    static CreateSelectRolePanel* Instance();

    std::vector<std::shared_ptr<UserRoleRe>> roleList;  // the account's roles, server order

    void SetData(std::vector<std::shared_ptr<UserRoleRe>> roles) { roleList = std::move(roles); }

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override { applicationIsQuitting_ = true; }

private:
    bool applicationIsQuitting_ = false;
};

}  // namespace game
