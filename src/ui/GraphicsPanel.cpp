/*
 * Lets the player edit a working copy of the graphics record and hands it over on closing. Init
 * binds the controls, copies the stored record into graphicsInfo and draws it. Each option handler
 * changes one field of that copy and redraws its own control, while a preset button replaces
 * nearly the whole copy and redraws everything through RefreshDisplay. RefreshBtnLmh then compares
 * the copy with the presets, except after a resolution change. CloseUI is where the copy is saved
 * and applied.
 */
#include "battle/render/GraphicsInfoApply.h"
#include "ui/GraphicsPanel.h"

#include "battle/render/GraphicsQualityManager.h"
#include "model/CommonData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIProgressBar.h"
#include "ui/SettingsPanel.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GraphicsPanel);

namespace {
using Listener = widgets::UIEventListener;
using Click = void (GraphicsPanel::*)(engine::GameObject*);
using M = GraphicsQualityManager;

// A missing control or child is skipped, so the Set methods can run on a layout that lacks some of
// the marks or buttons.
void Show(engine::Transform* btn, const char* child, bool shown) {
    if (!btn) return;
    if (engine::Transform* t = btn->Find(child)) t->gameObject()->SetActive(shown);
}

// Handlers are added with +=, so binding the same children twice would run a handler twice per
// click; the hasInit check in Init keeps this to one pass.
void BindChildren(GraphicsPanel* self, engine::Transform* btn, std::initializer_list<const char*> names, Click handler) {
    if (!btn) return;
    for (const char* n : names)
        if (engine::Transform* t = btn->Find(n))
            Listener::Get(t->gameObject())->onClick += Listener::VoidDelegate::Handler(self, handler);
}

bool Named(engine::GameObject* go, const char* name) { return go && go->name() == name; }

// Turns the stored value into the level 1 to 3 that SetLowMediumHigh expects. It must stay the
// inverse of the mapping in ClickCullLevel, or a reopened panel would mark another level than the
// one picked. Values not named here show as 1.
int CullLevelShown(M::CameraCullLevel v) {
    return v == M::CameraCullLevel::Effect_Lod0_Lod1 ? 2 : v == M::CameraCullLevel::Effect ? 3 : 1;
}
int EffectLevelShown(M::EffectLevel v) {
    return v == M::EffectLevel::Medium ? 2 : v == M::EffectLevel::High ? 3 : 1;
}
// Unlike the two mappings above, an unlisted value falls back to 3 (high) here, not to 1.
int ResolutionShown(M::ResolutionLevel v) {
    return v == M::ResolutionLevel::Medium ? 2 : v == M::ResolutionLevel::Low ? 1 : 3;
}
// 1 low, 2 medium, 3 high from the clicked button.
int LevelOf(engine::GameObject* go) { return Named(go, "BtnMedium") ? 2 : Named(go, "BtnHigh") ? 3 : 1; }
}  // namespace

