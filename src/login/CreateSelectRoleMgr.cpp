#include "login/CreateSelectRoleMgr.h"

#include "net/AccountRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/PlayerPrefs.h"
#include "startup/GlobalData.h"
#include "ui/UIMgr.h"

namespace game {

namespace {
engine::Ref<CreateSelectRoleMgr> g_instance;
}

CreateSelectRoleMgr* CreateSelectRoleMgr::Instance() {
    return g_instance.get();
}

void CreateSelectRoleMgr::Awake() {
    g_instance = this;
}

void CreateSelectRoleMgr::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    if (g_instance == this) g_instance = nullptr;
}

void CreateSelectRoleMgr::SaveData(std::vector<std::shared_ptr<UserRoleRe>> roles, std::string password) {
    roleList = std::move(roles);
    password_ = std::move(password);
}

void CreateSelectRoleMgr::Init() {
    if (UIMgr* ui = UIMgr::Instance()) {
        ui->CloseUI("LoginQueuePanel");
        ui->CloseUI("LoginUIPanel");
    }
    defaultHeroNo = 0;
    if (roleList.empty()) return;
    const int32_t current = engine::PlayerPrefs::GetInt("CurrRoleId", 0);
    if (current != 0) {
        for (const auto& role : roleList) {
            if (role && role->getRoleId() == current) {
                defaultHeroNo = role->getHeroNo();
                return;
            }
        }
    }
    if (roleList.front()) defaultHeroNo = roleList.front()->getHeroNo();
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::CreateSelectRoleMgr)
