/*
 * Fills and drives three pop-ups of the world map: another role, a city and an NPC. Each Init
 * stores the number it was opened for, looks up the cached record or table row and writes the
 * labels; the button handlers later act on that stored number. City and NPC buttons share
 * WalkThere, which hands the route point to the own role's walker. The attack check is static, so
 * other screens can call it without an open role pop-up.
 */
#include "features/worldmap/WorldMapInfoPanels.h"

#include <string>

#include "audio/AudioManager.h"
#include "city/SceneData.h"
#include "core/AudioType.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/social/chat/ChatPanel.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "features/worldmap/WorldMapMain.h"
#include "features/worldmap/WorldMapSelfMoveController.h"
#include "model/AdvancedEquipTipData.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "model/WorldMapData.h"
#include "net/records/RoleRecords.h"
#include "net/records/WorldMapRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "protocol/scene/SceneMsgSender.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WorldMapOtherInfoPanel);
ENGINE_REGISTER_COMPONENT(WorldMapCityInfoPanel);
ENGINE_REGISTER_COMPONENT(WorldMapNpcInfoPanel);

namespace {

void Play(int32_t sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(sound);
}

// A missing node or label is passed over silently, so a layout may leave out a line without
// breaking the rest of Init.
void SetText(engine::Transform* root, const char* path, const std::string& text) {
    engine::Transform* t = root->Find(path);
    if (auto* label = t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr) label->set_text(text);
}

void Show(engine::Transform* root, const char* path, bool on) {
    if (engine::Transform* t = root->Find(path)) t->gameObject()->SetActive(on);
}

template <class P>
void Bind(P* panel, const char* path, void (P::*handler)(engine::GameObject*)) {
    engine::Transform* t = panel->transform()->Find(path);
    if (!t) {
        Logger::LogWarning(std::string(P::kPanelName) + ": no \"" + path + "\"");
        return;
    }
    // Assigned, not added: this handler replaces whatever click handler the object had before.
    widgets::UIEventListener::Get(t->gameObject())->onClick = widgets::UIEventListener::VoidDelegate::Handler(panel, handler);
}

void ClosePanel(const char* name) {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(name);
}

// The own role walks to the route point with the number as target; refused while escorting.
void WalkThere(int32_t pathPointNo, int32_t target) {
    WorldMapData& data = WorldMapData::Instance();
    const int32_t ownId = RoleData::Instance().GetRoleId();
    WorldMapData::Role own = data.GetRoleCache(ownId);
    // Without a cached own record the escort check is passed over; the walker check below then
    // decides whether a walk can start.
    if (own && WorldMapMain::Escorting(own->getStatus())) {
        if (UIMgr* ui = UIMgr::Instance()) ui->ShowWordTips(XmlFile::Instance().GetText("worldmap_escort_tip_4"));
        return;
    }
    WorldMapMain* map = WorldMapMain::Instance();
    engine::GameObject* obj = data.GetRoleObj(ownId);
    auto* walker = obj ? obj->GetComponent<WorldMapSelfMoveController>() : nullptr;
    if (!map || !walker) {
        Logger::LogWarning("WorldMapInfoPanels: no map or no own walker; no walk to " + std::to_string(target));
        return;
    }
    // The point number gives the position to walk to, while the target number says what the walk
    // is for. GetPointPos logs an unknown point and answers with the zero vector.
    walker->AutoPath(map->GetPointPos(pathPointNo), target);
}

}  // namespace

// ---- another role and the attack rules ------------------------------------------------------------

