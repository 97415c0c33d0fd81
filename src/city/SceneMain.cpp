/*
 * Sets up the city scene and keeps the role models current. Start creates the hidden preview
 * cameras and runs Init, which requests missing data, opens the screens due after a fight,
 * rebuilds roles and NPCs from SceneData's records and then resumes a pending walk. That order
 * matters, because the walk needs both the registered NPC and the connected own role. CreateRole
 * links the player's object to the camera and to RoleController, while HeroAvatar later swaps a
 * model on an equipment notice and renews those links.
 */
#include "city/SceneMain.h"

#include <string>

#include "battle/flow/FightData.h"
#include "battle/render/GraphicsQualityManager.h"
#include "battle/render/HeadTopName.h"
#include "battle/render/HeroTransparentBuilding.h"
#include "battle/render/RoleAmountLimit.h"
#include "city/CameraFollow.h"
#include "city/MainUIPanel.h"
#include "city/OtherRoleController.h"
#include "city/RoleController.h"
#include "city/NpcClick.h"
#include "city/OtherRoleClick.h"
#include "city/SceneData.h"
#include "city/SceneNpcPatrol.h"
#include "city/SceneRolePatrol.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "features/hero/AdvancedEquipTipDataScreens.h"
#include "features/hero/HeroAvatarMgr.h"
#include "features/pve/CampaignUIPanel.h"
#include "features/stages/PassEntryUtil.h"
#include "features/stages/UserGuide.h"
#include "features/worldmap/WorldMapTimeDownPanel.h"
#include "model/ActivityData.h"
#include "model/AdvancedEquipTipData.h"
#include "model/AsyncPvpData.h"
#include "model/BagItemData.h"
#include "model/CampaignData.h"
#include "model/GiftPackagesData.h"
#include "model/HeroData.h"
#include "model/MailData.h"
#include "model/NewPveData.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "model/TaskData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "protocol/hero/HeroMsgSender.h"
#include "protocol/magic/MagicMsgSender.h"
#include "net/records/PveFightRecords.h"
#include "net/records/SceneRecords.h"
#include "protocol/activity/ActivityDataUpdates.h"
#include "protocol/giftpackage/GiftPackagesDataRequests.h"
#include "protocol/shop/ShopPaymentDataRequests.h"
#include "protocol/snatch/SnatchMsgSender.h"
#include "protocol/social/MailMsgSender.h"
#include "protocol/task/TaskMsgSender.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsRules.h"
#include "ui/GameCountDownPanel.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SceneMain);

namespace {

SceneMain* gInstance = nullptr;

bool IsMainHero(int32_t heroNo) {
    // Heroes with these numbers are put together from equipment parts in BuildBaseModel; other
    // heroes load a finished prefab.
    return heroNo == 30000001 || heroNo == 30000002 || heroNo == 30000004 || heroNo == 30000005;
}

void SetShadowLayer(engine::GameObject* model) {
    const int layer = engine::LayerMask::NameToLayer("Shadow");
    // A negative index means that the project has no such layer; the model then keeps its own.
    if (layer >= 0) model->set_layer(layer);
}

// Detaches and destroys everything under the role's "Model".
void EmptyModel(engine::Transform* model) {
    // Runs backwards because detaching a child shortens the list and shifts the ones behind it.
    for (int32_t i = model->childCount() - 1; i >= 0; --i) {
        engine::Transform* child = model->GetChild(i);
        // Detached before it is destroyed, so the old parts no longer hang under "Model" when the
        // new model is attached.
        child->SetParent(nullptr, true);
        engine::Destroy(child->gameObject());
    }
}

HeadTopName* Label(engine::GameObject* go, std::string_view child) {
    engine::Transform* t = go->transform()->Find(child);
    return t ? t->gameObject()->GetComponent<HeadTopName>() : nullptr;
}

engine::GameObject* LoadPrefab(const engine::Properties& properties, std::string_view key) {
    const std::string path = properties.GetString(key);
    // A key without a value is accepted silently; a path that fails to load is logged. Both give
    // null, which the users of the prefabs check.
    if (path.empty()) return nullptr;
    engine::GameObject* prefab = engine::Resources::Load(path);
    if (!prefab) Logger::LogError("SceneMain: no prefab \"" + path + "\" for " + std::string(key));
    return prefab;
}

}  // namespace

