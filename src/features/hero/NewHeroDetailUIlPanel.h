#pragma once
// NewHeroDetailUIlPanel: the hero detail screen (panel "NewHeroDetailUIlPanel"). One hero's
// card (its model in the model camera's texture, name, level, fight value, quality, arm,
// stars), the six awakening slots with their marks and the awaken button, the tabs
// (awakening, skills, relations, closeness), the attribute overlay, paging through the hero
// list, the next-quality preview and the effects hidden while other panels cover the screen.
// The level-up row and the star row sit on the awakening tab; the skill tab is in
// NewHeroDetailUIlPanelSkills.cpp, the closeness and relations tabs in
// NewHeroDetailUIlPanelCloseness.cpp.
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace widgets {
class UILabel;
class UISprite;
class UITexture;
class UIGrid;
class UIButton;
class UIEventListener;
class UIProgressBar;
}  // namespace widgets

namespace game {

class HeroInfoRe;
struct CommonProperty;

class NewHeroDetailUIlPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "NewHeroDetailUIlPanel";
    static constexpr const char* sideBar_down = "sideBar_down";
    static constexpr const char* sideBar_up = "sideBar_up";

    // The open detail screen, or nullptr.
    static NewHeroDetailUIlPanel* get_Instance();
    static NewHeroDetailUIlPanel* Instance() { return get_Instance(); }

    // Shows a hero (a preview built from its Hero row when the player does not own it) on the
    // named tab ("AwakeningPanel", "SkillPanel", "FetterPanel", "CloselyPanel", "DetailPanel";
    // anything else selects the awakening tab).
    void Init(int32_t heroNo, std::string panelName);
    int32_t heroNo() const { return heroNo_; }
    int32_t get_HeroNo() const { return heroNo_; }
    const std::string& panelName() const { return panelName_; }
    int initCount() const { return initCount_; }

    void ChangePanel(const std::string& panelName);
    void SetHeroInfoRe(std::shared_ptr<HeroInfoRe> info);
    const std::shared_ptr<HeroInfoRe>& GetHeroInfoRe() const { return heroInfoRe; }

    // ---- the card ----
    void InitCardData();
    void setHeroModel();
    void RefreshFightValue();

    // ---- the attribute overlay ----
    void InitDetailData();
    // An overlay line's value: HpBack and CureUp as a percentage ("0" for 0), other fields as
    // their text, a text with a "." brought to two decimals.
    static std::string DetailValueText(const std::string& field, double value, bool isFloat);
    // Every field of a property set in declaration order (percentage fields last): name, value,
    // whether the field is a float.
    static std::vector<std::tuple<std::string, double, bool>> PropertyFields(const CommonProperty& property);
    // Name and value of the first positive attribute (nullopt where none), and materalNo.
    static std::array<std::optional<std::string>, 3> GetEquipActivePropertyNameValue(const CommonProperty& property,
                                                                                      const std::string& materalNo);

    // ---- the awakening tab ----
    void InitAwakeMateral();
    void InitAwakeData();
    void SetAwakenButton();
    void CheckIsCanShowNextAwakenPropertyAdd(int32_t level);
    void SetAwakenEffectHide();
    void SetAwakenEffectHideOrShow();

    // ---- effects while covered ----
    void SeUpStarEffectHideOrShow();
    void SetpStarEffectHide();
    void ResetEffectHiddeOrShow(bool show);
    bool effectShown() const { return effectShown_; }
    void OnUIDepthChangedEvent();

    // ---- click handlers (each takes the clicked object) ----
    void OnDetailHandle(engine::GameObject* go);
    void OnCloseDetailPanelHandle(engine::GameObject* go);
    void OnPreHeroHandle(engine::GameObject* go);
    void OnNextHeroHandle(engine::GameObject* go);
    void OnCloseHandle(engine::GameObject* go);
    void OnRulesHandle(engine::GameObject* go);
    void OnHeroClickHandler(engine::GameObject* go);
    void OnDragHandler(engine::GameObject* go, engine::Vector2 delta);
    void OnAwkaeningPanelHandle(engine::GameObject* go);
    void OnSkillPanelHandle(engine::GameObject* go);
    void OnFetterPanelHandle(engine::GameObject* go);
    void OnCloselyPanelHandle(engine::GameObject* go);
    void OnAwkaeningOPHandle(engine::GameObject* go);
    void OnNextAwakenHandle(engine::GameObject* go);
    void OnCloseNextAwakenAddPanelHandle(engine::GameObject* go);
    void OnItemClickHandle(engine::GameObject* go);
    void OnItemClickNoBtnHandle(engine::GameObject* go);
    void OnNextItemClickHandle(engine::GameObject* go);
    void OnBreakPropFromHandle(engine::GameObject* go);