bool WorldMapOtherInfoPanel::CanAttackOther(int32_t targetId, int32_t fightType) {
    WorldMapData& data = WorldMapData::Instance();
    XmlFile& xml = XmlFile::Instance();
    // Shows the tip and answers false, so each rule below can refuse in a single return statement.
    auto refuse = [&](const std::string& text) {
        if (UIMgr* ui = UIMgr::Instance()) ui->ShowWordTips(text);
        return false;
    };
    const int32_t ownId = RoleData::Instance().GetRoleId();
    WorldMapData::Role own = data.GetRoleCache(ownId);
    if (!own) return false;
    // Only fight type 1 has a level gate. With an Amount of "30", a main hero of level 29 is
    // refused and the tip names 30; level 30 passes.
    if (fightType == 1) {
        const BaseInfo* base = xml.GetBaseInfo("Condition264");
        const std::optional<int32_t> lv = base ? ParseInt32(base->Amount) : std::nullopt;
        if (!lv) Logger::LogWarning("WorldMapOtherInfoPanel: Base \"Condition264\" holds no level; 0 is taken");
        if (HeroData::Instance().GetMainHeroLevel() < lv.value_or(0))
            return refuse(xml.GetText("escort_open", {std::to_string(lv.value_or(0))}));
    }
    // The own state is tested before the target's, so when both forbid the attack the player reads
    // the reason that lies with the own role.
    if (own->getStatus() == 2) return refuse(xml.GetText("worldmap_attack_tip_7"));
    if (WorldMapMain::Escorting(own->getStatus())) return refuse(xml.GetText("worldmap_attack_tip_1"));
    WorldMapData::Role target = data.GetRoleCache(targetId);
    if (!target) return false;
    // Statuses not listed here, such as 0 and 4, go on to the range check.
    switch (target->getStatus()) {
        case 2: return refuse(xml.GetText("worldmap_attack_tip_8"));
        case 3: return refuse(xml.GetText("worldmap_attack_tip_1"));
        case 1:
        case 5:
        case 6: return refuse(xml.GetText("worldmap_attack_tip_9"));
        default: break;
    }
    // The range is measured between the objects on the screen, not the cached coordinates, which
    // may be ahead of a role still walking. Exactly 300 units is still in range.
    engine::GameObject* ownObj = data.GetRoleObj(ownId);
    engine::GameObject* targetObj = data.GetRoleObj(targetId);
    if (!ownObj || !targetObj) return false;
    if (engine::Vector3::Distance(ownObj->transform()->position(), targetObj->transform()->position()) <= kAttackRange)
        return true;
    return refuse(xml.GetText("worldmap_attack_tip_11"));
}

void WorldMapOtherInfoPanel::AttackOther(int32_t targetId, int32_t fightType) {
    // Checked here too, so callers need not ask CanAttackOther first; a refusal has already shown
    // its tip.
    if (!CanAttackOther(targetId, fightType)) return;
    SceneMsgSender::WorldMapFight(targetId, fightType);
    engine::GameObject* own = WorldMapData::Instance().GetRoleObj(RoleData::Instance().GetRoleId());
    if (auto* walker = own ? own->GetComponent<WorldMapSelfMoveController>() : nullptr) walker->StopPath(false, false);
    SceneData& scene = SceneData::Instance();
    // WorldMapMain::EntryWalks sets out for either number when it is not 0. Clearing both keeps
    // the next map entry from resuming a walk the attack has ended.
    scene.scTargetCityNo = 0;
    scene.worldMapTaskNpcCityNo = 0;
}

void WorldMapOtherInfoPanel::FindChildObjs() {
    if (found) return;
    // Set before the lookups, so a missing button is logged once and not again when both Init and
    // Start come here.
    found = true;
    Bind(this, "Btns/Check", &WorldMapOtherInfoPanel::ClickCheck);
    Bind(this, "Btns/Attack", &WorldMapOtherInfoPanel::ClickAttack);
    Bind(this, "Btns/Talk", &WorldMapOtherInfoPanel::ClickTalk);
    Bind(this, "Btns/EscortCheck", &WorldMapOtherInfoPanel::ClickEscortCheck);
    Bind(this, "Collider", &WorldMapOtherInfoPanel::CloseUI);
}

void WorldMapOtherInfoPanel::Start() { FindChildObjs(); }