SceneMain* SceneMain::Instance() { return gInstance && !gInstance->IsDestroyed() ? gInstance : nullptr; }

void SceneMain::Awake() { gInstance = this; }

void SceneMain::OnDestroy() {
    if (!GlobalData::get_Instance().get_ApplicationIsQuit() && gInstance == this) gInstance = nullptr;
}

void SceneMain::Deserialize(const engine::Properties& properties) {
    selfPrefab = LoadPrefab(properties, "selfPrefab");
    otherPrefab = LoadPrefab(properties, "otherPrefab");
    modelCamera = LoadPrefab(properties, "modelCamera");
    modelContrastCamera = LoadPrefab(properties, "modelContrastCamera");
    npcModelCamera = LoadPrefab(properties, "npcModelCamera");
    roleController = properties.GetComponent<RoleController>("roleController");
    // Falls back to the controller on this same object when the scene data names none.
    if (!roleController) roleController = GetComponent<RoleController>();
}

void SceneMain::Start() {
    WorldMapTimeDownPanel::TimeDownStartTime = 0;
    InitModelCamera();
    InitModelContrastCamera();
    Init();
    // Comes after Init, which registers the store NPC that the dialog's confirm button walks to.
    ShowShopOpen();
}

void SceneMain::Init() {
    SendMessage();
    UIMgr* ui = UIMgr::Instance();
    if (ui) {
        ui->CloseUI("WorldMapPanel");
        if (!ui->GetOpenUI("MainUIPanel")) ui->OpenUI("MainUIPanel");
    }
    // While this flag is off the end-of-fight marks below are neither shown nor cleared, so they
    // remain for a later Init.
    if (UserGuide::needOpenOtherPanelWhileSceneMainInit) {
        if (FightData::Instance().isPvpEnd && ui) ui->OpenUI("SyncPvpPanel");
        NewPveData& pve = NewPveData::Instance();
        if (pve.isFightEnd) {
            // Back from a stage fight: the stage selection at the chapter just played.
            PassEntryUtil::ShowPassPanelInCurrentChapter();
            pve.isFightEnd = false;
            // The screen the player chose on a lost fight's result screen.
            if (MainUIPanel* hud = MainUIPanel::get_Instance()) hud->BackToSpecifyPanel();
        }
        // The marks are read before they are reset below, so each result screen opens once and not
        // again on the next visit to the city.
        ShowActivityPanel(CampaignData::Instance().isFightEnd, AsyncPvpData::IsFightEnd);
        CampaignData::Instance().isFightEnd = false;
        FightData::Instance().isPvpEnd = false;
        AsyncPvpData::IsFightEnd = false;
    }
    if (ui) {
        ui->OpenUI("GameCountDownPanel");
        if (GameCountDownPanel* title = GameCountDownPanel::get_Instance()) {
            const SceneInfo* row = XmlFile::Instance().GetSceneInfo(SceneData::Instance().GetCurSceneNo());
            // A scene number without a table row shows an empty title.
            title->Init(2, false, row ? row->name : std::string());
        }
    }
    // The title panel opened above closes by itself after 1.3 seconds.
    Invoke(&SceneMain::CloseCountDownPanel, 1.3f);
    SceneData& scene = SceneData::Instance();
    // Must precede CreateAllNpc: AddNpcObj refuses a number that is still present, and the new NPC
    // could not be found by number.
    scene.ClearNpcDic();
    // Forgets the objects without destroying them, so CreateRole finds no earlier object to
    // replace during this rebuild.
    scene.ClearRoleDic();
    CreateAllRole();
    CreateAllNpc();
    ApplyCityCameraMode();
    GetAdvancedEquip();
    // Not 0 means that a walk through a gate was meant for an NPC of another city. The NPC is
    // looked up by function in the present city, and its object has to exist already, since
    // AutoPathToNpc asks SceneData for it.
    if (scene.scTargetCityNo != 0) {
        const SceneNpcInfo* npc = XmlFile::Instance().GetSceneNpcInfo(scene.GetCurSceneNo(), scene.scTargetNpcFunc);
        if (!npc) {
            Logger::LogError("SceneMain: city " + std::to_string(scene.GetCurSceneNo()) + " has no NPC of function " +
                             std::to_string(static_cast<int32_t>(scene.scTargetNpcFunc)) + " to walk to");
        } else if (roleController) {
            roleController->AutoPathToNpc(npc->no, scene.scAttachParam);
        }
    }
}