    void SetFetterEffect(bool isHide);
    void CheckUserGuideTrigger();
    void ResetPanelFlag();

    bool GetIsDetailPanleInit() const { return detailPanelInit; }
    bool GetIsSkillPanelInit() const { return skillPanelInit; }
    bool GetIsFetterPanleInit() const { return fetterPanelInit; }
    bool GetIsCloselyPanleInit() const { return closelyPanelInit; }

    // ---- level-up and star-up (on the awakening tab) ----
    void RefreshUpgradeButton(bool enabled);
    void RefreshUpgradeLvBtn(bool enabled);
    void OnUPgradeLvHandle(engine::GameObject* go);
    // The floating success tip: up 20 in 0.2 s, faded out from 1.0 s to 1.5 s, then hidden.
    void ShowUpTips();
    // A tip label shown at `at` rising 20 over 0.2 s, fully opaque again (a fade still running
    // goes); the caller cancels and schedules its own fade steps.
    static void RiseTip(widgets::UILabel* label, const engine::Vector3& at);
    void AutoDisappear();
    void AutoClose();
    void RefreshHeroStoneNum();
    void RefreshUpStarButton(bool enabled);
    void RefershHeroStar();
    void OnUpStarHandle(engine::GameObject* go);
    void DoUpStar(std::any param);
    void OnStoneFromHandle(engine::GameObject* go);

    // ---- the skill tab (NewHeroDetailUIlPanelSkills.cpp) ----
    // Builds or refreshes the tab: the points and countdown, one item per skill slot named
    // "slot-skill-level" (level 0 written as 1), locks, prices, the selection, the buttons.
    void InitSkillData();
    // Regeneration, then the point labels and the countdown (mode 4 with points, 5 at 0).
    void RefreshSkillPointBackTime();
    // The tab button's dot: shown exactly when a skill of the owned hero can be raised.
    void ResetSkillPanelTips();
    static void AutoUpgradeSkillPoint();
    void OnClickSkillHandle(engine::GameObject* item);
    void OnClickSkillDetailHandler(engine::GameObject* icon);
    void OnUpgradeSkillLvHandle(engine::GameObject* go);
    void OnUpgradeSkillMaxLvHandle(engine::GameObject* go);
    void OnBuySkillPointHandle(engine::GameObject* go);
    void DoBuySkillPoint(std::any param);
    void SendSkillUpReq(int32_t slot, uint8_t upType);
    void ShowSkillUpTips();
    void SkillTipsAutoDisappear();
    void SkillTipsAutoClose();
    engine::Ref<engine::GameObject> selectedSkillObj;
    // The countdowns of modes 4 and 5 rebuild a built skill tab when they end (once per process).
    static void SubscribeSkillCountdowns();

    // ---- the closeness tab and the relations tab ----
    // Builds or redraws the closeness tab: effect lines, item lines, the selection, the progress.
    void InitCloselyData();
    // The slider (points of the next level's need; full at the maximum) and the level label.
    void RefreshCloseProgress();
    // The owned count of one item line (none: nothing).
    void RefreshCloselyProp(int32_t itemNo);
    void OnClickCloselyPropHandle(engine::GameObject* go);
    // Press: after 1 s one item every 0.2 s until the release or the first refusal.
    void OnPressCloselyPropHandle(engine::GameObject* go, bool state);
    // Uses one of the selected item (0xA417 action 0) after the checks; a refusal is a word tip
    // and stops a held item's repetition.
    void SendHeroPropUseReq();
    void CancelCloselyPropUse();
    // Uses all closeness items (0xA417 action 1) after the level checks.
    void OnOnekeyHandle(engine::GameObject* go);
    // The relations, lit when active in the current line-up (the hero at positions 1 to 5).
    void InitFetterData();
    engine::Ref<engine::GameObject> selectedCloselyPropObj;

