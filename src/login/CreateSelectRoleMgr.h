#pragma once
// CreateSelectRoleMgr: the role selection and creation scene's manager, a behaviour of the
// "Login" scene. So far what the log-in hands over: SaveData keeps the account's roles and the
// remembered password (in memory only), and Init leaves the log-in screen for the role scene
// and picks the hero shown first.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace game {

class UserRoleRe;

class CreateSelectRoleMgr : public engine::Behaviour {
public:
    // The manager; set in Awake, cleared in OnDestroy unless the application is quitting.
    static CreateSelectRoleMgr* Instance();

    std::vector<std::shared_ptr<UserRoleRe>> roleList;  // the account's roles, in server order
    int32_t defaultHeroNo = 0;                          // hero shown first; 0: none (creation)

    // Stores the roles and the log-in password; nothing else.
    void SaveData(std::vector<std::shared_ptr<UserRoleRe>> roles, std::string password);
    // Closes "LoginQueuePanel" and "LoginUIPanel" and picks defaultHeroNo: the hero of the role
    // named by the preference "CurrRoleId", else of the first role; 0 without roles.
    void Init();
    // The stored log-in password.
    const std::string& GetPassword() const { return password_; }

    void Awake() override;
    void OnDestroy() override;

private:
    std::string password_;
};

}  // namespace game