void SceneMain::SendMessage() {
    HeroMsgSender::QueryChest();
    // This and the next two queries are sent only while the data is not held yet, whereas the
    // chest and snatch queries go out on each Init.
    if (!BagItemData::Instance().GetMagicDetailList()) MagicMsgSender::QueryMagicInfo();
    if (!MailData::Instance().HasReqMailData()) MailMsgSender::QueryMailsList(0, 0);
    if (!TaskData::Instance().HasTaskData()) TaskMsgSender::QueryTask("");
    GiftPackagesDataRequests::MakeSureDataIsValid(GiftPackagesData::Instance());
    ActivityDataUpdates::MakeSureDataIsValid(ActivityData::get_Instance());
    ShopPaymentDataRequests::MakeSureDataIsValid(ShopPaymentData::Instance());
    SnatchMsgSender::GetSnatchInfo();
}

void SceneMain::ShowActivityPanel(bool campaignEnd, bool asyncEnd) {
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    if (asyncEnd) ui->OpenUI("AsyncPvpUIPanel", true);
    if (campaignEnd) CampaignUIPanel::OpenAndInit(false);
}

void SceneMain::ApplyCityCameraMode() {
    GraphicsQualityManager* quality = GraphicsQualityManager::instance();
    if (quality) {
        CameraFollow* follow = GetComponent<CameraFollow>();
        using Mode = GraphicsQualityManager::CityCameraMode;
        // Each mode pairs a camera rotation with a matching follow offset. Without a quality
        // manager the camera stays as the scene placed it.
        switch (quality->cityCameraMode()) {
            case Mode::LookFront:
                transform()->set_rotation(engine::Quaternion::Euler(22, 0, 0));
                if (follow) follow->offset = engine::Vector3(0, 0, 1.5f);
                break;
            case Mode::LookDown:
                transform()->set_rotation(engine::Quaternion::Euler(32, 35, 0));
                if (follow) follow->offset = engine::Vector3(0.25f, 0, 0.89f);
                break;
        }
    }
    // Has to follow the rotation above, because the joystick frame copies this yaw: 0 for
    // LookFront and 35 for LookDown. Otherwise pushing the stick up would not walk away from the
    // camera.
    if (RoleController* control = RoleController::Instance()) control->ChangeControlRotate();
}

void SceneMain::DisableControl() {
    if (CameraFollow* follow = GetComponent<CameraFollow>()) follow->set_enabled(false);
    // Disabling the controller also runs its OnDisable, which switches the joystick off and
    // removes the handlers.
    if (RoleController* control = RoleController::Instance()) control->set_enabled(false);
}

void SceneMain::EnableControl() {
    if (CameraFollow* follow = GetComponent<CameraFollow>()) follow->set_enabled(true);
    // Its OnEnable subscribes to the joystick again; if there is none at that moment, its Update
    // keeps trying.
    if (RoleController* control = RoleController::Instance()) control->set_enabled(true);
}

void SceneMain::CloseCountDownPanel() {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("GameCountDownPanel");
}

void SceneMain::GetAdvancedEquip() {
    using Tip = AdvancedEquipTipData;
    if (Tip::get_BRSuccessEquipFlag()) {
        // The list is passed by address and emptied only after the call; together with the reset
        // flag this reports a success once.
        CommonUtilsRules::GetAdvancedEquip(&Tip::get_TypeList());
        Tip::set_BRSuccessEquipFlag(false);
        Tip::get_TypeList().clear();
    }
    // Evaluated before the next line clears the city-change mark. Arriving with the mark set, the
    // panel stays closed and only the mark goes; an Init with the search still on and no mark
    // opens it.
    if (Tip::get_IsGetRouseItem() && !Tip::get_IsChangeCity()) AdvancedEquipTipDataScreens::BackToAwakenComposeUIPanel();
    if (Tip::get_IsGetRouseItem()) Tip::set_IsChangeCity(false);
}

void SceneMain::ShowShopOpen() {
    const std::shared_ptr<FightEndResp>& end = NewPveData::Instance().GetFightEndData();
    if (!end) return;
    ShowShopOpenDialog(end->getRefreshShop());
    // Reset in the shared fight result, so the same shop is not announced again when the city
    // starts next time.
    end->setRefreshShop(0);
}