void WorldMapOtherInfoPanel::Init(int32_t roleId) {
    FindChildObjs();
    targetRoleId = roleId;
    WorldMapData::Role role = WorldMapData::Instance().GetRoleCache(roleId);
    if (!role) {
        Logger::LogWarning("WorldMapOtherInfoPanel: role " + std::to_string(roleId) + " left the map; the pop-up closes");
        // Closed before any label is written, so no figures of an earlier role are presented as
        // this one's.
        ClosePanel(kPanelName);
        return;
    }
    engine::Transform* root = transform();
    SetText(root, "Info/RightGrid/Name", role->getRoleName());
    SetText(root, "Info/RightGrid/Race", XmlFile::Instance().GetText("race_" + std::to_string(role->getRace())));
    SetText(root, "Info/RightGrid/FightValue", std::to_string(role->getFightValue()));
    const bool escorting = WorldMapMain::Escorting(role->getStatus());
    // The two buttons exclude each other: an escorting role offers the escort check in place of
    // the plain attack.
    Show(root, "Btns/Attack", !escorting);
    Show(root, "Btns/EscortCheck", escorting);
}

void WorldMapOtherInfoPanel::ClickCheck(engine::GameObject*) {
    // The id is copied before the close, so the request does not depend on the pop-up still being
    // there. The other handlers follow the same order.
    const int32_t id = targetRoleId;
    CloseUI(nullptr);
    SceneMsgSender::CheckOtherRole(id, 0);
}

void WorldMapOtherInfoPanel::ClickAttack(engine::GameObject*) {
    const int32_t id = targetRoleId;
    CloseUI(nullptr);
    AttackOther(id, 2);
}

void WorldMapOtherInfoPanel::ClickTalk(engine::GameObject*) {
    const int32_t id = targetRoleId;
    // The pop-up stores only the id, so the name is read back from its label, and this has to
    // happen before the close.
    engine::Transform* nameT = transform()->Find("Info/RightGrid/Name");
    auto* label = nameT ? nameT->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
    const std::string name = label ? label->text() : std::string();
    CloseUI(nullptr);
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* panel = ui ? ui->OpenUI("ChatPanel") : nullptr;
    // Opening the chat can fail at the manager, the panel or the component; in each case the tap
    // just closes the pop-up.
    if (ChatPanel* chat = panel ? panel->gameObject()->GetComponent<ChatPanel>() : nullptr) chat->AutoOpenPrivateChat(id, name);
}

void WorldMapOtherInfoPanel::ClickEscortCheck(engine::GameObject*) {
    const int32_t id = targetRoleId;
    CloseUI(nullptr);
    SceneMsgSender::CheckOtherEscort(id);
}

void WorldMapOtherInfoPanel::CloseUI(engine::GameObject*) { ClosePanel(kPanelName); }

// ---- the city -------------------------------------------------------------------------------------

void WorldMapCityInfoPanel::FindChildObjs() {
    if (found) return;
    found = true;
    Bind(this, "Offset/BtnClose", &WorldMapCityInfoPanel::Close);
    Bind(this, "Offset/BtnMove", &WorldMapCityInfoPanel::MoveToCity);
}

void WorldMapCityInfoPanel::Start() {
    Play(AudioType_SecondClassUIPopUp);
    FindChildObjs();
}

void WorldMapCityInfoPanel::Init(int32_t no, int32_t point) {
    FindChildObjs();
    mapCityNo = no;
    pathPointNo = point;
    XmlFile& xml = XmlFile::Instance();
    const MapCityInfo* row = nullptr;
    // The first row with the number wins, should the table hold it twice. The pointer refers into
    // the table's list and is used only within this call.
    for (const MapCityInfo& r : xml.GetMapCityInfoList())
        if (!row && r.No == no) row = &r;
    engine::Transform* root = transform();
    if (!row) {
        Logger::LogWarning("WorldMapCityInfoPanel: no MapCity row " + std::to_string(no) + "; the labels stay empty");
    } else {
        SetText(root, "Offset/Name", row->Name);
        SetText(root, "Offset/RightGrid/Belong", xml.GetText("none"));
        SetText(root, "Offset/RightGrid/Sname", row->Sname);
        SetText(root, "Offset/RightGrid/Fund", xml.GetText("per_day", {std::to_string(row->FundPerDay)}));
        SetText(root, "Offset/RightGrid/Food", xml.GetText("per_day", {std::to_string(row->FoodPerDay)}));
        // Both halves come from the row's maximum, so an OrderMax of 50 reads "50/50".
        SetText(root, "Offset/RightGrid/Order", std::to_string(row->OrderMax) + "/" + std::to_string(row->OrderMax));
        SetText(root, "Offset/RightGrid/Durability",
                std::to_string(row->DurabilityMax) + "/" + std::to_string(row->DurabilityMax));
    }
    // A city has a scene when the scene table knows the same number. Only the caption changes; the
    // button's handler is the same for both.
    const bool scene = xml.GetSceneInfo(no) != nullptr;
    Show(root, "Offset/BtnMove/GoIn", scene);
    Show(root, "Offset/BtnMove/Move", !scene);
}

