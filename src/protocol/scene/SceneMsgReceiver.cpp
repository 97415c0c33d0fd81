/*
 * Takes the server's city and world-map messages and turns them into cached data and visible
 * objects. Awake registers the rows of Table with Client, which then calls the matching static
 * handler with the message id and body. Most handlers cast the body through As, update SceneData
 * or WorldMapData, and then touch SceneMain or WorldMapMain if that screen exists. When the city
 * is not there yet, its join reply fills the caches and starts loading the scene; the replies that
 * open the world map do the same. The table also binds the escort and mine replies.
 */
#include "protocol/scene/SceneMsgReceiver.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "city/SceneData.h"
#include "city/SceneMain.h"
#include "city/SceneTransmitFm.h"
#include "core/Logger.h"
#include "uibase/NetDelayMgr.h"
#include "core/TextParse.h"
#include "features/worldmap/WorldMapDataScreens.h"
#include "features/worldmap/WorldMapMain.h"
#include "features/worldmap/WorldMapSelfMoveController.h"
#include "model/RoleData.h"
#include "model/WorldMapData.h"
#include "net/records/WorldMapRecords.h"
#include "protocol/scene/SceneMsgSender.h"
#include "uibase/SystemInfoTipsPanel.h"
#include "login/OtherRoleCheckPanel.h"
#include "model/CommonData.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "platform/engine/ComponentRegistry.h"
#include "net/records/SceneRecords.h"
#include "protocol/connection/ClientErrors.h"
#include "startup/LoadingMgr.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SceneMsgReceiver);

namespace {

// Gives the body as the wanted record, or null with a logged error when it is missing or of
// another type. Callers must test the result. Unlike the RoleMsgReceiver handlers, which throw, a
// bad message here is dropped and the game goes on. The id serves the log line alone.
template <class T>
std::shared_ptr<T> As(const std::shared_ptr<MessageBody>& body, int32_t id) {
    auto record = std::dynamic_pointer_cast<T>(body);
    if (!record) Logger::LogError("SceneMsgReceiver: message " + std::to_string(id) + " came without its body");
    return record;
}

}  // namespace

// The engine calls Awake when the component comes to life, and from then on the messages reach the
// handlers.
void SceneMsgReceiver::Awake() { InitNetMessage(); }

