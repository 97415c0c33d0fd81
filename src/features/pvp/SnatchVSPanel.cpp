/*
 * Plays the snatch effects as prefab copies under one parent transform. Init maps both hero
 * numbers through NoToName to effect names and adds the centre effect, InitMix adds the combine
 * effect, and both go through ShowEffect. Awake has to run first, because ShowEffect only logs a
 * warning without effectParent. Only InitMix sets a timer, which leads to EffectShowEnd and Close.
 */
#include "features/pvp/SnatchVSPanel.h"

#include <set>

#include "audio/AudioManager.h"
#include "core/REZIRurizoDivev.h"
#include "features/pvp/SnatchTreasureUI.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SnatchVSPanel);

namespace {

engine::Ref<SnatchVSPanel> gInstance;
constexpr const char* kEffectPrefix = "effect_ui_duobao_";
constexpr const char* kMixEffect = "effect_ui_hecheng";

void PlaySound(int32_t sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(sound);
}

}  // namespace

SnatchVSPanel* SnatchVSPanel::Instance() {
    return gInstance.get();
}

void SnatchVSPanel::Awake() {
    gInstance = this;
    if (engine::Transform* parent = transform()->Find("EffectParent")) effectParent = parent;
}

void SnatchVSPanel::OnDestroy() {
    // During quit the pointer is left as it is. Otherwise it is cleared only while it still names
    // this panel, so a panel that has registered since keeps its place.
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    if (gInstance.get() == this) gInstance = nullptr;
}

std::string SnatchVSPanel::NoToName(int32_t heroNo) {
    switch (heroNo) {
        case 30000001: return "tv";
        case 30000002: return "mw";
        case 30000004: return "ksl";
        case 30000005: return "dv";
        default: return "";
    }
}

void SnatchVSPanel::ShowEffect(const std::string& effectName, float x) {
    engine::GameObject* prefab = ResourcesManager::get_Instance().GetUIEffect(effectName);
    if (!prefab || !effectParent) {
        engine::Debug::LogWarning("SnatchVSPanel: no effect \"" + effectName + "\"");
        return;
    }
    engine::GameObject* fx = engine::Instantiate(prefab);
    fx->transform()->SetParent(effectParent.get(), false);
    // Set after parenting, because position and scale are local to the effect parent.
    fx->transform()->set_localPosition(engine::Vector3(x, 0, 0));
    fx->transform()->set_localScale(engine::Vector3(1, 1, 1));
    fx->set_name(effectName);
    for (engine::Transform* child : fx->transform()->children())
        child->gameObject()->AddComponent<REZIRurizoDivev>()->renderQueue = kEffectRenderQueue;
}

void SnatchVSPanel::Init(int32_t leftHeroNo, int32_t rightHeroNo) {
    // Static, so a hero number is logged once per run and not once per panel.
    static std::set<int32_t> logged;
    auto side = [this](int32_t heroNo, const char* suffix) {
        const std::string code = NoToName(heroNo);
        if (code.empty()) {
            // No duel effect of its own: that side stays empty, the snatch goes on.
            if (logged.insert(heroNo).second)
                engine::Debug::LogWarning("SnatchVSPanel: hero " + std::to_string(heroNo) + " has no duel effect");
            return;
        }
        // Hero 30000002 on the left gives "effect_ui_duobao_mw_L".
        ShowEffect(kEffectPrefix + code + suffix, 0);
    };
    side(leftHeroNo, "_L");
    side(rightHeroNo, "_R");
    ShowEffect(std::string(kEffectPrefix) + "center", 0);
    PlaySound(kDuelSound);
}

void SnatchVSPanel::InitMix() {
    ShowEffect(kMixEffect, kMixEffectX);
    PlaySound(kMixSound);
    // The timer starts even when the effect could not be shown, so the panel still closes and the
    // flying copies still go.
    Invoke(&SnatchVSPanel::EffectShowEnd, effectTime);
}

void SnatchVSPanel::EffectShowEnd() {
    if (SnatchTreasureUI* screen = SnatchTreasureUI::Instance()) screen->DestroyObj();
    Close();
}

void SnatchVSPanel::Close() {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

}  // namespace game
