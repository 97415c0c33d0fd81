#include "protocol/scene/SceneMsgReceiver.h"

#include <vector>

#include "city/SceneData.h"
#include "city/SceneMain.h"
#include "city/SceneTransmitFm.h"
#include "core/Logger.h"
#include "uibase/NetDelayMgr.h"
#include "features/worldmap/WorldMapMain.h"
#include "login/OtherRoleCheckPanel.h"
#include "model/CommonData.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "platform/engine/ComponentRegistry.h"
#include "net/records/SceneRecords.h"
#include "startup/LoadingMgr.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SceneMsgReceiver);

namespace {

template <class T>
std::shared_ptr<T> As(const std::shared_ptr<MessageBody>& body, int32_t id) {
    auto record = std::dynamic_pointer_cast<T>(body);
    if (!record) Logger::LogError("SceneMsgReceiver: message " + std::to_string(id) + " came without its body");
    return record;
}

}  // namespace

void SceneMsgReceiver::Awake() { InitNetMessage(); }

void SceneMsgReceiver::InitNetMessage() {
    using H = EventDispatcher::EventHandler;
    Client::NetMessageRegist(ServerMessage::SERVER_JOIN_SCENE_RESP, H(&OnRespJoinSence));
    Client::NetMessageRegist(ServerMessage::SERVER_OTHER_JOIN_SCENE_RESP, H(&OnRespOtherJoinScene));
    Client::NetMessageRegist(ServerMessage::SERVER_OTHER_EXIT_SCENE_RESP, H(&OnRespOtherExitScene));
    Client::NetMessageRegist(ServerMessage::SERVER_OTHER_ROLE_MOVE_RESP, H(&OnRespOtherRoleMove));
    Client::NetMessageRegist(ServerMessage::SERVER_UPDATE_NAME_RESP, H(&OnRespUpdateName));
    Client::NetMessageRegist(ServerMessage::SERVER_ROLE_EQUIPCHANGED_NOTIFY, H(&OnRespOtherHeroEquipChanged));
    Client::NetMessageRegist(ServerMessage::SERVER_CHECK_OTHER_ROEL_RESP, H(&OnRespCheckOtherRole));
}

void SceneMsgReceiver::OnRespJoinSence(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    NetDelayMgr::Instance().CloseLoadingUI();
    Client::CancelReSendMessage();
    auto resp = As<RoleJoinSceneResp>(body, id);
    if (!resp) return;
    SceneData& scene = SceneData::Instance();
    scene.SaveCurSceneNo(resp->getSceneNo());
    scene.SaveRoleCacheList(resp->getRolePointList());
    if (SceneMain* city = SceneMain::Instance()) {
        scene.ClearRoleDic();
        city->CreateAllRole();
        city->EnableControl();
        // The city's gate finds the rebuilt own role again.
        const SceneNpcInfo* gate = XmlFile::Instance().GetSceneNpcInfo(scene.GetCurSceneNo(), SceneNpcInfo::Function::Outside);
        engine::GameObject* gateObj = gate ? scene.GetNpcObj(gate->no) : nullptr;
        SceneTransmitFm* portal = gateObj ? gateObj->GetComponent<SceneTransmitFm>() : nullptr;
        if (portal) {
            portal->FindSelf();
        } else {
            Logger::LogError("SceneMsgReceiver: city " + std::to_string(scene.GetCurSceneNo()) + " has no gate portal");
        }
        if (UIMgr* ui = UIMgr::Instance(); ui && !ui->GetOpenUI("MainUIPanel")) ui->OpenUI("MainUIPanel");
        return;
    }
    const SceneInfo* row = XmlFile::Instance().GetSceneInfo(resp->getSceneNo());
    if (!row) {
        Logger::LogError("SceneMsgReceiver: no Scene row for city " + std::to_string(resp->getSceneNo()) +
                         "; nothing is loaded");
        return;
    }
    std::vector<SceneNpcInfo> npcs;
    for (const auto& entry : row->npcList) npcs.push_back(entry.second);
    scene.SaveNpcCacheList(npcs);
    if (LoadingMgr* loading = LoadingMgr::Instance()) loading->Load(row->modelScene, true);
}

void SceneMsgReceiver::OnRespOtherJoinScene(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<OtherAddPointResp>(body, id);
    if (!resp || !resp->getAddRolePoint()) return;
    SceneData::Instance().AddRoleCache(resp->getAddRolePoint());
    if (SceneMain* city = SceneMain::Instance()) city->CreateRole(resp->getAddRolePoint());
}

void SceneMsgReceiver::OnRespOtherExitScene(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<DelPointResp>(body, id);
    if (!resp) return;
    if (resp->getAIType() == 1) {
        SceneData::Instance().RemoveRoleObj(resp->getChangeAIId());
    } else if (resp->getAIType() == 2) {
        Logger::Log("Npc Exit !!");
    }
}

void SceneMsgReceiver::OnRespOtherRoleMove(int32_t, const void*, std::shared_ptr<MessageBody>) {}

void SceneMsgReceiver::OnRespUpdateName(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    if (!SceneMain::Instance()) return;
    auto resp = As<NotifyUpdateNameResp>(body, id);
    if (!resp) return;
    SceneData::Instance().UpdateRoleName(resp->getRoleId(), resp->getRoleName(), resp->getClubName());
}

void SceneMsgReceiver::OnRespOtherHeroEquipChanged(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    SceneMain* city = SceneMain::Instance();
    if (!city) return;
    auto resp = As<NotifyUpdateEquipResp>(body, id);
    if (!resp) return;
    SceneData::Instance().UpdateRoleAvatarEquipStr(resp->getRoleId(), resp->getEquipNoStr());
    city->HeroAvatar(*resp);
}

void SceneMsgReceiver::OnRespCheckOtherRole(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    NetDelayMgr::Instance().CloseLoadingUI();
    if (!SceneMain::Instance() && !WorldMapMain::Instance()) return;
    auto resp = As<QueryOtherAIResp>(body, id);
    if (!resp) return;
    if (resp->getResult() != 1) {
        Client::ResultError(resp->getResult());
        return;
    }
    CommonData::Instance().set_OtherHeroInfoRe(resp->getHeroInfo());
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* opened = ui ? ui->OpenUI(OtherRoleCheckPanel::kPanelName) : nullptr;
    OtherRoleCheckPanel* panel = opened ? opened->gameObject()->GetComponent<OtherRoleCheckPanel>() : nullptr;
    if (!panel) return;
    std::vector<std::shared_ptr<OtherHeroInfo>> heroes;
    for (const auto& hero : resp->getHeroList())
        if (hero) heroes.push_back(hero);
    panel->SetOtherHeroInfoList(std::move(heroes));
    panel->setTargetRoleId(resp->getOtherRoleId());
    panel->setHeroCardData(resp->getHeroInfo());
    panel->setOtherHeroFightValue(resp->getFightValue());
    panel->setOtherName(resp->getOtherRoleName());
}

}  // namespace game