// Pairs message ids with handlers. The handlers are static members, so a row needs no object, and
// a new message is bound by adding a row.
std::span<const SceneMsgReceiver::Entry> SceneMsgReceiver::Table() {
    using SM = ServerMessage;
    // Must stay static: the returned span only points at this array and would dangle if the array
    // ended with the call.
    static const Entry table[] = {
        // city
        {SM::SERVER_JOIN_SCENE_RESP, &OnRespJoinSence},
        {SM::SERVER_OTHER_JOIN_SCENE_RESP, &OnRespOtherJoinScene},
        {SM::SERVER_OTHER_EXIT_SCENE_RESP, &OnRespOtherExitScene},
        {SM::SERVER_OTHER_ROLE_MOVE_RESP, &OnRespOtherRoleMove},
        {SM::SERVER_CHECK_OTHER_ROEL_RESP, &OnRespCheckOtherRole},
        {SM::SERVER_UPDATE_NAME_RESP, &OnRespUpdateName},
        // world map
        {SM::SERVER_WORLDMAP_JOIN_RESP, &OnRespWorldMapGo},
        {SM::SERVER_WORLDMAP_SELF_MOVE_RESP, &OnRespWorldMapSelfMove},
        {SM::SERVER_WORLDMAP_OTHER_JOIN_RESP, &OnRespWorldMapOtherJoin},
        {SM::SERVER_WORLDMAP_OTHER_EXIT_RESP, &OnRespWorldMapOtherExit},
        {SM::SERVER_WORLDMAP_OTHER_MOVE_RESP, &OnRespWorldMapOtherMove},
        {SM::SERVER_WORLDMAP_NPC_ADD_RESP, &OnRespWorldMapNpcAdd},
        {SM::SERVER_WORLDMAP_NPC_REMOVE_RESP, &OnRespWorldMapNpcRemove},
        {SM::SERVER_WORLDMAP_FIGHT_RESP, &OnRespWorldMapFight},
        {SM::SERVER_WORLDMAP_FIGHT_NOTIFY_RESP, &OnRespWorldMapFightNofity},
        {SM::SERVER_WORLDMAP_STAY_NPC_RESP, &OnRespWorldMapStayNpc},
        {SM::SERVER_WORLDMAP_SHOW_OTHER_RESP, &OnRespWorldMapShowOther},
        {SM::SERVER_WORLDMAP_QUERY_SELFINFO_RESP, &OnRespWorldMapQuerySelfPos},
        // escort
        {SM::SERVER_ESCORT_QUERY_RESP, &OnRespQueryEscort},
        {SM::SERVER_ESCORT_REFRESH_RESP, &OnRespRefreshEscort},
        {SM::SERVER_ESCORT_START_RESP, &OnRespStartEscort},
        {SM::SERVER_ESCORT_HELP_RESP, &OnRespHelpEscort},
        {SM::SERVER_ESCORT_HELP_NOTIFY_RESP, &OnRespHelpEscortNotify},
        {SM::SERVER_ESCORT_HELP_EXEC_RESP, &OnRespExecEscortHelp},
        {SM::SERVER_ESCORT_END_RESP, &OnRespEndEscort},
        {SM::SERVER_ESCORT_ROB_NOTIFY_RESP, &OnRespEscortRobNotify},
        {SM::SERVER_ESCORT_ROB_END_RESP, &OnRespEscortRobEnd},
        {SM::SERVER_ESCORT_CHECK_OTHER_RESP, &OnRespCheckOtherEscort},
        {SM::SERVER_ESCORT_BUY_RESP, &OnRespBuyOrangeEscort},
        // mines
        {SM::SERVER_QUERY_SELF_MINE_RESP, &OnRespQuerySelfMine},
        {SM::SERVER_REFRESH_SELF_MINE_RESP, &OnRespRefreshSelfMine},
        {SM::SERVER_QUERY_SCENE_MINE_RESP, &OnRespQuerySceneMine},
        {SM::SERVER_REFRESH_SCENE_MINE_RESP, &OnRespRefreshSceneMine},
        {SM::SERVER_QUERY_MINE_DETAIL_RESP, &OnRespQueryMineDetail},
        {SM::SERVER_QUERY_MINE_COLLECT_RESP, &OnRespQueryMineCollect},
        {SM::SERVER_QUERY_MINE_LOOT_RESP, &OnRespQueryMineLoot},
        {SM::SERVER_GET_MINE_PRIZE_RESP, &OnRespGetMinePrize},
        {SM::SERVER_QUERY_MINE_HERO_RESP, &OnRespQueryMineHero},
        {SM::SERVER_DROP_MINE_RESP, &OnRespDropMine},
        {SM::SERVER_INVITE_MINE_HELP_RESP, &OnRespInviteMineHelp},
        {SM::SERVER_AGREE_MINE_HELP_RESP, &OnRespAgreeMineHelp},
        {SM::SERVER_MINE_DEPLOY_RESP, &OnRespChangeDeploy},
        {SM::SERVER_BUY_MINE_NUM_RESP, &OnRespBuyMineNum},
        // city: the equipment notice closes the table
        {SM::SERVER_ROLE_EQUIPCHANGED_NOTIFY, &OnRespOtherHeroEquipChanged},
    };
    return table;
}

void SceneMsgReceiver::InitNetMessage() {
    for (const Entry& e : Table()) Client::NetMessageRegist(e.id, EventDispatcher::EventHandler(e.handler));
}

// Reads a comma-separated id list. "12,,x7,30" gives 12 and 30: the empty part is passed over
// silently and "x7" is logged and skipped, so one bad id does not cost the others. Order and
// repeated ids are kept, and an empty text gives an empty list.
std::vector<int32_t> SceneMsgReceiver::SplitIds(const std::string& text) {
    std::vector<int32_t> ids;
    for (const std::string& part : SplitStrings(text, ',')) {
        if (part.empty()) continue;
        if (std::optional<int32_t> id = ParseInt32(part)) {
            ids.push_back(*id);
        } else {
            Logger::LogWarning("SceneMsgReceiver: id \"" + part + "\" of the list \"" + text + "\" is not a number; skipped");
        }
    }
    return ids;
}

