/*
 * Connects the tutorial engine to the game's screens and battle. Trigger numbers go through
 * CheckTriggerByNo to the check table, and custom operations of the entered states come back to
 * CallCustomMethodWithParameter as comma-separated text, which is split, checked for its field
 * count and routed by code. Operations that wait, such as a cut scene, a tip or a role's move,
 * hand StateEnd on as a callback, while formation drags enter further states through StateStart.
 * Object lookups use the same text form and give nullptr when a panel or a part of it is absent.
 * Awake must run before any of this, since it publishes the instance and sets the tables.
 */
#include "features/stages/UG_Main.h"

#include "city/ActivityEntryPages.h"
#include "city/ActivityEntryUIPanel.h"
#include "features/worldmap/WorldMapMain.h"
#include "uibase/PanelHooks.h"

#include <charconv>
#include <optional>
#include <stdexcept>

#include "battle/flow/CutSceneManager.h"
#include "battle/flow/FightMain.h"
#include "battle/flow/MoveControler.h"
#include "battle/hud/FightPanel.h"
#include "battle/hud/SkillBar.h"
#include "city/MainUIPanel.h"
#include "city/RoleController.h"
#include "core/Logger.h"
#include "battle/flow/MessageDispatcher.h"
#include "features/equip/NewEquipBuildUIPanel.h"
#include "features/hero/HeroDetailPanel.h"
#include "features/hero/NewHerosUIPanel.h"
#include "features/magic/MagicPanel.h"
#include "features/pvp/SnatchTreasureUI.h"
#include "features/stages/PassSelectPanel.h"
#include "features/stages/UserGuide.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/records/HeroRecords.h"
#include "protocol/pve/PVEMsgSender.h"
#include "net/records/PveFightRecords.h"
#include "protocol/scene/SceneMsgSender.h"
#include "uibase/UIMgr.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Collider.h"
#include "platform/kits/Tween.h"
#include "platform/kits/TweenArgs.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "platform/engine/Transform.h"
#include "tables/XmlFile.h"
#include "ui/FightValueChangePanel.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UG_Main);

namespace {
// The panel framework defers to the running tutorial (uibase/PanelHooks.h).
[[maybe_unused]] const bool kPanelHooksInstalled = [] {
    // The hooks are installed during static initialization, before any tutorial object can have
    // woken. Each call therefore asks Instance() afresh instead of capturing a pointer, and with
    // no tutorial alive the answer is false.
    PanelHooks::TutorialCameraShowing = [] {
        UG_Main* guide = UG_Main::Instance();
        return guide && guide->IsCameraShowing();
    };
    PanelHooks::TutorialCameraObjectShowing = [] {
        UG_Main* guide = UG_Main::Instance();
        return guide && guide->IsCameraObjectShowing();
    };
    // The value only gives the constant something to hold; the initializer is run for its
    // assignments.
    return true;
}();
}  // namespace

