/*
 * Shows a hero before and after a star upgrade, as two heads and three pairs of property values,
 * each side worked out from its own record. Init takes both records and finds the prefab parts on
 * its first call, so the panel has nothing to fill before that. It also hides effects on the hero
 * detail screen if that is open, and closing has that screen refresh itself first.
 */
#include "features/hero/HeroUpStarSuccessUIPanel.h"

#include "features/hero/HeroScreenLog.h"
#include "features/hero/NewHeroCommonHeadShow.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "model/HeroData.h"
#include "net/records/HeroRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "startup/GlobalData.h"
#include "tables/CommonProperty.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HeroUpStarSuccessUIPanel);

namespace {

engine::Ref<HeroUpStarSuccessUIPanel> gInstance;

// `line` is the parent of the two value labels. With 120 and 150, its LabelPre child shows "120"
// and LabelNext "150"; a missing child is skipped.
void SetPair(widgets::UILabel* line, int32_t pre, int32_t next) {
    if (!line) return;
    for (auto [path, value] : {std::pair{"LabelPre", pre}, std::pair{"LabelNext", next}})
        if (engine::Transform* t = line->transform()->Find(path))
            if (auto* label = t->gameObject()->GetComponent<widgets::UILabel>()) label->set_text(std::to_string(value));
}

}  // namespace

HeroUpStarSuccessUIPanel* HeroUpStarSuccessUIPanel::get_Instance() { return gInstance.get(); }

void HeroUpStarSuccessUIPanel::Awake() { gInstance = this; }

void HeroUpStarSuccessUIPanel::OnDestroy() {
    // Cleared only while it still points here, so a newer panel that registered itself in Awake
    // stays reachable. This runs before the quit check and so happens on quit too.
    if (gInstance.get() == this) gInstance = nullptr;
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    // The handler comes off while closeBtn still refers to the listener.
    if (closeBtn) closeBtn->onClick -= {this, &HeroUpStarSuccessUIPanel::OnCloseHandle};
    preHeadParent = nextHeadParent = nullptr;
    labelForce = labelWrit = labelTroop = nullptr;
    closeBtn = nullptr;
}

void HeroUpStarSuccessUIPanel::InitCompenent() {
    engine::Transform* root = transform()->Find("RealPanel");
    // A missing part is logged and gives null, so its field stays empty and is skipped later.
    // Without RealPanel every path counts as missing.
    auto at = [root](const char* path) -> engine::GameObject* {
        engine::Transform* t = root ? root->Find(path) : nullptr;
        if (!t)
            herolog::Once("star-up result child", path,
                          std::string("HeroUpStarSuccessUIPanel: the prefab has no \"RealPanel/") + path + "\"");
        return t ? t->gameObject() : nullptr;
    };
    auto label = [&](const char* path) {
        engine::GameObject* go = at(path);
        return go ? go->GetComponent<widgets::UILabel>() : nullptr;
    };
    preHeadParent = at("Info/PreHead");
    nextHeadParent = at("Info/NextHead");
    labelForce = label("Info/Property/LabelForce");
    labelWrit = label("Info/Property/LabelWrit");
    labelTroop = label("Info/Property/LabelTroop");
    if (engine::GameObject* go = at("Info/ButtonClose")) {
        closeBtn = widgets::UIEventListener::Get(go);
        closeBtn->onClick += {this, &HeroUpStarSuccessUIPanel::OnCloseHandle};
    }
}

void HeroUpStarSuccessUIPanel::Init(std::shared_ptr<HeroInfoRe> previous, std::shared_ptr<HeroInfoRe> current) {
    calls.push_back("Init()");
    before = std::move(previous);
    after = std::move(current);
    // InitCompenent adds the close handler with +=, so a second run would make one tap close
    // twice.
    if (!isInitComponent) {
        isInitComponent = true;
        InitCompenent();
    }
    if (NewHeroDetailUIlPanel* detail = NewHeroDetailUIlPanel::get_Instance()) {
        detail->SetAwakenEffectHide();
        detail->SetpStarEffectHide();
    }
    // A null record leaves its side without a head.
    for (auto [holder, h] : {std::pair{preHeadParent.get(), before.get()}, std::pair{nextHeadParent.get(), after.get()}})
        if (holder && h)
            NewHeroCommonHeadShow::Create(holder->transform(), 5, h->getHeroId(), h->getHeroNo(), h->getQuality(),
                                          h->getHeroStar(), 0, false, false, false);
    const HeroData& heroes = HeroData::Instance();
    const std::optional<CommonProperty> pre = before ? heroes.CalOtherHeroProperty(before.get()) : std::nullopt;
    const std::optional<CommonProperty> next = after ? heroes.CalOtherHeroProperty(after.get()) : std::nullopt;
    // Stands in for a side without a record or a computed property. It must live as long as `a`
    // and `b`, which may refer to it.
    const CommonProperty none{};
    const CommonProperty& a = pre ? *pre : none;
    const CommonProperty& b = next ? *next : none;
    SetPair(labelForce.get(), a.Force, b.Force);
    SetPair(labelWrit.get(), a.Intelligence, b.Intelligence);
    SetPair(labelTroop.get(), a.Troops, b.Troops);
}

void HeroUpStarSuccessUIPanel::OnCloseHandle(engine::GameObject*) {
    if (NewHeroDetailUIlPanel* detail = NewHeroDetailUIlPanel::get_Instance()) {
        detail->SetAwakenEffectHideOrShow();
        detail->RefershHeroStar();
        detail->RefreshHeroStoneNum();
        if (detail->GetIsDetailPanleInit()) detail->InitDetailData();
    }
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

}  // namespace game
