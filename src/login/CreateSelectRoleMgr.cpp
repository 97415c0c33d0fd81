#include "login/CreateSelectRoleMgr.h"

#include "net/AccountRecords.h"

namespace game {

CreateSelectRoleMgr& CreateSelectRoleMgr::Instance() {
    static CreateSelectRoleMgr instance;
    return instance;
}

void CreateSelectRoleMgr::SaveData(RoleList roleList, std::string password) {
    roleList_ = std::move(roleList);
    password_ = std::move(password);
}

void CreateSelectRoleMgr::Init(std::any) {
    ++initCount_;
}

}  // namespace game
