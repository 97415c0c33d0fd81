#include "features/worldmap/WorldMapInfoPanels.h"

#include <string>

#include "audio/AudioManager.h"
#include "core/AudioType.h"
#include "core/Logger.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "features/worldmap/WorldMapMain.h"
#include "features/worldmap/WorldMapSelfMoveController.h"
#include "model/AdvancedEquipTipData.h"
#include "model/RoleData.h"
#include "model/WorldMapData.h"
#include "net/records/RoleRecords.h"
#include "net/records/WorldMapRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WorldMapCityInfoPanel);
ENGINE_REGISTER_COMPONENT(WorldMapNpcInfoPanel);

namespace {

void Play(int32_t sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(sound);
}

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
    walker->AutoPath(map->GetPointPos(pathPointNo), target);
}

}  // namespace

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
        SetText(root, "Offset/RightGrid/Order", std::to_string(row->OrderMax) + "/" + std::to_string(row->OrderMax));
        SetText(root, "Offset/RightGrid/Durability",
                std::to_string(row->DurabilityMax) + "/" + std::to_string(row->DurabilityMax));
    }
    const bool scene = xml.GetSceneInfo(no) != nullptr;
    Show(root, "Offset/BtnMove/GoIn", scene);
    Show(root, "Offset/BtnMove/Move", !scene);
}

void WorldMapCityInfoPanel::MoveToCity(engine::GameObject*) {
    Play(AudioType_SecondClassUIButtonClick);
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
    SetText(root, "Offset/Name", row ? row->name : "");
    SetText(root, "Offset/ScrollView/Explain", row ? row->explain : "");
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
    const int32_t energy = detail ? detail->getEnergy() : 0;
    label->set_color(energy < cost ? engine::Color::red : engine::Color::white);
}

void WorldMapNpcInfoPanel::CheckUserGuideTrigger() {
    if (!m_IsFirstCheck) return;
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