// Without "RealPanel" this returns before hasInit is set, so a later call tries again. After a
// full run, further calls do nothing and edits in graphicsInfo are kept.
void GraphicsPanel::Init() {
    if (hasInit) return;
    engine::Transform* root = transform();
    panel = root->Find("RealPanel");
    engine::Transform* p = panel.get();
    if (!p) return;
    auto find = [p](const char* path) { return p->Find(path); };
    if (engine::Transform* t = find("BtnClose")) {
        btnClose = Listener::Get(t->gameObject());
        btnClose->onClick += Listener::VoidDelegate::Handler(this, &GraphicsPanel::CloseUI);
    }
    // Each of these may come back null; BindChildren, Show and the code below check for that, so
    // an absent row is simply left out.
    btnTranBuilding = find("Buttons/Grid/Line1/1");
    btnShadow = find("Buttons/Grid/Line2/3");
    btnTextureQuality = find("Buttons/Grid/Line2/4");
    btnMeshBlend = find("Buttons/Grid/Line1/4");
    btnViewNear = find("Buttons/Grid/5");
    btnCullLevel = find("Buttons/Grid/6");
    btnEffectLevel = find("Buttons/Grid/7");
    btnResolutionLevel = find("Buttons/Grid/8");
    if (engine::Transform* t = find("Buttons/Grid")) grid = t->gameObject()->GetComponent<widgets::UIGrid>();
    // Binds one preset button and returns its listener, or an empty reference if the child is
    // missing, which RefreshBtnLmh skips.
    auto preset = [&](const char* path, Click handler) -> engine::Ref<Listener> {
        engine::Transform* t = find(path);
        if (!t) return nullptr;
        Listener* l = Listener::Get(t->gameObject());
        l->onClick += Listener::VoidDelegate::Handler(this, handler);
        return l;
    };
    btnLow = preset("Buttons/10/Low", &GraphicsPanel::ClickLow);
    btnMedium = preset("Buttons/10/Medium", &GraphicsPanel::ClickMedium);
    btnHigh = preset("Buttons/10/High", &GraphicsPanel::ClickHigh);
    auto go = [&](const char* path) -> engine::Ref<engine::GameObject> {
        engine::Transform* t = find(path);
        return t ? engine::Ref<engine::GameObject>(t->gameObject()) : nullptr;
    };
    btnLowS = go("Buttons/10/LowS");
    btnMediumS = go("Buttons/10/MediumS");
    btnHighS = go("Buttons/10/HighS");
    if (engine::Transform* t = find("Buttons/Grid/9/Progress Bar")) {
        roleLevelSlider = t->gameObject()->GetComponent<widgets::UISlider>();
        if (roleLevelSlider)
            widgets::EventDelegate::Add(roleLevelSlider->onChange,
                                        widgets::EventDelegate::Callback(this, &GraphicsPanel::ChangeRoleLevel));
    }
    BindChildren(this, btnTranBuilding.get(), {"BtnOn", "BtnOff"}, &GraphicsPanel::ClickTranBuilding);
    BindChildren(this, btnShadow.get(), {"BtnOn", "BtnOff"}, &GraphicsPanel::ClickShaow);
    BindChildren(this, btnTextureQuality.get(), {"BtnOn", "BtnOff"}, &GraphicsPanel::ClickTextureQuality);
    BindChildren(this, btnMeshBlend.get(), {"BtnOn", "BtnOff"}, &GraphicsPanel::ClickMeshBlend);
    BindChildren(this, btnViewNear.get(), {"BtnNear", "BtnFar"}, &GraphicsPanel::ClickViewNear);
    BindChildren(this, btnCullLevel.get(), {"BtnLow", "BtnMedium", "BtnHigh"}, &GraphicsPanel::ClickCullLevel);
    BindChildren(this, btnEffectLevel.get(), {"BtnLow", "BtnMedium", "BtnHigh"}, &GraphicsPanel::ClickEffectLevel);
    BindChildren(this, btnResolutionLevel.get(), {"BtnLow", "BtnMedium", "BtnHigh"},
                 &GraphicsPanel::ClickResolutionLevel);

    // The record is copied, so clicks change only graphicsInfo and the stored one stays untouched
    // until CloseUI.
    const GraphicsInfo* stored = CommonData::Instance().get_m_nGraphicsInfo();
    graphicsInfo = stored ? *stored : GraphicsInfo(3);
    RefreshDisplay();
    // Where the player may not choose a resolution, its row is hidden and the grid is laid out
    // again with the new cell height. Without a quality manager the row stays visible.
    if (GraphicsQualityManager::instance() && !GraphicsQualityManager::UserCanSetCustomResolution()) {
        if (btnResolutionLevel) btnResolutionLevel->gameObject()->SetActive(false);
        if (grid) {
            grid->cellHeight = 90;
            grid->Reposition();
        }
    }
    hasInit = true;
}

// The mark shows the present state and the button offers the opposite: with on true, "On" and
// "BtnOff" are visible. A button is thus named after the state it leads to, which the click
// handlers rely on.
void GraphicsPanel::SetOnOff(engine::Transform* btn, bool on) {
    Show(btn, "On", on);
    Show(btn, "Off", !on);
    Show(btn, "BtnOn", !on);
    Show(btn, "BtnOff", on);
}