// The reply to JoinScene, with two outcomes. If the city is already on screen, as after a
// reconnection, its roles are rebuilt in place. If not, the roles and NPCs are cached and the
// city's scene is loaded.
void SceneMsgReceiver::OnRespJoinSence(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    NetDelayMgr::Instance().CloseLoadingUI();
    // The join has been answered, so the kept request must not go out again on a later
    // Client::ReSend. Like closing the indicator, this happens before the body is checked.
    Client::CancelReSendMessage();
    auto resp = As<RoleJoinSceneResp>(body, id);
    if (!resp) return;
    SceneData& scene = SceneData::Instance();
    // Scene number and role list are stored before the branch: the city branch looks up its gate
    // by this number, and both branches need the roles cached.
    scene.SaveCurSceneNo(resp->getSceneNo());
    scene.SaveRoleCacheList(resp->getRolePointList());
    if (SceneMain* city = SceneMain::Instance()) {
        // The role dictionary is emptied before CreateAllRole, so roles from before the join do
        // not stay beside the rebuilt ones.
        scene.ClearRoleDic();
        city->CreateAllRole();
        // Gives back the control that OnReconnectServerResp took away before it asked to join
        // again.
        city->EnableControl();
        // The city's gate finds the rebuilt own role again.
        const SceneNpcInfo* gate = XmlFile::Instance().GetSceneNpcInfo(scene.GetCurSceneNo(), SceneNpcInfo::Function::Outside);
        // Each step may come back null: no gate row, no object for it, or no portal component. All
        // three end in the one error below, and the join still goes on.
        engine::GameObject* gateObj = gate ? scene.GetNpcObj(gate->no) : nullptr;
        SceneTransmitFm* portal = gateObj ? gateObj->GetComponent<SceneTransmitFm>() : nullptr;
        if (portal) {
            portal->FindSelf();
        } else {
            Logger::LogError("SceneMsgReceiver: city " + std::to_string(scene.GetCurSceneNo()) + " has no gate portal");
        }
        // Opened only when it is not up already, since a rejoin can find the main panel still
        // open.
        if (UIMgr* ui = UIMgr::Instance(); ui && !ui->GetOpenUI("MainUIPanel")) ui->OpenUI("MainUIPanel");
        return;
    }
    // The row supplies both the NPC list and the name of the scene to load, so without it there is
    // nothing to go on with.
    const SceneInfo* row = XmlFile::Instance().GetSceneInfo(resp->getSceneNo());
    if (!row) {
        Logger::LogError("SceneMsgReceiver: no Scene row for city " + std::to_string(resp->getSceneNo()) +
                         "; nothing is loaded");
        return;
    }
    std::vector<SceneNpcInfo> npcs;
    for (const auto& entry : row->npcList) npcs.push_back(entry.second);
    // Saved before the load starts, so the NPCs are in the cache by the time the new scene needs
    // them.
    scene.SaveNpcCacheList(npcs);
    if (LoadingMgr* loading = LoadingMgr::Instance()) loading->Load(row->modelScene, true);
}

// The newcomer is cached even while no city is on screen, so a city built later can include it;
// the visible role is created at once only if the city exists. A message without a role point is
// ignored.
void SceneMsgReceiver::OnRespOtherJoinScene(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<OtherAddPointResp>(body, id);
    if (!resp || !resp->getAddRolePoint()) return;
    SceneData::Instance().AddRoleCache(resp->getAddRolePoint());
    if (SceneMain* city = SceneMain::Instance()) city->CreateRole(resp->getAddRolePoint());
}

void SceneMsgReceiver::OnRespOtherExitScene(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<DelPointResp>(body, id);
    if (!resp) return;
    // Type 1 is a role and is removed by its id; type 2, an NPC, is only logged. Other types have
    // no effect.
    if (resp->getAIType() == 1) {
        SceneData::Instance().RemoveRoleObj(resp->getChangeAIId());
    } else if (resp->getAIType() == 2) {
        Logger::Log("Npc Exit !!");
    }
}