void SceneMain::ShowShopOpenDialog(int32_t refreshShop) {
    if (refreshShop == 0) return;
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    const XmlFile& text = XmlFile::Instance();
    // The number picks the text: refreshShop 2 uses the key "shop_open_2".
    ui->ShowDialog(text.GetText("shop_open_" + std::to_string(refreshShop)),
                   UIMgr::PromptHandler(this, &SceneMain::GoShopNpc), {}, true, {}, text.GetText("task_goto"),
                   text.GetFixedText("Common_Ok"));
}

void SceneMain::GoShopNpc(std::any) {
    const SceneNpcInfo* npc =
        XmlFile::Instance().GetSceneNpcInfo(SceneData::Instance().GetCurSceneNo(), SceneNpcInfo::Function::Store);
    if (!npc) {
        Logger::LogError("SceneMain: city " + std::to_string(SceneData::Instance().GetCurSceneNo()) + " has no shop NPC");
    } else if (RoleController* control = RoleController::Instance()) {
        control->AutoPathToNpc(npc->no, {});
    }
    if (UIMgr* ui = UIMgr::Instance()) {
        // These screens are closed even if no shop NPC was found, so that they do not cover the
        // city.
        for (const char* panel : {"PassSelectPanel", "PassDetailPanel", "BRSuccessPanel", "SweepResultPanel"})
            ui->CloseUI(panel);
    }
    // Going to the shop gives up a running search for awaken material.
    if (AdvancedEquipTipData::get_IsGetRouseItem()) AdvancedEquipTipData::ResetGetAwakenMaterial();
}

namespace {

// Makes an inactive camera that waits for a screen to switch it on; a missing prefab gives null
// instead of a camera.
engine::GameObject* PreviewCamera(engine::GameObject* prefab, const char* name, const engine::Vector3& position) {
    if (!prefab) return nullptr;
    engine::GameObject* go = engine::Instantiate(prefab);
    go->set_name(name);
    go->transform()->set_localPosition(position);
    if (engine::Camera* camera = go->GetComponent<engine::Camera>()) camera->clearFlags = engine::CameraClearFlags::Skybox;
    go->SetActive(false);
    return go;
}

}  // namespace

void SceneMain::InitModelCamera() {
    newModelCamera = PreviewCamera(modelCamera, "ModelCamera", engine::Vector3(200, 0, 0));
    // Placed 1800 units from the hero preview camera along x, which keeps the two preview places
    // apart.
    newNpcModelCamera = PreviewCamera(npcModelCamera, "NpcModelCamera", engine::Vector3(2000, 0, 0));
}

void SceneMain::InitModelContrastCamera() {
    newModelContrastCamera = PreviewCamera(modelContrastCamera, "ModelContrastCamera", engine::Vector3(0, 0, 0));
}

// ---- role and NPC objects ------------------------------------------------------------------

void SceneMain::CreateAllRole() {
    const SceneData::RoleList list = SceneData::Instance().GetRoleCacheList();  // a copy: CreateRole may log and go on
    for (const auto& info : list) CreateRole(info);
}

void SceneMain::CreateAllNpc() {
    const std::vector<SceneNpcInfo> list = SceneData::Instance().GetNpcCacheList();
    for (const SceneNpcInfo& info : list) CreateNpc(info);
}

engine::GameObject* SceneMain::BuildBaseModel(int32_t heroNo, const std::string& equipNoStr) {
    if (IsMainHero(heroNo)) {
        // The equipment text takes precedence; an empty one falls through to the default parts of
        // the hero's base row.
        if (!equipNoStr.empty())
            return HeroAvatarMgr::GetHeroAvatarModel(equipNoStr, heroNo, false, nullptr, engine::Vector3());
        const BaseHerModel* base = XmlFile::Instance().GetBaseHeroModelByHeroNo(heroNo);
        if (!base) return nullptr;
        return HeroAvatarMgr::Avatar(std::to_string(base->HeroArt), std::to_string(base->LeftArms),
                                     std::to_string(base->RightArms), std::to_string(base->Wings), false, nullptr,
                                     engine::Vector3());
    }
    const HeroInfo* hero = XmlFile::Instance().GetHeroInfo(heroNo);
    if (!hero) return nullptr;
    // The prefab sits in a folder of its own name: Art "abc" loads "abc/abc".
    return ResourcesManager::get_Instance().GetHeroPrefab(hero->Art + "/" + hero->Art);
}