void GraphicsPanel::SetNearFar(engine::Transform* btn, bool near) {
    Show(btn, "Near", near);
    Show(btn, "Far", !near);
    Show(btn, "BtnNear", !near);
    Show(btn, "BtnFar", near);
}

// Level runs from 1 to 3. Level 2 shows the mark "Medium" with the buttons "BtnLow" and "BtnHigh";
// a level outside the range would show no mark and all three buttons.
void GraphicsPanel::SetLowMediumHigh(engine::Transform* btn, int level) {
    static const char* marks[] = {"Low", "Medium", "High"};
    static const char* buttons[] = {"BtnLow", "BtnMedium", "BtnHigh"};
    for (int i = 0; i < 3; ++i) {
        Show(btn, marks[i], level == i + 1);
        Show(btn, buttons[i], level != i + 1);
    }
}

void GraphicsPanel::RefreshDisplay() {
    const GraphicsInfo& g = graphicsInfo;
    SetOnOff(btnTranBuilding.get(), g.tranBuilding);
    SetOnOff(btnShadow.get(), g.shadow);
    SetOnOff(btnMeshBlend.get(), g.meshBlend);
    SetOnOff(btnTextureQuality.get(), g.textureQuality == M::TextureQuality::High);
    SetNearFar(btnViewNear.get(), g.viewNear);
    SetLowMediumHigh(btnCullLevel.get(), CullLevelShown(g.cullLevel));
    SetLowMediumHigh(btnEffectLevel.get(), EffectLevelShown(g.effectLevel));
    SetLowMediumHigh(btnResolutionLevel.get(), ResolutionShown(g.resolutionLevel));
    if (roleLevelSlider) {
        // The slider positions 0, 0.5 and 1 are the values ChangeRoleLevel compares with exactly,
        // so both places must change together. Any other stored limit shows as 0.
        const float v = g.roleLevel == M::RoleAmountLimit::Medium ? 0.5f : g.roleLevel == M::RoleAmountLimit::High ? 1.0f : 0.0f;
        roleLevelSlider->set_value(v);
    }
    RefreshBtnLmh();
}

// A preset's button is hidden while its selected marker shows. If GetQualityLevel returns
// something other than 1, 2 or 3, no marker shows and all three buttons can be clicked.
void GraphicsPanel::RefreshBtnLmh() {
    const int level = graphicsInfo.GetQualityLevel();
    const engine::Ref<Listener>* buttons[] = {&btnLow, &btnMedium, &btnHigh};
    const engine::Ref<engine::GameObject>* selected[] = {&btnLowS, &btnMediumS, &btnHighS};
    for (int p = 1; p <= 3; ++p) {
        if (*buttons[p - 1]) (*buttons[p - 1])->gameObject()->SetActive(level != p);
        if (*selected[p - 1]) (*selected[p - 1])->SetActive(level == p);
    }
}

void GraphicsPanel::ClickTranBuilding(engine::GameObject* go) {
    // The new value comes from the clicked child's name, not from flipping the old one: "BtnOn"
    // gives true, any other name or a null object gives false. The other on/off handlers work
    // alike.
    graphicsInfo.tranBuilding = Named(go, "BtnOn");
    SetOnOff(btnTranBuilding.get(), graphicsInfo.tranBuilding);
    RefreshBtnLmh();
}

void GraphicsPanel::ClickShaow(engine::GameObject* go) {
    graphicsInfo.shadow = Named(go, "BtnOn");
    SetOnOff(btnShadow.get(), graphicsInfo.shadow);
    RefreshBtnLmh();
}

void GraphicsPanel::ClickTextureQuality(engine::GameObject* go) {
    const bool on = Named(go, "BtnOn");
    // The switch knows only High and Low; RefreshDisplay likewise shows "on" for High alone.
    graphicsInfo.textureQuality = on ? M::TextureQuality::High : M::TextureQuality::Low;
    SetOnOff(btnTextureQuality.get(), on);
    RefreshBtnLmh();
}

