/*
 * Shows what an awakening changed for one hero, by comparing the record from before with the one
 * HeroData holds now. InitAwakenUpData takes the old record, finds the new one by hero id and
 * fills two heads, the fight value and its gain, the added property and a newly opened skill, the
 * last two chosen by the new quality. Closing the panel first rebuilds the hero detail screen from
 * current data and then removes the pop-up.
 */
#include "features/hero/AwakeningResultUIPanel.h"

#include <cstdlib>

#include "audio/AudioManager.h"
#include "battle/hud/SkillBar.h"
#include "features/hero/HeroScreenLog.h"
#include "features/hero/NewHeroCommonHeadShow.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/HeroData.h"
#include "net/records/HeroRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AwakeningResultUIPanel);

namespace {

engine::Ref<AwakeningResultUIPanel> gInstance;
constexpr int32_t kSoundResult = 200028;
constexpr int32_t kSoundClose = 200068;

void Sound(int32_t id) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(id);
}

// The head under holder: the one it holds refilled, else a new one, named name.
void Head(engine::GameObject* holder, const HeroInfoRe& h, const char* name) {
    if (!holder) return;
    NewHeroCommonHeadShow* head = nullptr;
    // A head left from an earlier call is refilled, so showing another result on the same panel
    // does not stack heads under the holder.
    if (holder->transform()->childCount() > 0)
        head = holder->transform()->GetChild(0)->gameObject()->GetComponent<NewHeroCommonHeadShow>();
    if (head)
        head->Init(h.getHeroId(), h.getHeroNo(), h.getQuality(), h.getHeroStar(), 0, true, true, false);
    else
        head = NewHeroCommonHeadShow::Create(holder->transform(), 5, h.getHeroId(), h.getHeroNo(), h.getQuality(),
                                             h.getHeroStar(), 0, true, true, false);
    if (head) head->gameObject()->set_name(name);
}

void ShowBlock(engine::Transform* block, bool on) {
    if (block) block->gameObject()->SetActive(on);
}

}  // namespace

AwakeningResultUIPanel* AwakeningResultUIPanel::get_Instance() { return gInstance.get(); }

void AwakeningResultUIPanel::Awake() { gInstance = this; }

void AwakeningResultUIPanel::OnDestroy() {
    // Runs before the quit check, so the pointer is cleared on shutdown too; the comparison
    // protects a newer panel that has already registered itself in Awake.
    if (gInstance.get() == this) gInstance = nullptr;
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    preHeadObj = nextHeadObj = effectObj = nullptr;
    awkaenUpPanelCloseBtn = nullptr;
    labelFightValue = labelFightAddValue = labelProperty = skillName = nullptr;
    skillTexture = nullptr;
}

void AwakeningResultUIPanel::InitComponent() {
    engine::Transform* root = transform();
    auto at = [root](const char* path) -> engine::GameObject* {
        engine::Transform* t = root->Find(path);
        if (!t)
            herolog::Once("awakening result child", path,
                          std::string("AwakeningResultUIPanel: the prefab has no \"") + path + "\"");
        return t ? t->gameObject() : nullptr;
    };
    auto label = [&](const char* path) {
        engine::GameObject* go = at(path);
        return go ? go->GetComponent<widgets::UILabel>() : nullptr;
    };
    preHeadObj = at("PreHead");
    nextHeadObj = at("NextHead");
    if (engine::GameObject* go = at("ButtonClose")) awkaenUpPanelCloseBtn = widgets::UIEventListener::Get(go);
    labelFightValue = label("FightMgr/LabelFightValue");
    labelFightAddValue = label("FightMgr/LabelAddValue");
    labelProperty = label("PropertyMgr/LabelProperty");
    if (engine::GameObject* go = at("OpenSkill/SkillMgr/TextureSkillIcon")) skillTexture = go->GetComponent<widgets::UITexture>();
    skillName = label("OpenSkill/SkillMgr/LabelSkillName");
    effectObj = at("Effect");
    if (awkaenUpPanelCloseBtn) awkaenUpPanelCloseBtn->onClick += {this, &AwakeningResultUIPanel::OnCloseAwakenUpPanel};
}

// The caller must pass a record separate from the one HeroData returns for this id: with the same
// object both heads would match and the gain would read 0.
void AwakeningResultUIPanel::InitAwakenUpData(std::shared_ptr<HeroInfoRe> previous) {
    calls.push_back("InitAwakenUpData()");
    before = std::move(previous);
    // Comes before the null check on the record, so the close button works even when there is no
    // hero to show.
    if (!isInitComponent) {
        isInitComponent = true;
        InitComponent();
    }
    if (!before) return;
    const std::shared_ptr<HeroInfoRe> after = HeroData::Instance().GetHeroInfoRe(before->getHeroId());
    if (!after) {
        herolog::Once("awakening result hero", std::to_string(before->getHeroId()),
                      "AwakeningResultUIPanel: hero " + std::to_string(before->getHeroId()) + " is not held: nothing shown");
        return;
    }
    Head(preHeadObj.get(), *before, "pre");
    Head(nextHeadObj.get(), *after, "next");
    if (labelFightValue) labelFightValue->set_text(std::to_string(after->getFightValue()));
    // Both values are widened to 64 bits before subtracting, so the difference can neither
    // overflow nor wrap: 12000 before and 12850 after gives 850, and a drop from 5000 to 4800
    // gives -200.
    if (labelFightAddValue)
        labelFightAddValue->set_text(
            std::to_string(static_cast<int64_t>(after->getFightValue()) - static_cast<int64_t>(before->getFightValue())));
    SetAwakenPropertyAdd(*after);
    SetNewOpenSkill(*after);
    Sound(kSoundResult);
    UG_Main* tutorial = UG_Main::Instance();
    UserGuide* guide = UserGuide::Instance();
    // The tutorial is told last, when the panel is filled, and only if both singletons exist and
    // the guide either still has its end step to show or has a function guide to check.
    if (tutorial && guide && (guide->NeedShowOut(UserGuide::STEP::SSS_UserGuideEnd) || guide->needCheckFunctionGuide))
        tutorial->CheckAfterEnterAwakeningResultUIPanel();
}