void SceneMain::CreateRole(const std::shared_ptr<SceneRolePointInfo>& info) {
    if (!info) return;
    SceneData& scene = SceneData::Instance();
    const int64_t id = info->getRoleId();
    // Replaces a role that is announced twice. The map entry is overwritten by AddRoleObj at the
    // end, so the role keeps its place in the order.
    if (engine::GameObject* earlier = scene.GetRoleObj(id)) engine::Destroy(earlier);
    const bool self = id == static_cast<int64_t>(RoleData::Instance().GetRoleId());
    engine::GameObject* prefab = self ? selfPrefab.get() : otherPrefab.get();
    if (!prefab) {
        Logger::LogError("SceneMain: no role prefab for role " + std::to_string(id));
        return;
    }
    engine::GameObject* role = engine::Instantiate(prefab);
    role->set_name((self ? "self_" : "other_") + std::to_string(id));
    engine::Transform* lookAt = role->transform()->Find("LookatTarget");
    if (self) {
        role->AddComponent<HeroTransparentBuilding>();
        // The camera follows the helper child and not the role's root; RoleController turns the
        // same child to find its facing.
        if (CameraFollow* follow = GetComponent<CameraFollow>()) follow->target = lookAt;
        if (roleController) {
            roleController->rotateCacheTra = lookAt;
            engine::NavMeshAgent* agent = role->GetComponent<engine::NavMeshAgent>();
            roleController->modelAgent = agent;
            // Taken from the same agent, so modelAgent and modelAgentTra are either both set or
            // both null; RoleController::AutoPath relies on this.
            roleController->modelAgentTra = agent ? agent->transform() : nullptr;
        }
        std::shared_ptr<HeroDetailRe> mainHero = HeroData::Instance().GetMainHeroInfo();
        // The own look comes from the hero data and not from the server's record. It is written
        // into the shared record, so the cache holds it too, and this must happen before
        // BuildBaseModel reads it. Without a main hero the text is empty and the default look is
        // used.
        info->setEquipNoStr(mainHero ? HeroAvatarMgr::GetAvatarEquipInfo(mainHero->getEquipList()) : std::string());
    } else {
        // Other players' figures get their movement and click handling from these components; the
        // own role is driven by RoleController.
        role->AddComponent<SceneRolePatrol>();
        role->AddComponent<OtherRoleClick>();
    }
    engine::GameObject* model = BuildBaseModel(info->getHeroNo(), info->getEquipNoStr());
    engine::Transform* modelRoot = role->transform()->Find("Model");
    if (model && modelRoot) {
        model->transform()->SetParent(modelRoot, false);
        model->transform()->set_localPosition(engine::Vector3(0, 0, 0));
        model->transform()->set_localScale(engine::Vector3(1, 1, 1));
    } else {
        engine::Destroy(model);
        // Set to null so that the steps below skip the destroyed model. The role itself is still
        // created, with its labels and its entry in SceneData.
        model = nullptr;
        Logger::LogError("SceneMain: no model for role " + std::to_string(id) + " (hero " +
                         std::to_string(info->getHeroNo()) + ")");
    }
    role->AddComponent<RoleAmountLimit>()->roleId = id;
    role->transform()->set_rotation(engine::Quaternion::Euler(0, 180, 0));
    if (model) SetShadowLayer(model);
    // A null model is allowed here: RoleController then plays no animation but can still move the
    // role.
    if (self && roleController) roleController->modelTra = model ? model->transform() : nullptr;
    role->transform()->set_position(engine::Vector3(info->getPointX(), info->getPointY(), info->getPointZ()));
    if (HeadTopName* name = Label(role, "HeadTopName")) name->SetLabel(info->getRoleName());
    if (HeadTopName* club = Label(role, "HeadTopClubName")) {
        club->SetLabel(info->getClubName());
        club->gameObject()->SetActive(!info->getClubName().empty());
    }
    // Registered last, because this raises the role-amount event and listeners should find a role
    // with its position and labels set.
    scene.AddRoleObj(id, role);
}

