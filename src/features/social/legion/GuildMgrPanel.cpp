/*
 * Lets a guild be run from a menu that opens panels for its members, applications, notice and
 * settings, and closes itself as it does so. Each panel registers itself in Awake and wires its
 * buttons in Start. Member and applicant rows are clones of a template, named by role id so that a
 * click can be traced to its role. Actions go out through GuildSender and nothing here waits for
 * an answer; the member rows change when the list is rebuilt. The settings are edited in the
 * record behind WorkingCopy, whose values are sent only on Confirm.
 */
#include "features/social/legion/GuildMgrPanel.h"

#include <algorithm>

#include "features/social/legion/GuildMainPanel.h"
#include "features/social/legion/GuildPanel.h"
#include "features/social/legion/LegionKit.h"
#include "model/GuildData.h"
#include "net/records/GuildRecords.h"
#include "net/records/SocialRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "protocol/social/GuildSender.h"

namespace game::legion {

ENGINE_REGISTER_COMPONENT(GuildMgrPanel);
ENGINE_REGISTER_COMPONENT(GuildMemberPanel);
ENGINE_REGISTER_COMPONENT(GuildApplyPanel);
ENGINE_REGISTER_COMPONENT(GuildInfoPanel);
ENGINE_REGISTER_COMPONENT(GuildSettingPanel);

namespace {

using Click = widgets::UIEventListener::VoidDelegate::Handler;

// One reference per panel, behind its get_Instance. Awake sets it and Forget clears it in
// OnDestroy.
engine::Ref<GuildMgrPanel> gMgrPanel;
engine::Ref<GuildMemberPanel> gMemberPanel;
engine::Ref<GuildApplyPanel> gApplyPanel;
engine::Ref<GuildInfoPanel> gInfoPanel;
engine::Ref<GuildSettingPanel> gSettingPanel;

// Clears the cache only if it still points to the panel being destroyed. If a second window has
// registered in its Awake before the first is destroyed, the second stays reachable.
template <class T>
void Forget(engine::Ref<T>& cache, T* self) {
    if (cache.get() == self) cache = nullptr;
}

// Places the rows at once and also sets the grid's reposition flag. A null grid is accepted and
// ignored.
void Relayout(widgets::UIGrid* grid) {
    if (!grid) return;
    grid->Reposition();
    grid->set_repositionNow(true);
}

// Text key of a guild's joining rule. A type outside 1 to 3 gives null, and the callers then leave
// the label as it was.
const char* TypeKey(int32_t type) {
    switch (type) {
        case 1: return "im_join";
        case 2: return "need_apply_join";
        case 3: return "cannot_join";
        default: return nullptr;
    }
}

}  // namespace

// ---- GuildMgrPanel ----
GuildMgrPanel* GuildMgrPanel::get_Instance() { return LiveInstance(gMgrPanel); }

void GuildMgrPanel::Awake() {
    gMgrPanel = this;
    close_Button = ButtonAt(transform(), "CloseButton");
    memberMgr_Button = ButtonAt(transform(), "MemberMgrButton");
    apply_Button = ButtonAt(transform(), "ApplyButton");
    changeInfo_Button = ButtonAt(transform(), "ChangeInfoButton");
    setting_Button = ButtonAt(transform(), "SettingButton");
    disMiss_Button = ButtonAt(transform(), "DismissButton");
}

void GuildMgrPanel::Start() {
    if (close_Button) close_Button->onClick += Click(this, &GuildMgrPanel::Close);
    if (memberMgr_Button) memberMgr_Button->onClick += Click(this, &GuildMgrPanel::OpenMemberMgr);
    if (apply_Button) apply_Button->onClick += Click(this, &GuildMgrPanel::OpenApply);
    if (changeInfo_Button) changeInfo_Button->onClick += Click(this, &GuildMgrPanel::OpenInformation);
    if (setting_Button) setting_Button->onClick += Click(this, &GuildMgrPanel::OpenSetting);
    if (disMiss_Button) disMiss_Button->onClick += Click(this, &GuildMgrPanel::DestroyGuild);
}

void GuildMgrPanel::OnDestroy() {
    if (memberMgr_Button) memberMgr_Button->onClick -= Click(this, &GuildMgrPanel::OpenMemberMgr);
    if (apply_Button) apply_Button->onClick -= Click(this, &GuildMgrPanel::OpenApply);
    if (changeInfo_Button) changeInfo_Button->onClick -= Click(this, &GuildMgrPanel::OpenInformation);
    if (setting_Button) setting_Button->onClick -= Click(this, &GuildMgrPanel::OpenSetting);
    Forget(gMgrPanel, this);
}

void GuildMgrPanel::Close(engine::GameObject*) { ClosePanel(kPanelName); }

// Unlike OpenApply this sends no request: GuildMemberPanel fills itself from the list already held
// in GuildData.
void GuildMgrPanel::OpenMemberMgr(engine::GameObject*) {
    OpenPanel(GuildMemberPanel::kPanelName);
    ClosePanel(kPanelName);
}

// GuildApplyPanel does not ask for the applications itself, so the request has to go out here.
// Opening that panel by another route would need the same call.
void GuildMgrPanel::OpenApply(engine::GameObject*) {
    GuildSender::OnApplyReq();
    OpenPanel(GuildApplyPanel::kPanelName);
    ClosePanel(kPanelName);
}

void GuildMgrPanel::OpenInformation(engine::GameObject*) {
    OpenPanel(GuildInfoPanel::kPanelName);
    ClosePanel(kPanelName);
}

void GuildMgrPanel::OpenSetting(engine::GameObject*) {
    OpenPanel(GuildSettingPanel::kPanelName);
    ClosePanel(kPanelName);
}

// Sends the request and leaves the menu open. It is GuildMainPanel::UpdatePlayerGuildInfo that
// closes it, once the model says the role is in no guild.
void GuildMgrPanel::DestroyGuild(engine::GameObject*) { GuildSender::ReqDestroyGuild(); }

// ---- GuildMemberPanel ----
GuildMemberPanel* GuildMemberPanel::get_Instance() { return LiveInstance(gMemberPanel); }

// playList is the template that SetPlayerInfo clones and grid the parent of the clones. Either can
// stay null when its child is missing, and SetPlayerInfo checks for that.
void GuildMemberPanel::Awake() {
    gMemberPanel = this;
    const engine::Transform* t = transform();
    close_Button = ButtonAt(t, "CloseButton");
    hy_Button = ButtonAt(t, "HyButton");
    lastOnlineTime_Button = ButtonAt(t, "LastOnlineTimeButton");
    FBTimes_Button = ButtonAt(t, "FBTimesButton");
    setHuiZhang_Button = ButtonAt(t, "SetMgr/SetHuiZhangButton");
    setZhangLao_Button = ButtonAt(t, "SetMgr/SetZhangLaoButton");
    setOut_Button = ButtonAt(t, "SetMgr/SetOutButton");
    setMgr = Child(t, "SetMgr");
    if (engine::GameObject* go = Child(t, "PlayList")) playList = go->transform();
    if (engine::GameObject* go = Child(t, "Grid")) grid = go->GetComponent<widgets::UIGrid>();
}

void GuildMemberPanel::Start() {
    if (close_Button) close_Button->onClick += Click(this, &GuildMemberPanel::Close);
    SetPlayerInfo();
}

void GuildMemberPanel::OnDestroy() { Forget(gMemberPanel, this); }

// Rebuilds all rows from GuildData, so it can be called again at any time. Without a grid it does
// nothing; without a list or template the old rows still go and the grid ends up empty.
void GuildMemberPanel::SetPlayerInfo() {
    engine::Transform* parent = grid ? grid->transform() : nullptr;
    if (!parent) return;
    for (engine::Transform* c : parent->children()) {
        // Old rows leave the grid before they are destroyed, so the Relayout at the end counts
        // only the new ones, even if destruction takes effect later.
        c->SetParent(nullptr);
        engine::Destroy(c->gameObject());
    }
    // This is the same list that GuildMainPanel::ShowPlayList sorts in place, so once the hall has
    // drawn its rows the members appear here in name order too. This method does no sorting of its
    // own.
    const auto* members = GuildData::get_Instance().get_playerGuildData().get_guildMemeberList();
    if (members && playList)
        for (const auto& m : *members) {
            if (!m) continue;
            engine::GameObject* row = engine::Instantiate(playList->gameObject(), parent);
            row->transform()->set_localPosition({0, 0, 0});
            row->transform()->set_localScale(parent->localScale());
            row->set_name(std::to_string(m->getRoleId()));
            row->SetActive(true);
            const engine::Transform* t = row->transform();
            SetLabel(t, "NameLabel", m->getRoleName());
            SetLabel(t, "CountLabel", std::to_string(m->getRoleLevel()));
            SetSprite(t, "IconSprite", m->getRoleSex() != 0 ? "nv" : "nan");
            // Rank 0 is the leader, whose row gets none of the three management buttons.
            const bool leader = m->getMemberLv() == 0;
            // Pairs each button's child name with its handler, so one loop can hide or wire all
            // three. The names are lookup paths and must match the row template letter for letter,
            // "Btb" included.
            const std::pair<const char*, void (GuildMemberPanel::*)(engine::GameObject*)> buttons[] = {
                {"SetHuizhangBtb", &GuildMemberPanel::SetHuiZhang},
                {"SetZhanglaoBtb", &GuildMemberPanel::SetZhangLao},
                {"SetOutBtb", &GuildMemberPanel::SetOut}};
            for (const auto& [path, handler] : buttons) {
                if (leader) {
                    SetShown(t, path, false);
                } else if (widgets::UIEventListener* button = ButtonAt(t, path)) {
                    // Assignment replaces whatever handler the cloned button carried, so one click
                    // sends one request.
                    button->onClick = Click(this, handler);
                }
            }
        }
    Relayout(grid.get());
}

// The argument is ignored: SetPlayerInfo reads the list from GuildData itself, so the model has to
// be updated before this call.
void GuildMemberPanel::RefreshGuildMemberInfo(PlayerGuildData&) { SetPlayerInfo(); }

void GuildMemberPanel::Close(engine::GameObject*) { ClosePanel(kPanelName); }

// Shared end of the three row buttons; without a role id nothing is sent. The rows are not touched
// here, so a new rank or a removed member shows only after RefreshGuildMemberInfo.
void GuildMemberPanel::Manage(engine::GameObject* go, int32_t action) {
    auto roleId = RowKey(go, "manage a member");
    if (!roleId) return;
    GuildSender::ReqManageGuildMember(action, *roleId);
    if (setMgr) setMgr->SetActive(false);
}

// The action numbers are part of the request: 1 for SetHuiZhang, 2 for SetZhangLao, 3 for SetOut.
// Changing one here changes what the server is asked to do.
void GuildMemberPanel::SetHuiZhang(engine::GameObject* go) { Manage(go, 1); }
void GuildMemberPanel::SetZhangLao(engine::GameObject* go) { Manage(go, 2); }
void GuildMemberPanel::SetOut(engine::GameObject* go) { Manage(go, 3); }

// ---- GuildApplyPanel ----
GuildApplyPanel* GuildApplyPanel::get_Instance() { return LiveInstance(gApplyPanel); }

void GuildApplyPanel::Awake() {
    gApplyPanel = this;
    const engine::Transform* t = transform();
    close_Button = ButtonAt(t, "CloseButton");
    agree_Button = ButtonAt(t, "AgreeButton");
    cancel_Button = ButtonAt(t, "CancelButton");
    countLabel = LabelAt(t, "CountLabel");
    applyCountLabel = LabelAt(t, "ApplyCountLabel");
    if (engine::GameObject* go = Child(t, "PlayerList")) playerList = go->transform();
    if (engine::GameObject* go = Child(t, "Grid")) grid = go->GetComponent<widgets::UIGrid>();
}

// The member count is written once, when the panel starts; later changes to the guild record do
// not reach this label by themselves.
void GuildApplyPanel::Start() {
    const auto& guild = GuildData::get_Instance().get_playerGuildData().get_guildRe();
    // The 99 is fixed text, not a value from the guild record. Twelve members give "12/99", and
    // without a guild record the label reads "0/99".
    if (countLabel) countLabel->set_text(std::to_string(guild ? guild->getMemberNum() : 0) + "/99");
    if (close_Button) close_Button->onClick += Click(this, &GuildApplyPanel::CloseUI);
}

void GuildApplyPanel::OnDestroy() { Forget(gApplyPanel, this); }

// Adds one row per call and clears none, so a list of applications takes one call each, and
// passing the same application twice gives two rows. Nothing is kept when the grid or the template
// is missing.
void GuildApplyPanel::ShowList(const GuildApplyRe& apply) {
    engine::Transform* parent = grid ? grid->transform() : nullptr;
    if (!parent || !playerList) return;
    engine::GameObject* row = engine::Instantiate(playerList->gameObject(), parent);
    row->set_name(std::to_string(apply.getRoleId()));
    row->transform()->set_localPosition({0, 0, 0});
    row->transform()->set_localScale({1, 1, 1});
    row->SetActive(true);
    const engine::Transform* t = row->transform();
    SetLabel(t, "LVLabel", std::to_string(apply.getRoleLevel()));
    SetLabel(t, "NameLabel", apply.getRoleName());
    // Only 0 and 1 pick a portrait; any other value keeps the template's sprite. The member rows
    // differ here, as they treat every non-zero value as "nv".
    if (apply.getRoleSex() == 0) SetSprite(t, "IconSprite", "nan");
    if (apply.getRoleSex() == 1) SetSprite(t, "IconSprite", "nv");
    if (widgets::UIEventListener* b = ButtonAt(t, "AgreeButton")) b->onClick = Click(this, &GuildApplyPanel::OnAgree);
    if (widgets::UIEventListener* b = ButtonAt(t, "CancelButton")) b->onClick = Click(this, &GuildApplyPanel::OnCancel);
    // Needed after each row, because the clone starts at the grid's origin and would otherwise lie
    // over the others.
    grid->Reposition();
}

// The text is shown as given, with no parsing or limit, and is independent of the number of rows
// ShowList has added.
void GuildApplyPanel::ApplyCount(const std::string& count) {
    if (applyCountLabel) applyCountLabel->set_text(count);
}

// Sends the decision for the row's role: 1 from OnAgree, 2 from OnCancel.
void GuildApplyPanel::Answer(engine::GameObject* go, int32_t action) {
    auto roleId = RowKey(go, "answer an application");
    if (!roleId) return;
    GuildSender::OnApplyManagerReq(action, *roleId);
    // The button's parent is the row. It goes as soon as the request is sent, which also keeps the
    // same application from being answered twice through it.
    engine::Destroy(go->transform()->parent()->gameObject());
}

void GuildApplyPanel::OnAgree(engine::GameObject* go) { Answer(go, 1); }
void GuildApplyPanel::OnCancel(engine::GameObject* go) { Answer(go, 2); }
void GuildApplyPanel::CloseUI(engine::GameObject*) { ClosePanel(kPanelName); }

// ---- GuildInfoPanel ----
GuildInfoPanel* GuildInfoPanel::get_Instance() { return LiveInstance(gInfoPanel); }

void GuildInfoPanel::Awake() {
    gInfoPanel = this;
    if (engine::GameObject* go = Child(transform(), "Input")) input = go->GetComponent<widgets::UIInput>();
    confirm_Button = ButtonAt(transform(), "ConfirmButton");
    close_Button = ButtonAt(transform(), "CloseButton");
}

void GuildInfoPanel::Start() {
    if (confirm_Button) confirm_Button->onClick += Click(this, &GuildInfoPanel::OpenMain);
    if (close_Button) close_Button->onClick += Click(this, &GuildInfoPanel::Close);
}

void GuildInfoPanel::OnDestroy() { Forget(gInfoPanel, this); }

// Handler of the confirm button: sends the edited notice, then returns to the hall. The hall's
// notice label is not written here; it is filled from the guild record.
void GuildInfoPanel::OpenMain(engine::GameObject*) {
    // The text comes from the label inside the input. A missing input or label counts as empty
    // text and so ends in the tip below.
    const std::string text = input && input->label ? input->label->text() : std::string();
    // With empty text the panel stays open for another try and no request is sent.
    if (text.empty()) return WordTip("no_Name");
    GuildSender::ReqEditGuildNotice(text);
    OpenPanel(GuildMainPanel::kPanelName);
    ClosePanel(kPanelName);
}

// Goes back to the hall without sending anything, so the typed text is dropped.
void GuildInfoPanel::Close(engine::GameObject*) {
    ClosePanel(kPanelName);
    OpenPanel(GuildMainPanel::kPanelName);
}

// ---- GuildSettingPanel ----
GuildSettingPanel* GuildSettingPanel::get_Instance() { return LiveInstance(gSettingPanel); }

void GuildSettingPanel::Awake() {
    gSettingPanel = this;
    const engine::Transform* t = transform();
    confirm_Button = ButtonAt(t, "ConfirmButton");
    control_Button = ButtonAt(t, "ControlButton");
    change_Button = ButtonAt(t, "ChangeButton");
    close_Button = ButtonAt(t, "CloseButton");
    Icon_Button = ButtonAt(t, "Icon_Button");
    if (engine::GameObject* go = Child(t, "GuildType")) guildTypeTrans = go->transform();
    if (engine::GameObject* go = Child(t, "Check")) check = go->transform();
}

void GuildSettingPanel::Start() {
    if (close_Button) close_Button->onClick += Click(this, &GuildSettingPanel::Close);
    if (confirm_Button) confirm_Button->onClick += Click(this, &GuildSettingPanel::Confirm);
    if (Icon_Button) Icon_Button->onClick += Click(this, &GuildSettingPanel::SetIcon);
    // Both selectors have children called "Right" and "Left", so each lookup starts from its own
    // parent, guildTypeTrans for the joining rule and check for the level.
    if (auto* b = ButtonAt(guildTypeTrans.get(), "Right")) b->onClick = Click(this, &GuildSettingPanel::OnGUIldTypeRight);
    if (auto* b = ButtonAt(guildTypeTrans.get(), "Left")) b->onClick = Click(this, &GuildSettingPanel::OnGUIldTypeLeft);
    if (auto* b = ButtonAt(check.get(), "Right")) b->onClick = Click(this, &GuildSettingPanel::OnNeedLVRight);
    if (auto* b = ButtonAt(check.get(), "Left")) b->onClick = Click(this, &GuildSettingPanel::OnNeedLVLeft);
    // Comes after the wiring and shows the working copy's current values, which are the starting
    // point for the arrow clicks.
    Init();
}

void GuildSettingPanel::OnDestroy() { Forget(gSettingPanel, this); }

// Only reads the working copy. A type without a text key leaves the prefab's label.
void GuildSettingPanel::Init() {
    const GuildRe& copy = WorkingCopy();
    if (const char* key = TypeKey(copy.getGuildType())) SetLabel(guildTypeTrans.get(), "RequiredLabel", Text(key));
    SetLabel(check.get(), "LVLabel", std::to_string(copy.getMinValue()));
    ShowIcon(std::to_string(copy.getGuildIcon()));
}

// The sprite sits on the same object as the icon button, so a missing button means there is no
// icon to change.
void GuildSettingPanel::ShowIcon(const std::string& spriteName) {
    if (auto* sprite = Icon_Button ? Icon_Button->gameObject()->GetComponent<widgets::UISprite>() : nullptr)
        sprite->set_spriteName(spriteName);
}

// Turns both open arrows on again. The handlers call it first and then hide the arrow at the end
// of the range; in the other order it would undo that.
void GuildSettingPanel::TypeArrowShow(int32_t) {
    SetShown(guildTypeTrans.get(), "Left/Open", true);
    SetShown(guildTypeTrans.get(), "Right/Open", true);
}

// Moves the joining rule one step up and stores it in the working copy; nothing is sent yet.
void GuildSettingPanel::OnGUIldTypeRight(engine::GameObject*) {
    TypeArrowShow(0);
    GuildRe& copy = WorkingCopy();
    // Stops at 3 instead of wrapping round: 1 becomes 2, 2 becomes 3, and 3 stays 3.
    const int32_t type = std::min(copy.getGuildType() + 1, 3);
    const engine::Transform* t = guildTypeTrans.get();
    // At the last rule the closed arrow takes the place of the open one; below it the branch
    // further down swaps them back.
    if (type == 3) {
        SetLabel(t, "RequiredLabel", Text("cannot_join"));
        SetShown(t, "Right/Open", false);
        SetShown(t, "Right/Close", true);
    } else {
        SetShown(t, "Right/Open", true);
        SetShown(t, "Right/Close", false);
        if (const char* key = TypeKey(type)) SetLabel(t, "RequiredLabel", Text(key));
    }
    copy.setGuildType(type);
}

void GuildSettingPanel::OnGUIldTypeLeft(engine::GameObject*) {
    TypeArrowShow(0);
    GuildRe& copy = WorkingCopy();
    // Stops at 1: 3 becomes 2, 2 becomes 1, and a further click stays at 1, where the left arrow
    // is shown closed.
    const int32_t type = std::max(copy.getGuildType() - 1, 1);
    const engine::Transform* t = guildTypeTrans.get();
    if (const char* key = TypeKey(type)) SetLabel(t, "RequiredLabel", Text(key));
    if (type == 1) {
        SetShown(t, "Left/Close", true);
        SetShown(t, "Left/Open", false);
    }
    copy.setGuildType(type);
}

// Keeps arrows, label and working copy in step for one level. It does not check the range itself;
// the two handlers below clamp the value before passing it in.
void GuildSettingPanel::NeedLV(int32_t level) {
    LVArrowShow(level);
    SetLabel(check.get(), "LVLabel", std::to_string(level));
    WorkingCopy().setMinValue(level);
}

// At level 0 the step gives -1, which is raised to 0 again, so the stored minimum does not go
// negative.
void GuildSettingPanel::OnNeedLVLeft(engine::GameObject*) { NeedLV(std::max(WorkingCopy().getMinValue() - 1, 0)); }
// The upper end works the same way: one step above kMaxLevel is brought back to kMaxLevel.
void GuildSettingPanel::OnNeedLVRight(engine::GameObject*) { NeedLV(std::min(WorkingCopy().getMinValue() + 1, kMaxLevel)); }

// Both arrows are shown first, so leaving an end of the range brings its arrow back. Level 0 then
// hides the left one, and kMaxLevel or more the right one.
void GuildSettingPanel::LVArrowShow(int32_t lv) {
    SetShown(check.get(), "Left/Open", true);
    SetShown(check.get(), "Right/Open", true);
    if (lv >= kMaxLevel) SetShown(check.get(), "Right/Open", false);
    if (lv <= 0) SetShown(check.get(), "Left/Open", false);
}

// The settings panel is not closed here, so it is still there, with its edits in the working copy,
// while an icon is chosen.
void GuildSettingPanel::SetIcon(engine::GameObject*) { OpenPanel(GuildIconPanel::kPanelName); }

// Sends icon, joining rule and minimum level together, including values the player left unchanged.
void GuildSettingPanel::Confirm(engine::GameObject*) {
    const GuildRe& copy = WorkingCopy();
    GuildSender::OnSettingReq(copy.getGuildIcon(), copy.getGuildType(), copy.getMinValue());
    // Shows the new icon at once, ahead of any reply. The hall may not be open, hence the null
    // test.
    if (GuildMainPanel* hall = GuildMainPanel::get_Instance()) hall->ShowIcon(copy.getGuildIcon());
    ClosePanel(kPanelName);
    OpenPanel(GuildMainPanel::kPanelName);
}

// Sends nothing and, unlike Confirm, does not open the hall.
void GuildSettingPanel::Close(engine::GameObject*) { ClosePanel(kPanelName); }

}  // namespace game::legion