    // What the replies and other screens asked of the screen, in order ("Name(arguments)"):
    // only calls from outside are listed, not the screen's own nested steps.
    std::vector<std::string> calls;
    std::shared_ptr<HeroInfoRe> heroInfoRe;
    bool detailPanelInit = false, skillPanelInit = false, fetterPanelInit = false, closelyPanelInit = false;
    bool SkillPanelShown() const;

    // ---- bound children (the field table; a missing child leaves its field empty, logged) ----
    engine::Ref<engine::Transform> realPanel, awkaeningPanel, cardPanel, nextAwakenAddPanel, skillPanel, fetterPanel,
        closelyPanel, detailPanel, activityPanel, model;
    std::vector<engine::Ref<engine::GameObject>> acvtivityPropertyList, awakenMaterialList, awkenMaterialStatusList,
        nextAwakenObjList;
    std::vector<engine::Ref<widgets::UISprite>> heroStarList;
    engine::Ref<widgets::UIProgressBar> upStarSlider;
    engine::Ref<widgets::UISprite> upLevelSprite, upBreakSprite, soldierSprite, colorSprite;
    engine::Ref<widgets::UILabel> upLevelOrBreakLable, levelLabel, nameLabel, fightValueLabel, colorLabel,
        labelAwkaenTips, nextAwakenLevelLabel, labelRemainTime, labelBackPointReaminTime, labelSkillPoint,
        labelFullPoint, labelCloseValue, tipsLabel;
    engine::Ref<widgets::UIEventListener> upStarBtn, upLevelBtn, nextAwkenBtn, starFromBtn, breakFromBtn, detailBtn,
        awakenBtn, preHerobtn, nextHeroBtn, closeNextAwakenAddPanelBtn, buySkillPointBtn, onekeyBtn,
        detailPanelCloseBtn, awkaeningPanelBtn, skillPanelBtn, fetterPanelBtn, closelyPanelBtn, closeBtn, rulesBtn,
        rotationHeroModel;
    engine::Ref<engine::GameObject> cardObj, skillObj, fetterObj, fetterObjGrid, closelyObj, closelyPropObj,
        closelyPropObjGrid, propertyObj, effectParent;
    engine::Ref<widgets::UITexture> modelTexture;
    engine::Ref<widgets::UIGrid> skillObjGrid, closelyObjGrid, propertyObjGrid;
    engine::Ref<widgets::UIProgressBar> closelySlider;
    engine::Vector3 tipsLabelPosition{0, 0, 0};
    engine::Vector3 onPressCloselyPropTipsPosition{160, -156, 0};
    engine::Vector3 skillTipsPosition{163.2f, -11.53f, 0};
    bool isInitComponent = false;
    bool m_IsFirstCheck = true;

    void Awake() override;
    void OnDestroy() override;

private:
    void InitCompenent();
    void InitEventListener();
    void UnEventListener();
    void Clicks(bool add);
    void CheckButton(widgets::UIEventListener* button, const std::string& status, bool labelStatus);
    // The common steps of the awakening, relations and closeness tabs.
    void ShowTab(engine::Transform* panel, widgets::UIEventListener* button, bool* built, void (NewHeroDetailUIlPanel::*build)());
    void OpenCompose(engine::GameObject* go, int32_t nextFlag);
    void Page(uint8_t type);
    void UpgradeSkill(engine::GameObject* button, uint8_t upType);
    void Record(std::string call);
    uint8_t Quality() const;
    void LevelUpRow();
    void SetButton(widgets::UIEventListener* button, bool enabled);
    void SelectCloselyProp(engine::GameObject* widget);
    // Checks 1 and 2 of a closeness use: a word tip and false at the maximum or at the hero's level.
    bool CanRaiseCloseness();

    // Counts nested steps so that only the outermost call is recorded.
    struct Step {
        explicit Step(NewHeroDetailUIlPanel* p, std::string name);
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;
        NewHeroDetailUIlPanel* panel;
    };
    int depth_ = 0;
    int32_t heroNo_ = 0;
    std::string panelName_;
    int initCount_ = 0;
    bool effectShown_ = true;
    bool depthSubscribed_ = false;
};

}  // namespace game
