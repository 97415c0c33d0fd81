#pragma once
// NewHeroDetailUIlPanel: the hero detail screen (panel "NewHeroDetailUIlPanel"). So far what other
// screens use: the open screen, the hero number and panel name it was filled for, its relation
// panel, and restoring its effects after a covering panel closed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace game {

class HeroInfoRe;

class NewHeroDetailUIlPanel : public engine::Behaviour {
public:
    // The open detail screen, or nullptr.
    static NewHeroDetailUIlPanel* get_Instance();
    static NewHeroDetailUIlPanel* Instance() { return get_Instance(); }

    void Init(int32_t heroNo, std::string panelName) {
        heroNo_ = heroNo;
        panelName_ = std::move(panelName);
        ++initCount_;
    }
    int32_t heroNo() const { return heroNo_; }
    const std::string& panelName() const { return panelName_; }
    int initCount() const { return initCount_; }

    engine::Ref<engine::Transform> closelyPanel;  // the relation panel

    // The close button: closes the detail screen's panel.
    void OnCloseHandle(engine::GameObject* go);

    // Shows (true) or hides the detail screen's effects.
    void ResetEffectHiddeOrShow(bool show);
    bool effectShown() const { return effectShown_; }

    // What the hero and bag replies ask of the screen, in order ("Name(arguments)"); its pages
    // are not drawn yet. Which pages have been built is set by the screen (and the tests).
    std::vector<std::string> calls;
    std::shared_ptr<HeroInfoRe> heroInfo;
    bool detailPanelInit = false, skillPanelInit = false, closelyPanelInit = false;

    void SetHeroInfoRe(std::shared_ptr<HeroInfoRe> info);
    void RefreshUpgradeButton(bool enabled) { calls.push_back(std::string("RefreshUpgradeButton(") + (enabled ? "true" : "false") + ")"); }
    void RefreshUpgradeLvBtn(bool enabled) { calls.push_back(std::string("RefreshUpgradeLvBtn(") + (enabled ? "true" : "false") + ")"); }
    void InitAwakeData() { calls.push_back("InitAwakeData()"); }
    void ShowUpTips() { calls.push_back("ShowUpTips()"); }
    void ResetSkillPanelTips() { calls.push_back("ResetSkillPanelTips()"); }
    bool GetIsDetailPanleInit() const { return detailPanelInit; }
    bool GetIsSkillPanelInit() const { return skillPanelInit; }
    bool GetIsCloselyPanleInit() const { return closelyPanelInit; }
    void InitDetailData() { calls.push_back("InitDetailData()"); }
    void InitSkillData() { calls.push_back("InitSkillData()"); }
    void InitCardData() { calls.push_back("InitCardData()"); }
    void RefreshCloseProgress() { calls.push_back("RefreshCloseProgress()"); }
    void InitCloselyData() { calls.push_back("InitCloselyData()"); }
    void RefreshFightValue() { calls.push_back("RefreshFightValue()"); }
    void RefreshCloselyProp(int32_t itemNo) { calls.push_back("RefreshCloselyProp(" + std::to_string(itemNo) + ")"); }
    void InitAwakeMateral() { calls.push_back("InitAwakeMateral()"); }
    void SetAwakenButton() { calls.push_back("SetAwakenButton()"); }
    void ShowSkillUpTips() { calls.push_back("ShowSkillUpTips()"); }
    // The skill tab's panel ("Info/SkillPanel"); shown while set and active in the hierarchy.
    engine::Ref<engine::Transform> skillPanel;
    bool SkillPanelShown() const;

    void Awake() override;
    void OnDestroy() override;

private:
    int32_t heroNo_ = 0;
    std::string panelName_;
    int initCount_ = 0;
    bool effectShown_ = true;
};

}  // namespace game