// Moves of other roles in the city are received and ignored, so those roles do not follow the
// server's positions through this message.
void SceneMsgReceiver::OnRespOtherRoleMove(int32_t, const void*, std::shared_ptr<MessageBody>) {}

// The city is checked before the body, so without a city the message is dropped with no error in
// the log, even when its body is bad.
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
    // The stored equipment text is updated before the visible avatar, so a role built again later
    // wears the new equipment too.
    SceneData::Instance().UpdateRoleAvatarEquipStr(resp->getRoleId(), resp->getEquipNoStr());
    city->HeroAvatar(*resp);
}

// Closes the wait indicator first, so it goes away on each path below, including an answer that
// comes after the player has left both city and world map and is otherwise ignored.
void SceneMsgReceiver::OnRespCheckOtherRole(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    NetDelayMgr::Instance().CloseLoadingUI();
    if (!SceneMain::Instance() && !WorldMapMain::Instance()) return;
    auto resp = As<QueryOtherAIResp>(body, id);
    if (!resp) return;
    if (resp->getResult() != 1) {
        ClientErrors::ResultError(resp->getResult());
        return;
    }
    // Stored before the panel opens, so code that runs on opening already finds the new hero and
    // not the one viewed before.
    CommonData::Instance().set_OtherHeroInfoRe(resp->getHeroInfo());
    UIMgr* ui = UIMgr::Instance();
    // The manager, the opened panel or its component may be missing; the chain then ends in null
    // and the card is not filled.
    engine::Transform* opened = ui ? ui->OpenUI(OtherRoleCheckPanel::kPanelName) : nullptr;
    OtherRoleCheckPanel* panel = opened ? opened->gameObject()->GetComponent<OtherRoleCheckPanel>() : nullptr;
    if (!panel) return;
    std::vector<std::shared_ptr<OtherHeroInfo>> heroes;
    // Null entries are left out, so the panel receives a list it can walk without testing each
    // hero.
    for (const auto& hero : resp->getHeroList())
        if (hero) heroes.push_back(hero);
    panel->SetOtherHeroInfoList(std::move(heroes));
    panel->setTargetRoleId(resp->getOtherRoleId());
    panel->setHeroCardData(resp->getHeroInfo());
    panel->setOtherHeroFightValue(resp->getFightValue());
    panel->setOtherName(resp->getOtherRoleName());
}

}  // namespace game