void SceneMain::CreateNpc(const SceneNpcInfo& info) {
    // The returned object is named and placed directly, without Instantiate, so each call has to
    // hand out an object of its own.
    engine::GameObject* npc = ResourcesManager::get_Instance().GetNpcPrefab(info.model);
    if (!npc) {
        Logger::LogError("SceneMain: no NPC model \"" + info.model + "\" for NPC " + std::to_string(info.no));
        return;
    }
    npc->set_name("npc_" + std::to_string(info.no));
    npc->transform()->set_position(engine::Vector3(info.posX, info.posY, info.posZ));
    // The table's face value is a yaw in degrees.
    npc->transform()->set_rotation(engine::Quaternion::Euler(0, info.face, 0));
    if (engine::Transform* label = npc->transform()->Find("HeadTopName")) {
        // Models differ in height, so the name's height above the ground point comes from the
        // NPC's row.
        label->set_localPosition(engine::Vector3(0, info.nameHeight, 0));
        if (HeadTopName* name = label->gameObject()->GetComponent<HeadTopName>()) name->SetLabel(info.name);
    }
    SceneData::Instance().AddNpcObj(info.no, npc);
    npc->AddComponent<SceneNpcPatrol>()->SetNpcNo(info.no);
    npc->AddComponent<NpcClick>();
}

void SceneMain::HeroAvatar(const NotifyUpdateEquipResp& nuer) {
    SceneData& scene = SceneData::Instance();
    const int64_t id = nuer.getRoleId();
    engine::GameObject* model = nullptr;
    engine::GameObject* role = nullptr;
    // An empty equipment text means the default look. The two branches differ in order: this one
    // empties the role before building, the other builds first so that a failure changes nothing.
    const bool base = nuer.getEquipNoStr().empty();
    if (base) {
        role = scene.GetRoleObj(id);
        if (!role) return;
        if (engine::Transform* root = role->transform()->Find("Model")) EmptyModel(root);
        model = BuildBaseModel(nuer.getHeroNo(), "");
    } else {
        model = HeroAvatarMgr::GetHeroAvatarModel(nuer.getEquipNoStr(), nuer.getHeroNo(), false, nullptr,
                                                  engine::Vector3());
        if (!model) return;  // the old model stays
        role = scene.GetRoleObj(id);
        if (!role) {
            // The role may not be in this scene; the model just built has no owner then and is
            // destroyed.
            engine::Destroy(model);
            return;
        }
        if (engine::Transform* root = role->transform()->Find("Model")) EmptyModel(root);
    }
    engine::Transform* root = role->transform()->Find("Model");
    if (!model || !root) {
        engine::Destroy(model);
        Logger::LogError("SceneMain: no model for role " + std::to_string(id) + " (hero " +
                         std::to_string(nuer.getHeroNo()) + ")");
        // Registering the same object again keeps its place and raises the role-amount event, here
        // and at the end of the method.
        scene.AddRoleObj(id, role);
        return;
    }
    model->transform()->SetParent(root, false);
    model->transform()->set_localPosition(engine::Vector3(0, 0, 0));
    // Clears any rotation of the loaded model, so it faces the way the role's root does.
    model->transform()->set_localRotation(engine::Quaternion::identity);
    model->transform()->set_localScale(engine::Vector3(1, 1, 1));
    (base ? role : model)->AddComponent<RoleAmountLimit>()->roleId = id;
    SetShadowLayer(model);
    if (id == static_cast<int64_t>(RoleData::Instance().GetRoleId())) {
        // The controller still points to the old, destroyed model; without this the run and idle
        // animations would not reach the new one.
        if (roleController) roleController->modelTra = model->transform();
    } else if (SceneRolePatrol* patrol = role->GetComponent<SceneRolePatrol>()) {
        // Lets the patrol of another player's figure pick its animation again, now that the model
        // has been exchanged.
        patrol->SetAnimation();
    }
    // Present on the own role once it has walked automatically; the follower must also take up the
    // new model.
    if (OtherRoleController* other = role->GetComponent<OtherRoleController>()) other->SetModelTran();
    scene.AddRoleObj(id, role);
}

bool SceneMain::HasClubName(int64_t roleId) const {
    engine::GameObject* role = SceneData::Instance().GetRoleObj(roleId);
    if (!role) return false;
    engine::Transform* club = role->transform()->Find("HeadTopClubName");
    // CreateRole and SceneData::UpdateRoleName activate this label exactly when the club name is
    // not empty, so its own active flag answers the question.
    return club && club->gameObject()->activeSelf();
}

}  // namespace game