void WorldMapCityInfoPanel::MoveToCity(engine::GameObject*) {
    Play(AudioType_SecondClassUIButtonClick);
    // Closed before the walk is tried, so the pop-up also disappears when WalkThere refuses.
    ClosePanel(kPanelName);
    if (AdvancedEquipTipData::get_IsGetRouseItem()) AdvancedEquipTipData::ResetGetAwakenMaterial();
    WalkThere(pathPointNo, mapCityNo);
}

void WorldMapCityInfoPanel::Close(engine::GameObject*) { ClosePanel(kPanelName); }

// ---- the NPC --------------------------------------------------------------------------------------

void WorldMapNpcInfoPanel::FindChildObjs() {
    if (found) return;
    found = true;
    Bind(this, "Offset/BtnClose", &WorldMapNpcInfoPanel::Close);
    Bind(this, "Offset/BtnMove", &WorldMapNpcInfoPanel::MoveToCity);
}

void WorldMapNpcInfoPanel::Start() {
    Play(AudioType_SecondClassUIPopUp);
    FindChildObjs();
}

void WorldMapNpcInfoPanel::Init(int32_t no, int32_t point) {
    FindChildObjs();
    npcNo = no;
    pathPointNo = point;
    XmlFile& xml = XmlFile::Instance();
    const MapCityNpcInfo* row = xml.GetMapCityNpcInfo(no);
    engine::Transform* root = transform();
    if (!row) Logger::LogWarning("WorldMapNpcInfoPanel: no MapCityNPC row " + std::to_string(no) + "; the labels stay empty");
    // Without a row the texts are overwritten with empty ones, so nothing from an earlier Init
    // remains.
    SetText(root, "Offset/Name", row ? row->name : "");
    SetText(root, "Offset/ScrollView/Explain", row ? row->explain : "");
    // Placed ahead of the cost part, whose early returns would otherwise skip the tutorial check
    // for free NPCs.
    CheckUserGuideTrigger();
    const int32_t cost = row ? row->costEg : 0;
    engine::Transform* costT = root->Find("Offset/Cost");
    if (!costT) return;
    costT->gameObject()->SetActive(cost != 0);
    if (cost == 0) return;
    auto* label = costT->gameObject()->GetComponent<widgets::UILabel>();
    if (!label) return;
    label->set_text(xml.GetText("worldmap_cost_eg", {std::to_string(cost)}));
    const auto& detail = RoleData::Instance().get_RoleDetail();
    // Role details that have not arrived count as 0 energy, so any positive cost is red. For a
    // cost of 5, energy 4 gives red and 5 gives white.
    const int32_t energy = detail ? detail->getEnergy() : 0;
    label->set_color(energy < cost ? engine::Color::red : engine::Color::white);
}

void WorldMapNpcInfoPanel::CheckUserGuideTrigger() {
    if (!m_IsFirstCheck) return;
    // Cleared before the tutorial objects are looked up, so a first Init that finds no guide uses
    // up the check as well.
    m_IsFirstCheck = false;
    UG_Main* guide = UG_Main::Instance();
    UserGuide* steps = UserGuide::Instance();
    if (guide && steps && (steps->NeedShowOut(UserGuide::STEP::SSS_UserGuideEnd) || steps->needCheckFunctionGuide))
        guide->CheckAfterEnterWorldMapNpcInfoPanel();
}

void WorldMapNpcInfoPanel::MoveToCity(engine::GameObject*) {
    Play(AudioType_SecondClassUIButtonClick);
    ClosePanel(kPanelName);
    WalkThere(pathPointNo, npcNo);
}

void WorldMapNpcInfoPanel::Close(engine::GameObject*) { ClosePanel(kPanelName); }

}  // namespace game
