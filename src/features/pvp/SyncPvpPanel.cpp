#include "features/pvp/SyncPvpPanel.h"

#include "model/RoleData.h"
#include "platform/engine/ComponentRegistry.h"
#include "startup/LoadingMgr.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SyncPvpPanel);

namespace {
SyncPvpPanel* g_instance = nullptr;
}

SyncPvpPanel* SyncPvpPanel::Instance() {
    return g_instance;
}

void SyncPvpPanel::Awake() {
    g_instance = this;
}

void SyncPvpPanel::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void SyncPvpPanel::ShowVSPanel(const std::vector<std::shared_ptr<RoleInfoVo>>& roleInfoVoList) {
    versus = roleInfoVoList;
    EnterToFight();
}

void SyncPvpPanel::EnterToFight() {
    RoleData::Instance().set_CurrentBattleState(BattleState::PVP);
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("SyncPvpPanel");
    if (LoadingMgr* loading = LoadingMgr::Instance()) loading->Load("zc_jingjichang", true);
}

}  // namespace game