namespace game {

// ---- world map

void SceneMsgReceiver::OnRespWorldMapGo(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<OutCityResp>(body, id);
    if (!resp) return;
    WorldMapData::Instance().SaveRoleCacheList(resp->getRoleList());
    if (LoadingMgr* loading = LoadingMgr::Instance()) loading->Load("WorldMap", true);
}

void SceneMsgReceiver::OnRespWorldMapQuerySelfPos(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<QueryMePointResp>(body, id);
    if (!resp) return;
    // A reply without the own point still loads the map; just the cache entry is left out.
    if (resp->getPointRe()) WorldMapDataScreens::AddRoleCache(WorldMapData::Instance(), resp->getPointRe());
    if (LoadingMgr* loading = LoadingMgr::Instance()) loading->Load("WorldMap", true);
}

// Applies what the own move brought into and out of view. Without the map on screen nothing is
// changed, not even the cache.
void SceneMsgReceiver::OnRespWorldMapSelfMove(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    WorldMapMain* map = WorldMapMain::Instance();
    if (!map) return;
    auto resp = As<MapMoveResp>(body, id);
    if (!resp) return;
    WorldMapData& data = WorldMapData::Instance();
    // Removal comes before adding, so a role named in both lists ends up present. With "5,8" to
    // delete and 8 in the role list, 5 disappears and 8 is removed and then created afresh.
    for (int32_t gone : SplitIds(resp->getDelRoleId())) WorldMapDataScreens::RemoveRoleObj(data, gone);
    for (const auto& entry : resp->getOtherRoleList()) {
        if (!entry) continue;
        WorldMapDataScreens::AddRoleCache(data, entry);
        map->CreateRole(entry);
    }
}

void SceneMsgReceiver::OnRespWorldMapOtherJoin(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    // Here the body is the role point itself, with no reply record around it, so the same object
    // goes into the cache and on to the map.
    auto role = As<MapRolePointRe>(body, id);
    if (!role) return;
    WorldMapDataScreens::AddRoleCache(WorldMapData::Instance(), role);
    if (WorldMapMain* map = WorldMapMain::Instance()) map->CreateRole(role);
}

void SceneMsgReceiver::OnRespWorldMapOtherExit(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<AreaDelResp>(body, id);
    if (!resp) return;
    // Works on WorldMapData alone, so departures are applied even while no map is on screen.
    for (int32_t gone : SplitIds(resp->getDelRoleId())) WorldMapDataScreens::RemoveRoleObj(WorldMapData::Instance(), gone);
}

void SceneMsgReceiver::OnRespWorldMapOtherMove(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<MapMoveUpdateResp>(body, id);
    if (!resp) return;
    WorldMapData& data = WorldMapData::Instance();
    // A move for a role that is not cached is dropped: there is no entry to update, and the
    // message carries too little to create the role from.
    if (!data.GetRoleCache(resp->getRoleId())) return;
    // The cache is changed first and its updated entry is what the map gets, so both show the same
    // position and status.
    WorldMapData::Role updated = WorldMapDataScreens::UpdateRoleCache(data, resp->getRoleId(), resp->getPointx(), resp->getPointz(),
                                                      resp->getStatus(), resp->getBiaocheType());
    if (WorldMapMain* map = WorldMapMain::Instance()) map->UpdateRole(updated);
}

void SceneMsgReceiver::OnRespWorldMapNpcAdd(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<MapNPCPointResp>(body, id);
    if (!resp) return;
    // The list is read once and used twice, so cache and map work from the same ids and a bad id
    // is logged once. The cache takes the NPCs even when the map is not open.
    const std::vector<int32_t> npcs = SplitIds(resp->getNpcArtStr());
    for (int32_t no : npcs) WorldMapData::Instance().AddNpcCache(no);
    if (WorldMapMain* map = WorldMapMain::Instance())
        for (int32_t no : npcs) map->ShowNpc(no);
}

void SceneMsgReceiver::OnRespWorldMapNpcRemove(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<DelMapNPCResp>(body, id);
    if (!resp) return;
    // The reverse of OnRespWorldMapNpcAdd, in the same order: first the data, then the visible NPC
    // if the map is open.
    const std::vector<int32_t> npcs = SplitIds(resp->getNpcArtStr());
    for (int32_t no : npcs) WorldMapData::Instance().RemoveNpc(no);
    if (WorldMapMain* map = WorldMapMain::Instance())
        for (int32_t no : npcs) map->UnShowNpc(no);
}

void SceneMsgReceiver::OnRespWorldMapFight(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<MapPvpFightResp>(body, id);
    // An accepted fight needs nothing here, as its course is announced by
    // OnRespWorldMapFightNofity. A refusal takes down the tip panel before the error is shown.
    if (!resp || resp->getResult() == 1) return;
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("SystemInfoTipsPanel");
    ClientErrors::ResultError(resp->getResult());
}

// Announces a world-map fight and stops what the role was doing. The type picks the text: type 1
// reads "worldmap_fight_1" with the other role's name filled in. Type 1 also asks to enter the
// fight, and type 2 lets the tip close by itself.
void SceneMsgReceiver::OnRespWorldMapFightNofity(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<MapPvpFightNofityResp>(body, id);
    if (!resp) return;
    const std::string text =
        XmlFile::Instance().GetText("worldmap_fight_" + std::to_string(resp->getType1()), {resp->getRoleName()});
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* opened = ui ? ui->OpenUI("SystemInfoTipsPanel") : nullptr;
    SystemInfoTipsPanel* tip = opened ? opened->gameObject()->GetComponent<SystemInfoTipsPanel>() : nullptr;
    if (tip) {
        tip->Init(text);
        if (resp->getType1() == 2) tip->DelayAutoClose();
    } else {
        Logger::LogWarning("SceneMsgReceiver: the fight tip \"" + text + "\" has no panel to show in");
    }
    // Outside the panel test on purpose of order: the request to enter the fight goes out even
    // when the tip could not be shown.
    if (resp->getType1() == 1) SceneMsgSender::WorldMapIntoFight(resp->getRoleName());

    const int32_t ownId = RoleData::Instance().GetRoleId();
    // The own role may be absent from the map or lack its walking component. That is logged, and
    // the clean-up below still runs.
    engine::GameObject* own = WorldMapData::Instance().GetRoleObj(ownId);
    WorldMapSelfMoveController* walker = own ? own->GetComponent<WorldMapSelfMoveController>() : nullptr;
    if (walker) {
        walker->StopPath(false, false);
    } else {
        Logger::LogWarning("SceneMsgReceiver: fight notice without the own role " + std::to_string(ownId) +
                           " on the map; no walk to stop");
    }
    SceneData& scene = SceneData::Instance();
    // Both destinations are reset, so a trip chosen before the fight does not outlast it.
    scene.scTargetCityNo = 0;
    scene.worldMapTaskNpcCityNo = 0;
    if (ui) ui->CloseUI("WorldMapCiTanPanel");
}

// Tells the player about the stay at an NPC, using the name from the table row. Without a row
// there is no name to fill in, so the error is logged and no dialog appears.
void SceneMsgReceiver::OnRespWorldMapStayNpc(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = As<StayMapNpcResp>(body, id);
    if (!resp) return;
    const MapCityNpcInfo* npc = XmlFile::Instance().GetMapCityNpcInfo(resp->getNo());
    if (!npc) {
        Logger::LogError("SceneMsgReceiver: no MapCityNPC row " + std::to_string(resp->getNo()) + " for the stay");
        return;
    }
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(XmlFile::Instance().GetText("worldmap_destroy_foods", {npc->name}));
}

void SceneMsgReceiver::OnRespWorldMapShowOther(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    UIMgr* ui = UIMgr::Instance();
    // While another scene is loading, players for the world map would go into data for a map being
    // left, so the message is dropped before its body is read. When the world map itself is the
    // target, the message is handled and fills the cache for it.
    if (ui && ui->GetOpenUI("LoadingPanel") && LoadingMgr::GetTargetSceneName() != "WorldMap") {
        Logger::Log("SceneMsgReceiver: players around the camera dropped while " + LoadingMgr::GetTargetSceneName() +
                    " loads");
        return;
    }
    auto resp = As<ScreenMoveResp>(body, id);
    if (!resp) return;
    // Tested before the general failure check, because this result differs from 1 as well and
    // would otherwise be shown as an error instead of sending the role to the city.
    if (resp->getResult() == kBackToCity) {
        SceneMsgSender::JoinScene(false, 0);
        return;
    }
    if (resp->getResult() != 1) {
        ClientErrors::ResultError(resp->getResult());
        return;
    }
    WorldMapData& data = WorldMapData::Instance();
    // The cache is filled whether or not the map is on screen; the visible roles further down are
    // created only if it is.
    data.SaveRoleCacheList(resp->getAddRoleList());
    for (int32_t gone : SplitIds(resp->getDelRoleId())) WorldMapDataScreens::RemoveRoleObj(data, gone);
    if (WorldMapMain* map = WorldMapMain::Instance()) {
        const auto& list = resp->getAddRoleList();
        // Takes the smaller of the announced count and the real list size, so the loop cannot run
        // past the list. With 5 entries, a count of 3 creates 3 roles, 8 creates 5 and -1 creates
        // none. The negative is raised to 0 before the cast, since as a size_t it would turn into
        // a huge number.
        const size_t count = std::min(list.size(), static_cast<size_t>(std::max(resp->getAddRoleCount(), 0)));
        for (size_t i = 0; i < count; ++i) map->CreateRole(list[i]);
    }
}

}  // namespace game
