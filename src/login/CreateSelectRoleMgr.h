#pragma once
// CreateSelectRoleMgr: the role selection and creation scene's manager. So far what the
// verification reply hands over: the account's roles and the remembered password, kept for the
// role scene, and the start of that scene (a fade handler). The password is a credential: never
// log it.
#include <any>
#include <memory>
#include <string>
#include <vector>

namespace game {

class UserRoleRe;

class CreateSelectRoleMgr {
public:
    using RoleList = std::vector<std::shared_ptr<UserRoleRe>>;

    static CreateSelectRoleMgr& Instance();

    // Keeps the account's roles (in the server's order) and the password for the role scene.
    void SaveData(RoleList roleList, std::string password);
    // Starts the role selection and creation scene; used as a fade handler (param ignored).
    void Init(std::any param);

    const RoleList& roleList() const { return roleList_; }
    const std::string& password() const { return password_; }
    // How many times the scene was started in this run.
    int initCount() const { return initCount_; }

private:
    CreateSelectRoleMgr() = default;
    RoleList roleList_;
    std::string password_;
    int initCount_ = 0;
};

}  // namespace game