namespace {
// Not owned. Awake sets it and OnDestroy clears it, so it follows the lifetime of the scene's
// object.
UG_Main* gInstance = nullptr;

// Empty fields are kept, since operations address their fields by position: "31,120,,125" gives
// four fields with the third empty, and "5," gives two. Even an empty text gives one empty field,
// so callers may read fields[0] without a size check.
std::vector<std::string> SplitComma(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t at = text.find(',', start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return out;
}

// An integer field; empty reads as `empty`, nullopt when it does not parse.
std::optional<int32_t> FieldInt(const std::string& s, int32_t empty) {
    if (s.empty()) return empty;
    int32_t v = 0;
    // from_chars takes no leading space or plus sign and reports overflow in ec. The end pointer
    // must also reach the end of the text, so "12a" is refused rather than read as 12.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// The float counterpart of FieldInt. stof throws on text without a number and on a value out of
// range, which becomes nullopt here; `used` catches trailing text, so "0.5x" is refused too.
std::optional<float> FieldFloat(const std::string& s, float empty) {
    if (s.empty()) return empty;
    try {
        size_t used = 0;
        float v = std::stof(s, &used);
        if (used != s.size()) return std::nullopt;
        return v;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The component T of the open panel of that name; nullptr when the panel is not open or lacks it.
template <class T>
T* OpenPanel(std::string_view name) {
    // The lookup goes through the UI manager rather than a panel's own singleton, so only a panel
    // the manager reports as open is found.
    UIMgr* mgr = UIMgr::Instance();
    engine::Transform* open = mgr ? mgr->GetOpenUI(name) : nullptr;
    return open ? open->gameObject()->GetComponent<T>() : nullptr;
}

// A lookup's number field: nullopt when empty or not a number.
std::optional<int32_t> LookupNumber(const std::string& s) {
    // FieldInt alone would turn an empty text into 0, and a lookup would then search for number 0.
    if (s.empty()) return std::nullopt;
    return FieldInt(s, 0);
}
}  // namespace

UG_Main* UG_Main::get_Instance() {
    return gInstance;
}

void UG_Main::Deserialize(const engine::Properties& properties) {
    // The object and its two components are taken together, so the three references always
    // describe the same camera rig. Without the property all three keep their earlier values.
    if (engine::GameObject* cam = properties.GetGameObject("cameraObject")) {
        m_CameraObject = cam;
        m_Camera = cam->GetComponent<engine::Camera>();
        m_UICamera = cam->GetComponent<widgets::UICamera>();
    }
    if (engine::GameObject* mask = properties.GetGameObject("maskSprite"))
        m_MaskSprite = mask->GetComponent<widgets::UISprite>();
    // The pointers are prefabs: the widgets instantiate them on their targets.
    for (auto [key, field] : {std::pair{"highlightArrow", &HighlightArrow},
                              std::pair{"highlightArrowWithText", &HighlightArrowWithText}}) {
        // An empty path means the rig has no such pointer and is passed over silently; a path that
        // loads nothing is logged and leaves the field unchanged.
        std::string path = properties.GetString(key);
        if (path.empty()) continue;
        if (engine::GameObject* prefab = engine::Resources::Load(path)) {
            *field = prefab;
        } else {
            properties.LogError(key, "no prefab " + path);
        }
    }
}

void UG_Main::Awake() {
    gInstance = this;
    InitData();
}

void UG_Main::OnDestroy() {
    // Another scene's engine may already have woken and taken the slot. The comparison keeps the
    // late destruction of the old object from clearing the new one's registration.
    if (gInstance == this) gInstance = nullptr;
}

void UG_Main::InitData() {
    // The base goes first so that the table pointers set below are the ones that remain. They
    // point into XmlFile's dictionaries, which this object does not own.
    UG_Base::InitData();
    m_OperationDataDict = &XmlFile::Instance().GetUGStateOperationDataDict();
    m_CheckPointsDict = &XmlFile::Instance().GetUGCheckPointsDataDict();
}

// This override empties the two records of raised triggers and battle hooks. It leaves the
// first-fight counter, the drag state ids and the cut scene's state id as they are.
void UG_Main::ResetAll() {
    UG_Base::ResetAll();
    checkedTriggers_.clear();
    battleHooks_.clear();
}

bool UG_Main::IsCameraObjectShowing() const {
    return m_CameraObject && m_CameraObject->activeInHierarchy();
}

// An enabled camera on an inactive object still counts as not showing, which is why the object is
// tested first.
bool UG_Main::IsCameraShowing() const {
    return IsCameraObjectShowing() && m_Camera && m_Camera->enabled();
}

bool UG_Main::CheckTriggerByNo(int32_t no) {
    // Recorded before the lookup, so the list also holds numbers that have no row in the table and
    // triggers that entered no state.
    checkedTriggers_.push_back(no);
    const UGCheckPointsData* row = GetUGCheckPointsDataByNo(no);
    if (!row) {
        Logger::Log("no tutorial check point " + std::to_string(no));
        return false;
    }
    return CheckTriggerState(row);
}

void UG_Main::CheckAfterCloseGameCountDownPanel() {
    // The name is recorded before the trigger is raised, because raising it may enter a state and
    // run its operations before this method returns.
    battleHooks_.emplace_back("CheckAfterCloseGameCountDownPanel");
    CheckTriggerByNo(3);
}

void UG_Main::CustomOp_SetFightPause(const std::string& flag) {
    // "1" pauses; anything else (an empty field too) resumes.
    MessageDispatcher::Instance().FirePauseOrResumeFight(flag == "1" ? 1 : 2);
}

void UG_Main::CustomOp_SetSkillBarStatus(const std::string& status) {
    // The panel is searched by path below this object, so the operation works only where the
    // engine sits above the battle's "Camera/FightPanel". The status text is handed to the skill
    // bar unchanged.
    engine::Transform* t = transform()->Find("Camera/FightPanel");
    FightPanel* hud = t ? t->gameObject()->GetComponent<FightPanel>() : nullptr;
    if (hud && hud->getSkillBar()) hud->getSkillBar()->SetSkillBtnStatus(status);
}

void UG_Main::CustomOp_PlayCutScene(int32_t stateId, const std::vector<std::string>& fields) {
    // The end callback carries no state id, so the id is kept in a member for OnCutSceneEnd. It is
    // stored before playback starts, so a callback made during the call below would already find
    // it.
    m_CurCutSceneStateId = stateId;
    const bool hideArmies = fields[2] == "1";
    std::string name = fields[1];
    // The suffix selects a scene per main hero: with the fields "19,intro,1,1" and main hero
    // number 7, the scene played is "intro7" and the armies are hidden. Any other fourth field
    // plays "intro" itself.
    if (fields[3] == "1") name += std::to_string(HeroData::Instance().GetMainHeroNo());
    CutSceneManager::Instance().playCutScene(
        name, [this](const std::any& param) { OnCutSceneEnd(param); }, std::any{}, hideArmies, true, true);
}

void UG_Main::OnCutSceneEnd(const std::any&) { StateEnd(m_CurCutSceneStateId); }

void UG_Main::CustomOp_SetCallbackRoleOnMoveOnce(int32_t stateId) {
    FightMain* fight = FightMain::s_instance();
    MoveControler* move = fight ? fight->getMoveControler() : nullptr;
    // The state's id and this engine's StateEnd are handed over together, so the move controller
    // can end the right state when the role moves. Outside a battle nothing is registered and the
    // state is not ended here.
    if (move) move->SetOnMoveTrigger(stateId, MoveControler::StateEnd(this, &UG_Main::StateEnd));
}

void UG_Main::CustomOp_CallFightMainInitMethod() {
    if (FightMain* fight = FightMain::s_instance()) fight->Init();
}

void UG_Main::CustomOp_CloseUIByName(const std::string& name) {
    if (UIMgr* mgr = UIMgr::Instance(); mgr && !name.empty()) mgr->CloseUI(name);
}

void UG_Main::CustomOp_SetSliderIconOnOffInMainUIPanel(const std::vector<std::string>& fields) {
    // A switch is on unless its text is "1"; "999" leaves that menu alone.
    const std::string& a = fields[3];
    const std::string& b = fields[4];
    // An empty text is off as well, so only a non-empty text other than "1" switches a menu on.
    // With "39,,,0,999" the function menu is shown and the bottom menu is left untouched; the
    // second and third fields are not read.
    auto on = [](const std::string& v) { return !v.empty() && v != "1"; };
    MainUIPanel* hud = MainUIPanel::get_Instance();
    if (!hud) return;
    if (a != "999") hud->set_SetShowFuncMenu(on(a));
    if (b != "999") hud->set_SetShowBottomMenu(on(b));
}

void UG_Main::CustomOp_SetPassPanel() {
    // The first chapter, whatever the fields say.
    if (PassSelectPanel* panel = OpenPanel<PassSelectPanel>("PassSelectPanel")) panel->SetChapter(1);
}

void UG_Main::CustomOp_StopIfAutoPath() {
    if (RoleController* role = RoleController::Instance()) role->StopIfAutoPath();
}

void UG_Main::CustomOp_SetFormationTrigger(const std::vector<std::string>& fields) {
    // An empty field (or one that is not a number, logged) is no state.
    auto state = [](const std::string& f) {
        // Empty text and unreadable text both end as -1, but only the second is logged. From
        // "31,120,,125" the start drag enters state 120, a failed drag enters nothing and a
        // successful one enters 125.
        auto v = FieldInt(f, -1);
        if (!v) Logger::LogError("formation trigger state '" + f + "' is not a number");
        return v.value_or(-1);
    };
    DragStartStateId = state(fields[1]);
    DragFailedStateId = state(fields[2]);
    DragSucceededStateId = state(fields[3]);
    // The ids are stored even when no panel is live, but the callbacks can be attached only to an
    // existing one.
    if (NewHerosUIPanel* panel = NewHerosUIPanel::Instance())
        panel->SetDragTriggers(NewHerosUIPanel::OnDragOperationEvent(this, &UG_Main::OnFormationDragStart),
                               NewHerosUIPanel::OnDragOperationEvent(this, &UG_Main::OnFormationDragFailed),
                               NewHerosUIPanel::OnDragOperationEvent(this, &UG_Main::OnFormationDragSucceeded));
}

void UG_Main::CustomOp_ClearFormationTrigger() {
    // The ids are reset along with the panel's callbacks, so a drag event that still reaches this
    // object enters no state.
    DragStartStateId = DragFailedStateId = DragSucceededStateId = -1;
    if (NewHerosUIPanel* panel = NewHerosUIPanel::Instance()) panel->ClearDragTriggers();
}

void UG_Main::CustomOp_SetCopyIconAndLoopPathAnimation(const std::vector<std::string>& fields) {
    // The path is relative to this object. An empty path or one that finds nothing ends the
    // operation before anything is created.
    engine::Transform* source = fields[1].empty() ? nullptr : transform()->Find(fields[1]);
    if (!source) return;
    // The path first: a point that does not parse skips the whole operation.
    std::vector<engine::Vector3> points;
    // Four leading fields (code, source path, copy name, time) come before the x, y, z triples, so
    // 10 fields give 2 points and 13 give 3. A leftover of one or two fields is dropped by the
    // division. At least four fields are needed, or the unsigned subtraction would wrap; the
    // dispatcher demands ten.
    const size_t count = (fields.size() - 4) / 3;
    for (size_t i = 0; i < count; ++i) {
        // An empty coordinate counts as 0, so "5,,0" is the point (5, 0, 0).
        auto x = FieldFloat(fields[4 + 3 * i], 0.0f), y = FieldFloat(fields[5 + 3 * i], 0.0f),
             z = FieldFloat(fields[6 + 3 * i], 0.0f);
        if (!x || !y || !z) {
            Logger::LogError("copied icon: point " + std::to_string(i) + " is not a number; skipped");
            return;
        }
        points.emplace_back(*x, *y, *z);
    }
    // Both an empty time and one that does not parse leave the loop at one second; unlike a bad
    // point, a bad time does not cancel the operation.
    float time = 1.0f;
    if (auto t = FieldFloat(fields[3], 1.0f)) time = *t;
    engine::GameObject* copy = engine::Instantiate(source->gameObject(), source->parent());
    // The copy is a sibling of the source and takes over its local position and scale, so it
    // starts exactly over the original. The path points are local to that same parent.
    copy->transform()->set_localPosition(source->localPosition());
    copy->transform()->set_localScale(source->localScale());
    // Operation 34 finds the copy by this name. If the source is "Camera/Bag/Icon" and the name is
    // "Ghost", the path to clear is "Camera/Bag/Ghost".
    copy->set_name(fields[2]);
    // The copy only shows the way: it takes no clicks and draws above the screen.
    if (auto* box = copy->GetComponent<engine::BoxCollider>()) box->set_enabled(false);
    copy->AddComponent<widgets::UIPanel>()->set_depth(300);
    // The tween loops until operation 34 stops it, and it ignores the time scale, so the icon
    // keeps moving while game time is slowed or stopped.
    kits::Tween::MoveTo(copy, kits::Hash("islocal", true, "path", points, "movetopath", false, "time", time,
                                         "looptype", "loop", "easetype", "linear", "ignoretimescale", true));
}

void UG_Main::CustomOp_ClearCopyIconAndLoopPathAnimation(const std::string& path) {
    engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
    if (!t) return;
    // The endless tween is stopped before its object goes. Detaching the copy then keeps a later
    // Find on the same path from meeting it, whenever the destruction takes effect.
    kits::Tween::Stop(t->gameObject());
    t->SetParent(nullptr);
    engine::Destroy(t->gameObject());
}

void UG_Main::OnFormationDragStart() {
    // The id is read when the drag happens, not when the callback was attached, so a later
    // operation 31 or 32 takes effect at once. The two handlers below follow the same rule.
    if (DragStartStateId != -1) StateStart(DragStartStateId);
}
void UG_Main::OnFormationDragFailed() {
    if (DragFailedStateId != -1) StateStart(DragFailedStateId);
}
void UG_Main::OnFormationDragSucceeded() {
    if (DragSucceededStateId != -1) StateStart(DragSucceededStateId);
}

void UG_Main::CustomOp_WorldMap(int32_t code, const std::vector<std::string>& fields, engine::GameObject* go) {
    WorldMapMain* map = WorldMapMain::Instance();
    if (!map) return;
    switch (code) {
        case 45: {
            if (fields.size() < 2) return;
            auto npc = FieldInt(fields[1], 0);
            // FieldInt reads an empty field as 0, so emptiness is tested separately; otherwise the
            // camera would be sent to NPC 0.
            if (!npc || fields[1].empty()) {
                Logger::LogError("custom operation 45: NPC number '" + fields[1] + "' is not a number; skipped");
                return;
            }
            map->FlyCameraToNpc(*npc);
            return;
        }
        case 46:
            if (fields.size() >= 2) map->SetNPCEffectOnOff_UserGuideOnly(fields[1]);
            return;
        case 47: map->ShowNpcEffect(); return;
        case 48:
            // The object comes from the operation list that is running, so an earlier operation
            // must have found one for this code to do anything.
            if (go) map->ShowMapCityNpcInfo(go);
            return;
        case 49: map->FlyCameraToSelf(); return;
        default: return;
    }
}

void UG_Main::CustomOp_ScrollToPosByGivenNo(const std::string& tabText, const std::string& noText) {
    // Without a UI manager no panel can be open, so the operation ends before the fields are
    // parsed and nothing is logged.
    if (!UIMgr::Instance()) return;
    auto tab = FieldInt(tabText, 0);
    auto no = FieldInt(noText, 0);
    // Both texts are tested for emptiness as well, since FieldInt would accept them as 0.
    if (tabText.empty() || noText.empty() || !tab || !no) {
        Logger::LogError("custom operation 51: tab '" + tabText + "' or number '" + noText + "' is not a number; skipped");
        return;
    }
    auto* panel = OpenPanel<ActivityEntryUIPanel>("ActivityEntryUIPanel");
    if (!panel) return;
    // Tab 1 and tab 2 are separate page objects, and either may be absent. Any other tab number
    // scrolls nothing.
    if (*tab == 1 && panel->ALiLian) panel->ALiLian->SetScrollViewPostionInLiLian(*no);
    else if (*tab == 2 && panel->ADuiZhan) panel->ADuiZhan->SetScrollViewPostionInDuiZhan(*no);
}

void UG_Main::UserGuideSwitchToFirstFight() {
    // Counted before the hero record is checked, so the total includes calls that ended in joining
    // the city.
    ++firstFightStarts_;
    std::shared_ptr<HeroDetailRe> mainHero = HeroData::Instance().GetMainHeroInfo();
    if (!mainHero) {
        Logger::LogError("first fight: the role has no main hero record; joining the city instead");
        SceneMsgSender::JoinScene(false, 0);
        return;
    }
    auto line = std::make_shared<StartFightPosInfo>();
    line->setRoleId(RoleData::Instance().GetRoleId());
    line->setHeroId(mainHero->getHeroId());
    line->setDeployPos(1);
    // The line-up is a single entry, so the main hero fights alone. The role id, hero id and
    // position must be filled in before the request is sent.
    RecordList<StartFightPosInfo> lines{line};
    PVEMsgSender::StartPassReq(1, 1, "1,0,63010001", lines);
}

void UG_Main::CheckBeforeFightMainInit() {
    battleHooks_.emplace_back("CheckBeforeFightMainInit");
    CheckTriggerByNo(14);
}

void UG_Main::CheckBeforeFightValueNumStartInVisible() {
    // The two ways exclude each other: when a state was entered, the panel waits for that state's
    // operation 43, and only otherwise are the hide steps started here.
    if (!CheckTriggerByNo(38)) CustomOp_CallFightValueChangePanel_DoStartHideSteps();
}

void UG_Main::CustomOp_CallFightValueChangePanel_DoStartHideSteps() {
    if (FightValueChangePanel* panel = FightValueChangePanel::Instance()) panel->DoStartHideSteps();
}

UserGuideTips* UG_Main::FindTips() {
    // The widget is searched only while the cached reference is empty, so a failed search is
    // repeated on the next call instead of being remembered.
    if (!m_Tips) {
        if (engine::Transform* t = transform()->Find("UserGuideCamera/Panel/Anchor/PanelTips"))
            m_Tips = t->gameObject()->GetComponent<UserGuideTips>();
    }
    return m_Tips.get();
}

void UG_Main::CustomOp_ShowGuideCharacterWithTips(int32_t stateId, const std::vector<std::string>& fields) {
    // Empty numbers read as 0. The text "12,5,1,0.5," shows tip 5, clickable, with alpha 0.5 and
    // the last switch off, because its trailing comma supplies the required fifth field.
    auto tipsNo = FieldInt(fields[1], 0);
    auto alpha = FieldFloat(fields[3], 0.0f);
    if (!tipsNo || !alpha) {
        Logger::LogError("custom operation 12: a number that does not parse; skipped");
        return;
    }
    const bool clickable = !fields[2].empty() && fields[2] != "0";
    const bool little = !fields[4].empty() && fields[4] != "0";
    try {
        UserGuideTips* tips = FindTips();
        // A missing widget is thrown so that it shares one log line with any standard exception
        // raised while the tip is being shown; neither leaves this method.
        if (!tips) throw std::runtime_error("no tips widget");
        // The tip receives the state id together with the engine's end report, which lets it end
        // the waiting state later. Nothing in this method ends it.
        tips->ShowTips(stateId, *tipsNo, clickable, *alpha, little, StateEndEvent());
    } catch (const std::exception&) {
        Logger::LogError("Tips not found");
    }
}

void UG_Main::CustomOp_HideGuideCharacterWithTips() {
    Logger::LogError("call CustomOp_HideGuideCharacterWithTips at state" + std::to_string(curState));
    try {
        UserGuideTips* tips = FindTips();
        if (!tips) throw std::runtime_error("no tips widget");
        tips->HideTipsWithCommand();
    } catch (const std::exception&) {
        Logger::LogError("Tips not found");
    }
}

// The minimum field counts below guard the fixed indexes each operation reads; a shorter text is
// skipped without a log line, and surplus fields are accepted. Codes 12, 19 and 24 take the state
// id because they end that state later, while only 45 to 49 are given the current object.
void UG_Main::CallCustomMethodWithParameter(int32_t stateId, const std::string& strParameter, engine::GameObject* go) {
    if (strParameter.empty()) return;
    const std::vector<std::string> fields = SplitComma(strParameter);
    // The fallback of -1 never reaches the switch, because an empty code is rejected on the next
    // line with the unreadable ones.
    auto code = FieldInt(fields[0], -1);
    if (!code || fields[0].empty()) {
        Logger::LogError("custom operation '" + fields[0] + "' is not a number; skipped");
        return;
    }
    switch (*code) {
        case 12:
            if (fields.size() < 5) return;
            CustomOp_ShowGuideCharacterWithTips(stateId, fields);
            return;
        case 13:
            if (fields.size() >= 2) CustomOp_SetFightPause(fields[1]);
            return;
        case 18:
            if (fields.size() >= 2) CustomOp_SetSkillBarStatus(fields[1]);
            return;
        case 19:
            if (fields.size() >= 4) CustomOp_PlayCutScene(stateId, fields);
            return;
        case 22: CustomOp_HideGuideCharacterWithTips(); return;
        case 24: CustomOp_SetCallbackRoleOnMoveOnce(stateId); return;
        case 26:
            // The flag is written only while a UserGuide exists; any text other than "1" clears
            // it.
            if (fields.size() >= 2 && UserGuide::get_Instance())
                UserGuide::needOpenOtherPanelWhileSceneMainInit = fields[1] == "1";
            return;
        case 27: CustomOp_CallFightMainInitMethod(); return;
        case 31:
            if (fields.size() >= 4) CustomOp_SetFormationTrigger(fields);
            return;
        case 32: CustomOp_ClearFormationTrigger(); return;
        case 33:
            // Ten fields are the four leading ones plus two complete points, the shortest path the
            // copied icon can follow.
            if (fields.size() >= 10) CustomOp_SetCopyIconAndLoopPathAnimation(fields);
            return;
        case 34:
            if (fields.size() >= 2) CustomOp_ClearCopyIconAndLoopPathAnimation(fields[1]);
            return;
        case 35:
            if (fields.size() >= 2)
                if (UserGuide* guide = UserGuide::get_Instance()) guide->needCheckBackFlankAttackInFight = fields[1] == "1";
            return;
        // Raises the same trigger as entering the main screen, but from inside a running operation
        // list. Any state it enters is therefore nested, which the base's depth limit applies to.
        case 36: CheckTriggerByNo(6); return;
        case 37:
            if (fields.size() >= 2) CustomOp_CloseUIByName(fields[1]);
            return;
        case 38: UserGuideSwitchToFirstFight(); return;
        case 39:
            if (fields.size() >= 5) CustomOp_SetSliderIconOnOffInMainUIPanel(fields);
            return;
        case 43: CustomOp_CallFightValueChangePanel_DoStartHideSteps(); return;
        case 44:
            // Five fields are demanded although none of their values is used.
            if (fields.size() >= 5) CustomOp_SetPassPanel();
            return;
        case 45:
        case 46:
        case 47:
        case 48:
        case 49: CustomOp_WorldMap(*code, fields, go); return;
        case 51:
            if (fields.size() >= 3) CustomOp_ScrollToPosByGivenNo(fields[1], fields[2]);
            return;
        case 54: CustomOp_StopIfAutoPath(); return;
        default: return;
    }
}

engine::GameObject* UG_Main::CommonOp_GetGameObjectWithParameter(const std::string& strParameter) {
    const std::vector<std::string> fields = SplitComma(strParameter);
    auto code = LookupNumber(fields[0]);
    if (!code) {
        Logger::LogError("object lookup '" + fields[0] + "' is not a number");
        return nullptr;
    }
    // Each code takes exactly its number of fields, code included.
    auto exactly = [&fields](size_t n) { return fields.size() == n; };
    switch (*code) {
        case 1: return exactly(2) ? GetItemInHeroDetailPanelByNo(fields[1]) : nullptr;
        case 2: return exactly(1) ? GetFirstChildInNewEquipBuildUIPanel() : nullptr;
        case 3: return exactly(2) ? GetFirstItemInMagicPanelByGridIndex(fields[1]) : nullptr;
        case 4: return exactly(1) ? GetButtonInSnatchTreasureUI() : nullptr;
        case 5: return exactly(1) ? GetFirstHeroInNewHeroUIPanel() : nullptr;
        case 6: return exactly(3) ? GetActItemInActivityEntryUIPanel(fields[1], fields[2]) : nullptr;
        default: return nullptr;
    }
}

engine::GameObject* UG_Main::GetItemInHeroDetailPanelByNo(const std::string& strNo) {
    auto no = LookupNumber(strNo);
    if (!no) return nullptr;
    HeroDetailPanel* panel = OpenPanel<HeroDetailPanel>(HeroDetailPanel::kPanelName);
    // The bag grid is tested separately, because the panel can be open without having one.
    return panel && panel->herosProp ? panel->herosProp->GetGridChildByNo(*no) : nullptr;
}

engine::GameObject* UG_Main::GetFirstChildInNewEquipBuildUIPanel() {
    // The steps of OpenPanel are written out here so that a closed panel, a missing component and
    // an empty grid each log their own message.
    UIMgr* mgr = UIMgr::Instance();
    engine::Transform* open = mgr ? mgr->GetOpenUI(NewEquipBuildUIPanel::kPanelName) : nullptr;
    if (!open) {
        Logger::LogError("Can not find UI: EquipBuildUIPanel");
        return nullptr;
    }
    auto* panel = open->gameObject()->GetComponent<NewEquipBuildUIPanel>();
    if (!panel) {
        Logger::LogError("Can not find Component in UI: EquipBuildUIPanel");
        return nullptr;
    }
    engine::GameObject* entry = panel->GetFirstChildInLeftEquipGrid();
    if (!entry) Logger::LogError("Can not find item with custom method in UI: EquipBuildUIPanel");
    return entry;
}

engine::GameObject* UG_Main::GetFirstItemInMagicPanelByGridIndex(const std::string& strIndex) {
    auto index = LookupNumber(strIndex);
    if (!index) return nullptr;
    MagicPanel* panel = OpenPanel<MagicPanel>(MagicPanel::kPanelName);
    return panel ? panel->GetFirstChildByGirdIndex(*index) : nullptr;
}

engine::GameObject* UG_Main::GetButtonInSnatchTreasureUI() {
    SnatchTreasureUI* panel = OpenPanel<SnatchTreasureUI>("SnatchTreasureUI");
    return panel ? panel->GetButtonForUserGuide() : nullptr;
}

engine::GameObject* UG_Main::GetFirstHeroInNewHeroUIPanel() {
    NewHerosUIPanel* panel = OpenPanel<NewHerosUIPanel>("NewHerosUIPanel");
    // Each step passes a nullptr on, so a closed panel, an empty hero list and a hero without the
    // child all end in the same result.
    engine::GameObject* hero = panel ? panel->GetFirstHeroInLeftHeroList() : nullptr;
    engine::Transform* head = hero ? hero->transform()->Find("HeroHead") : nullptr;
    return head ? head->gameObject() : nullptr;
}

engine::GameObject* UG_Main::GetActItemInActivityEntryUIPanel(const std::string& tabText, const std::string& name) {
    // The entry is found by its key text, not by a number, so only the tab has to parse. An empty
    // key is refused before any panel is searched.
    if (tabText.empty() || name.empty()) return nullptr;
    auto tab = LookupNumber(tabText);
    if (!tab) return nullptr;
    auto* panel = OpenPanel<ActivityEntryUIPanel>("ActivityEntryUIPanel");
    if (!panel) return nullptr;
    if (*tab == 1) return panel->ALiLian ? panel->ALiLian->GetSpecifyActItemInLiLian(name) : nullptr;
    if (*tab == 2) return panel->ADuiZhan ? panel->ADuiZhan->GetSpecifyActItemInDuiZhan(name) : nullptr;
    return nullptr;
}

// Unlike lookup 1, which searches for an item number, this takes whatever cell comes first. It
// also gives nullptr while the panel is closed or has no bag grid.
engine::GameObject* UG_Main::GetCustomGameObjectById(int32_t customId) {
    if (customId != 1) return nullptr;
    HeroDetailPanel* panel = OpenPanel<HeroDetailPanel>(HeroDetailPanel::kPanelName);
    return panel && panel->herosProp ? panel->herosProp->GetFirstChildInGrid() : nullptr;
}

}  // namespace game