void GraphicsPanel::ClickMeshBlend(engine::GameObject* go) {
    graphicsInfo.meshBlend = Named(go, "BtnOn");
    SetOnOff(btnMeshBlend.get(), graphicsInfo.meshBlend);
    RefreshBtnLmh();
}

void GraphicsPanel::ClickViewNear(engine::GameObject* go) {
    // Here "BtnNear" stands for true, so the button names passed to BindChildren in Init must
    // match this test.
    graphicsInfo.viewNear = Named(go, "BtnNear");
    SetNearFar(btnViewNear.get(), graphicsInfo.viewNear);
    RefreshBtnLmh();
}

void GraphicsPanel::ClickCullLevel(engine::GameObject* go) {
    // LevelOf treats any name but "BtnMedium" and "BtnHigh" as low, so a renamed button would
    // silently select level 1.
    const int level = LevelOf(go);
    graphicsInfo.cullLevel = level == 2   ? M::CameraCullLevel::Effect_Lod0_Lod1
                             : level == 3 ? M::CameraCullLevel::Effect
                                          : M::CameraCullLevel::Effect_Lod0_Lod1_Lod2_GasWall_Building;
    SetLowMediumHigh(btnCullLevel.get(), level);
    RefreshBtnLmh();
}

void GraphicsPanel::ClickEffectLevel(engine::GameObject* go) {
    const int level = LevelOf(go);
    graphicsInfo.effectLevel = level == 2 ? M::EffectLevel::Medium : level == 3 ? M::EffectLevel::High : M::EffectLevel::Low;
    SetLowMediumHigh(btnEffectLevel.get(), level);
    RefreshBtnLmh();
}

void GraphicsPanel::ClickResolutionLevel(engine::GameObject* go) {
    const int level = LevelOf(go);
    graphicsInfo.resolutionLevel =
        level == 2 ? M::ResolutionLevel::Medium : level == 3 ? M::ResolutionLevel::High : M::ResolutionLevel::Low;
    SetLowMediumHigh(btnResolutionLevel.get(), level);
    // The presets ignore the resolution: the preset buttons stay as they are.
}

// Only the three exact positions change the record. A value such as 0.3 matches none and leaves
// the previous limit in place.
void GraphicsPanel::ChangeRoleLevel() {
    if (!roleLevelSlider) return;
    const float v = roleLevelSlider->value();
    if (v == 0.0f) graphicsInfo.roleLevel = M::RoleAmountLimit::Low;
    else if (v == 0.5f) graphicsInfo.roleLevel = M::RoleAmountLimit::Medium;
    else if (v == 1.0f) graphicsInfo.roleLevel = M::RoleAmountLimit::High;
    RefreshBtnLmh();
}

// The preset arrives by value, so it can be adjusted before it replaces the record. With a low
// resolution chosen, clicking the medium preset changes the other fields but leaves the resolution
// low.
void GraphicsPanel::KeepPartNoMatterInfo(GraphicsInfo newInfo) {
    newInfo.resolutionLevel = graphicsInfo.resolutionLevel;
    graphicsInfo = newInfo;
}

void GraphicsPanel::ClickLow(engine::GameObject*) {
    // The record has to be replaced before RefreshDisplay, which draws every control from
    // graphicsInfo. The same order holds for the other two presets.
    KeepPartNoMatterInfo(GraphicsInfo(1));
    RefreshDisplay();
}

void GraphicsPanel::ClickMedium(engine::GameObject*) {
    KeepPartNoMatterInfo(GraphicsInfo(2));
    RefreshDisplay();
}

void GraphicsPanel::ClickHigh(engine::GameObject*) {
    KeepPartNoMatterInfo(GraphicsInfo(3));
    RefreshDisplay();
}

void GraphicsPanel::OnEnable() { SettingsSubPanel::ScaleIn(panel.get()); }

// Saves first, straight from the working copy, so applying the settings does not wait for the
// scale-out to finish.
void GraphicsPanel::CloseUI(engine::GameObject*) {
    GraphicsInfoApply::SaveAndApply(graphicsInfo);
    SettingsSubPanel::ScaleOut(panel.get(), gameObject(), "CloseGraphicsUI");
}

}  // namespace game