void AwakeningResultUIPanel::SetAwakenPropertyAdd(const HeroInfoRe& after) {
    const XmlFile& tables = XmlFile::Instance();
    const HeroUpColorInfor* row = tables.GetHeroUpColorEvo(after.getHeroNo());
    if (!row) return;
    const HeroUpColorInfor::Upgrade* entry = nullptr;
    // Takes the first upgrade whose Level equals the quality just reached; later entries with the
    // same level are ignored. Without a match the method returns before it touches the block.
    for (const auto& u : row->upgradesList)
        if (!entry && u.Level == after.getQuality()) entry = &u;
    if (!entry) return;
    const auto t = NewHeroDetailUIlPanel::GetEquipActivePropertyNameValue(entry->GetColorProperty(), "");
    // The label's parent, PropertyMgr, is switched as a whole, so its other content disappears
    // together with the text.
    engine::Transform* block = labelProperty ? labelProperty->transform()->parent() : nullptr;
    // strtod reads the leading number, so "120" and "3.5%" count as positive, while "0" or text
    // without a number hides the block. The two optionals are tested first because they are
    // dereferenced here and below.
    const bool positive = t[0] && t[1] && !t[1]->empty() && std::strtod(t[1]->c_str(), nullptr) > 0;
    ShowBlock(block, positive);
    if (positive && labelProperty)
        labelProperty->set_text(tables.GetText("NewHero_Hero_Next_Awaken_Property", {tables.GetText("NewHero_" + *t[0]), *t[1]}));
}

void AwakeningResultUIPanel::SetNewOpenSkill(const HeroInfoRe& after) {
    const XmlFile& tables = XmlFile::Instance();
    const HeroSkillInfo* row = tables.GetHeroSkillInfo(after.getHeroNo());
    if (!row || row->skillMap.empty()) return;
    // The first skill, in the row's order (the map keeps its sub-rows in table order), whose slot
    // opens at the new quality.
    const HeroSkillInfo::SkillInfo* opened = nullptr;
    // A skill's Type leads to its slot row, and the slot's otherColorOpen is compared with the new
    // quality: at quality 4, a slot with otherColorOpen 4 is announced, while one that opened at 3
    // is not.
    for (const auto& [no, info] : row->skillMap) {
        const SkillUpInfo* slot = tables.GetSkillUpInfo(info.Type);
        if (!opened && slot && slot->otherColorOpen == after.getQuality()) opened = &info;
    }
    // Two levels above the icon, from OpenSkill/SkillMgr/TextureSkillIcon up to OpenSkill, so the
    // whole section is hidden when no skill opens at this quality. Moving the icon in the prefab
    // would make this hide a different object.
    engine::Transform* block = skillTexture && skillTexture->transform()->parent() ? skillTexture->transform()->parent()->parent() : nullptr;
    ShowBlock(block, opened != nullptr);
    if (!opened) return;
    if (skillTexture) {
        // Icons are loaded by skill number: SkillNo 1203 asks for "Skill/1203".
        skillTexture->set_mainTexture(std::shared_ptr<engine::Texture>(
            ResourcesManager::get_Instance().LoadUITexture("Skill/" + std::to_string(opened->SkillNo))));
        skillTexture->set_material(SkillBar::CreateSkillIconMaterialWithAlphaChannel(true, false));
    }
    if (skillName)
        if (const CSVSkillInfo* skill = tables.GetCSVSkillInfo(opened->SkillNo)) skillName->set_text(skill->name);
}

void AwakeningResultUIPanel::OnCloseAwakenUpPanel(engine::GameObject*) {
    Sound(kSoundClose);
    // The detail panel may not be there, and then the pop-up just closes. Otherwise its cards,
    // materials and awakening data are rebuilt while this panel is still up.
    if (NewHeroDetailUIlPanel* detail = NewHeroDetailUIlPanel::get_Instance()) {
        detail->InitCardData();
        detail->InitAwakeMateral();
        detail->InitAwakeData();
        detail->ResetSkillPanelTips();
        // The skill and detail pages are refreshed just if they have been set up before; otherwise
        // they are left alone here.
        if (detail->GetIsSkillPanelInit()) detail->InitSkillData();
        if (detail->GetIsDetailPanleInit()) detail->InitDetailData();
    }
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

}  // namespace game
